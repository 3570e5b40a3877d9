#pragma once

#include <array>
#include <string_view>

#include "game/combat/aim_rules.h"
#include "game/core/game_component.h"

namespace engine {
class Animator;
}

namespace game {

/// Keeps a fighter or the referee turned toward another object, and plays the face's pain and anger.
class LookAtScript : public GameComponent {
public:
    void InstantRotation();
    /// Eases back into turning.
    void ResetSmooth();
    /// Stops turning until `ResetSmooth`, or until `FacingSmmoth` is set.
    void HoldStill();
    /// Turns fully at every step again.
    void FaceAtOnce();
    void Z_Pain();
    void Z_Angry();

    Handle<Object> OtherOpponent;
    Handle<Animator> PlayerAnimator;
    /// The face's animator.
    Handle<Animator> MeshAnimator;
    bool isRef = false;
    /// How much of the remaining turn each step takes: none at 0, all from 1.
    float TimerFloat = 1;
    /// `TimerFloat` is rising from 0.
    bool FacingSmmoth = false;
    /// To `OtherOpponent`, as measured every few steps.
    float Distance = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Measure();
    void AimAtTheGuard(const Animator* other);
    void AimAtTheHeight(int attack);
    void Bend(float seconds);
    void Turn(float share);
    void MakeFace(std::string_view state);

    /// Seconds into the easing.
    float T = 0;
    int noteachFrame = 0;
    /// The attack under way, and the distance to `OtherOpponent` when it began.
    int aimedAttack = 0;
    float setOffDistance = 0;
    /// How the attack under way meets an opponent of another height.
    HeightBend heightBend;
    /// Metres by which the attack under way lifts the left or the right fist to meet a taller opponent.
    std::array<float, 2> armLift{};
};

}  // namespace game
