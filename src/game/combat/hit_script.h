#pragma once

#include <optional>

#include "game/core/game_component.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class HealthScript;
class InputScript;

/// The trigger on a fist or knee. Once armed, it lands one blow on the opponent's body.
class HitScript : public GameComponent {
public:
    void Arm();
    /// Disarms the limb once this frame's pose has been tested, so that a long frame loses no blow.
    void Spend() { spent = true; }
    /// Disarms the limb and takes it out of physics, so that it meets the opponent anew when it is armed again.
    void SwitchOff();

    bool AI_Bool = false;
    Handle<InputScript> attacker;
    Handle<HealthScript> otherHealthScript;
    Handle<ParticleSystem> bloodFX_basic;
    Handle<ParticleSystem> bloodFX_special;
    Handle<ParticleSystem> bloodFX_blocked;
    Handle<TrailRenderer> fistTrail;

    /// Armed.
    bool HitCheckBool = false;
    bool basicImpact = true;

private:
    void OnFrame() override;
    void OnTriggerEnter(Object& other) override;

    bool spent = false;
    /// The trigger's own radius, before a blow at a guard widens it.
    std::optional<float> reach;
};

}  // namespace game
