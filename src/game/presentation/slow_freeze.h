#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class PostVolume;
}

namespace game {

/// Brings the fighters to a standstill under a panel: time slows, the picture darkens and the sound
/// sinks. It never outlasts its scene.
class SlowFreeze : public CombatComponent {
public:
    /// Eases in or out from wherever the last call had got to.
    void Set(bool freeze);
    /// Returns time and sound to their normal pace at once.
    void Undo();
    bool IsOn() const { return on; }

    Handle<PostVolume> volume;

private:
    void OnSceneUnload() override { Undo(); }

    void FadeMusic(float level);

    bool on = false;
    List<RoutineHandle> tweens;
};

}  // namespace game
