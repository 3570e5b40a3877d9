#pragma once

#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace engine {

/// Makes calls at set times of game time, from the moment its object is shown:
///
///     Timeline:
///       cues:
///         - {at: 0, run: [show: WideCamera, Boxer:Animator.Play: Taunt Flex]}
///         - {at: 4.5, run: [CinematicCam.LoadLevel: Career]}
///
/// Each cue runs once, in order of time, however long a frame is.
class Timeline : public Component {
public:
    struct Cue {
        float at = 0.0f;
        Actions run;
    };

    /// Starts from the beginning.
    void Play();
    void Stop() { playing = false; }
    bool Playing() const { return playing; }

    List<Cue> cues;
    bool playOnEnable = true;
    /// Starts again after this many seconds; 0 plays once.
    float period = 0.0f;

private:
    void OnEnable() override;
    void OnFrame() override;

    float time = 0.0f;
    int nextCue = 0;
    bool playing = false;
};

}  // namespace engine
