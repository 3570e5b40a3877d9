#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Once in a fight, at a random moment, one fighter gets its stamina back and outpaces the other for a few seconds.
class RandomRage : public CombatComponent {
public:
    /// Ends a rage and undoes it.
    void Reset();
    /// Clears the clocks, and undoes nothing.
    void StartAgain();

    /// Seconds between rolls, and each roll's chance in percent.
    float Interval = 1;
    float RandomRangePercentage = 0;
    /// The rage is the computer's.
    bool AIBool = false;
    bool TutorialBool = false;
    Handle<Object> RageImgPlayer;
    /// Pulses ever faster through the human's rage.
    Handle<Object> RageBGImage;
    Handle<AudioSource> RageSound;
    bool RageBool = false;

private:
    void OnFrame() override;

    void Roll();
    void MoreDamage();
    void ReduceDamage();

    bool RageBoolOnce = false;
    float RandomTimer = 0;
    float RageTimer = 0;
};

}  // namespace game
