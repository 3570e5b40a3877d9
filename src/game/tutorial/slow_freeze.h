#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class PostVolume;
}

namespace game {

/// Brings the fighters to a standstill while something is explained: time slows, the picture darkens and the sound
/// sinks. It never outlasts its scene.
class SlowFreeze : public CombatComponent {
public:
    /// Eases in or out from wherever the last call had got to.
    void Set(bool freeze);

    Handle<PostVolume> volume;

private:
    void OnSceneUnload() override;

    void FadeMusic(float level);

    List<RoutineHandle> tweens;
};

}  // namespace game
