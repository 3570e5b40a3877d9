#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

struct Voice;

/// Plays one clip at a time, and any number of one-shots over it. Changes to the fields take effect at once, except
/// that `clip` waits for the next Play. Playing a null clip is silence. Hiding or disabling the source stops all of it.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// The share of the high frequencies that gets through; less than 1 muffles.
    float treble = 1.0f;
    bool loop = false;
    bool mute = false;
    /// Plays whenever the source is shown or enabled.
    bool playOnEnable = false;
    /// A group of content/audio/mixer.yaml, or none.
    std::string group;

    /// Plays `clip` from its start, cutting off what was playing. Does nothing while hidden or disabled.
    void Play() { PlayFrom(0.0f); }
    void PlayFrom(float seconds);
    /// Sets `clip` and plays it.
    void PlayClip(Asset<AudioClip> newClip);
    void PlayOneShot(Asset<AudioClip> shot, float volumeScale = 1.0f);
    /// Also ends the one-shots.
    void Stop();
    void Pause();
    void Resume();
    /// Tweens `volume`, replacing any fade under way.
    void FadeTo(float target, float seconds);

    /// Whether the clip or a one-shot is playing, heard or not.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float Position() const;
    /// How loud the playing clips are right now, from 0 to 1, whatever the volume. Speech peaks near 0.3. For lip sync.
    float Level() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Start(Voice voice);

    std::vector<std::shared_ptr<Voice>> voices;
    RoutineHandle fade;
};

}  // namespace engine
