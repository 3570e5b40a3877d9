#pragma once

#include "game/combat/combat_scene.h"

namespace game {

/// The computer's footwork, and its guard while it is stunned. It sets the same step parameters as the human's stick;
/// each stays set until the next decision.
class AIMovement : public CombatComponent {
public:
    void ResetMovement();
    void DefensiveMovement();
    void DefensiveMovement2();
    /// Keeps the guard down for a while after it has been broken.
    void NoMoreBlocks();

    Handle<Object> RingMiddle;
    /// To the human, as measured every fifth frame between attacks.
    float Distance = 0;
    /// The block chance to return to after covering up.
    float StartBlockChance = 0;
    /// Makes covering up less likely; it grows with each critical state.
    int StepCounter = 0;
    /// A defensive temper, which keeps further off.
    bool DefensivBool = false;
    bool MediumDefensiv = false;
    /// From -3 to 0: blows taken off what the stunned guard can hold.
    int ToWeakToBlockMoreInt = 0;

private:
    void OnFrame() override;

    void DecideFresh();
    void DecideTired();
    /// Tells whether the stunned fighter covers up.
    bool CoverUp();
    void MoveRandom2();
    void Escape();
    void RotationMovement();
    void BackOffOr(const char* sideStep);
    void Step(const char* step);
    bool HasRoomBehind() const;
    bool Stunned() const;
    bool HumanStunned() const;

    int notEveryFrame = 0;
    float Timer = 0;
    float RandomDistance = 0;
    float Add_ExtraTime = 0;
    bool NoMoreBlocksBool = false;
};

}  // namespace game
