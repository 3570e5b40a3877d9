#include "game/combat/close_range.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/combat/touch_script.h"
#include "game/fight/round_timer.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

/// The paired clips are made for fighters of one build this far apart.
constexpr float kClinchGap = 0.8f;
constexpr float kTakedownGap = 1.35f;
/// On the ground the one on top kneels with his hips this far ahead of his mark, over the hips of the one below, which
/// lie this far behind his own; in metres of an unscaled body.
constexpr float kTopReach = 1.65f;
constexpr float kBelowReach = 0.3f;
/// "SubmissionInt" of the fighter who holds; the one who is held has the next number.
constexpr int kOffensivePose = 200;
constexpr int kDefensivePose = 202;

/// Suspends the stand-up fight and stands `mover` face to face with the other fighter.
void LockTogether(CombatScene& bout, Boxer& mover, Boxer& other, float gap) {
    Controller& controller = *bout.ControllerScript;
    controller.ResetBlock();
    controller.ResetDodge();
    controller.ColliderOff();
    bout.touchscript->SetEnabled(false);
    bout.JoyStickGO->Hide();
    bout.AllButtonsGO->Hide();
    bout.Human().attacks.NoEventBool = true;
    bout.AI_CombatScript->NoEventBool = true;
    bout.AI_CombatScript->NoAttacksAIBool2 = true;
    bout.Ai_Movment_Script->SetEnabled(false);

    const Vec3 away = Normalized(mover.object.Position() - other.object.Position());
    mover.object.SetPosition(other.object.Position() + away * gap);
    for (Boxer& boxer : bout.Both()) {
        boxer.capsule.isTrigger = true;
        boxer.body.isKinematic = true;
        boxer.facing.InstantRotation();
        boxer.facing.HoldStill();
        boxer.anim.Rebind();
    }
    bout.RestoreStances();
}

}  // namespace

bool InHoldRange(float distance) {
    constexpr float kNearest = 0.35f;
    constexpr float kFarthest = 1.5f;
    return distance > kNearest && distance < kFarthest;
}

void StartClinch(CombatScene& bout, Boxer& attacker, Clinch clinch) {
    bout.sounds->ClinchComFunc();
    const bool byHuman = &attacker == &bout.Human();
    Boxer& defender = byHuman ? bout.Computer() : bout.Human();
    if (byHuman && clinch != Clinch::Knee) bout.roundTimerScript->SlowDownClinch();
    for (Boxer& boxer : bout.Both()) boxer.ground.Player1_LAY_On_Ground_Bool = false;
    LockTogether(bout, attacker, defender, kClinchGap);

    const int pose = clinch == Clinch::Offensive ? kOffensivePose : kDefensivePose;
    attacker.anim.SetInteger(rig::kPose, pose);
    defender.anim.SetInteger(rig::kPose, pose + 1);
    if (clinch == Clinch::Defensive)
        bout.cornerMinigameS->StartStay_DefensiveClinch_Attacker(byHuman);
    else
        bout.cornerMinigameS->StartStay_Clinch_Attacker(byHuman);
}

float TakedownGap(float attackerScale, float defenderScale) {
    // The holds reach for the body of the one below, so the clips' distance grows with his build; a taller attacker
    // stands further off still, so that he comes down over the other's hips rather than on his chest.
    const float overHips = kTakedownGap + (attackerScale - 1.0f) * kTopReach - (defenderScale - 1.0f) * kBelowReach;
    return std::max(kTakedownGap * defenderScale, overHips);
}

void BringDown(CombatScene& bout, Boxer& attacker, Takedown takedown) {
    static const List<std::string> kTriggerStems{"Slam", "ThrowDown", "TripTakeDown"};
    const std::string& stem = kTriggerStems[static_cast<int>(takedown) - static_cast<int>(Takedown::Slam)];
    Boxer& defender = &attacker == &bout.Human() ? bout.Computer() : bout.Human();
    LockTogether(bout, attacker, defender, TakedownGap(attacker.object.LocalScale().x, defender.object.LocalScale().x));
    attacker.anim.SetTrigger(stem + "Attacker");
    defender.anim.SetTrigger(stem + "Defender");
}

void StartTakedown(CombatScene& bout, Takedown takedown) {
    if (takedown < Takedown::Slam || takedown > Takedown::Trip) return;
    bout.AI_CombatScript->DeactivateGroundForNow = false;
    bout.AI_CombatScript->AttackTimer = 0;
    BringDown(bout, bout.Human(), takedown);
    bout.cornerMinigameS->StartMiniGameTackleDown();
}

}  // namespace game
