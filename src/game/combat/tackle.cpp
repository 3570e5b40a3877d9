/*
 * Takes the fighters through a takedown and back to their feet. RejectTacle slows the clips for
 * the struggle, whose outcome calls either ContinueGround, to go on, or EndGroundDelay, which lets
 * them rise and later runs EndGround. DeactivateGround is the abrupt way out, and both exits share
 * LeaveGround. Each fighter has this component, yet most steps act on both fighters and on the
 * shared scene, so it matters on whose component a call is made mainly for placement and for who
 * is on top.
 */
#include "game/combat/tackle.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/close_range.h"
#include "game/combat/controller.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/touch_script.h"
#include "game/combat/tutorial_listener.h"
#include "game/fight/start_script.h"
#include "game/presentation/camera_script.h"

namespace game {
namespace {

// At this speed one second of a clip lasts twenty, so the takedown hardly advances during the
// struggle.
constexpr float kStruggleSpeed = 0.05f;
constexpr float kGroundLayerWeight = 0.9f;

// Delays in seconds
constexpr float kGroundViewDelay = 2.0f;
constexpr float kGroundBarDelay = 1.45f;
constexpr float kSettleDelay = 1.25f;
constexpr float kGetOutDelay = 0.5f;
constexpr float kRiseSeconds = 2.0f;
constexpr float kNextEventDelay = 1.5f;

}  // namespace

RC_COMPONENT(Tackle) {
    RC_FIELDS(bout, AiBool, TutorialBool, TackleFinalPos, RotationDelayF, Player1AudioSource, DamageValue2);
    RC_FIELDS(Player1SpeedF, Player2SpeedF, MultiplyDmgValue, Damage_RegularPunches, Damage_LeftGroundHammer);
    RC_FIELDS(Damage_RightGroundHammer, Damage_LeftElbow, Damage_RightElbow, SubmissionList);
    RC_FIELDS(Player1_LAY_On_Ground_Bool, GameOverBool);
    RC_OPTIONAL(GroundSound, GrapSound);
    RC_OPERATIONS(RejectTacle, ContinueGround, ActivateGroundLogic, EndGround, DeactivateGround);
    RC_OPERATIONS(ActivatePhyisics, ActivateColliders, ActivateRest, StartFirstCorrectioN, CorrectyMyPosB);
    RC_OPERATIONS(Correcty_MY_POSITION, ContinueGroundIdle, DelayShoBorder, ExtraDelayEndGround);
    RC_OPERATIONS(HammerSlamGroundF, ElbowGround, Player1GroundAttack, EndGroundPunch);
    RC_OPERATIONS(MoreIntensityBlock, LessIntensityBlock, PlayGroundSound, PlayGrapSound);
    RC_OPERATIONS(Submission2, RandomSubmission, Submission1, Submission3, Submission4, Submission5, SubmissionEndOF);
    RC_OPERATIONS(ContinueGroundDelay, GetOutOfGround_FromTop, EndGroundDelay);
}

// The conditions are tested when the time is up, not when the call is scheduled. If the round has
// ended by then, the call is dropped and not made up for later.
void Tackle::UnlessBetweenRounds(float seconds, std::function<void()> call) {
    Later(seconds, [this, call = std::move(call)] {
        if (!bout->StartScriptS->BetweenTheRoundBool && !GameOverBool) call();
    });
}

void Tackle::SetAnimationSpeed(float speed) {
    for (Boxer& boxer : bout->Both()) boxer.anim.speed = speed;
}

// Both speeds come from this component's fields, whichever fighter owns it. If the two components
// held different pairs, the result would depend on which one made the call.
void Tackle::RestoreSpeeds() {
    for (const char* parameter : {rig::kSpeed, rig::kStepSpeed}) {
        bout->Human().anim.SetFloat(parameter, Player1SpeedF);
        bout->Computer().anim.SetFloat(parameter, Player2SpeedF);
    }
}

void Tackle::RejectTacle() {
    // A quick hand may have decided the struggle already.
    if (bout->cornerMinigameS->Running() == Struggle::None) return;
    bout->AllButtonsGO->Hide();
    for (Boxer& boxer : bout->Both()) {
        boxer.facing.HoldStill();
        // The flag is lowered as the struggle begins, so that raising it later marks a takedown
        // that failed.
        boxer.anim.SetBool(rig::kRejectTakedown, false);
    }
    // The tutorial's struggle waits so long that even slow motion would play the takedown out.
    SetAnimationSpeed(TutorialBool ? 0.0f : kStruggleSpeed);
}

// Resumes the clip after a struggle. The bodies become kinematic so that physics doesn't push the
// fighters off the places they are given next.
void Tackle::ContinueGround() {
    SetAnimationSpeed(1);
    for (Boxer& boxer : bout->Both()) boxer.body.isKinematic = true;
    ContinueGroundIdle();
    DelayShoBorder();
    // GroundBool2 is read after the delay, so the camera doesn't return to the ground view if the
    // phase has ended meanwhile.
    UnlessBetweenRounds(kGroundViewDelay, [this] { bout->CamScript->GroundBool = bout->AI_CombatScript->GroundBool2; });
}

void Tackle::ContinueGroundDelay() {
    UnlessBetweenRounds(kSettleDelay, [this] { ContinueGround(); });
}

void Tackle::ContinueGroundIdle() {
    // The mark stands the clips' distance ahead of the opponent by his build alone; the gap depends on both builds.
    const Object& opponent = Opponent().object;
    // The mark gives the direction and TakedownGap the distance. Neither the opponent nor the mark
    // is moved here, so repeated calls end at the same spot.
    const Vec3 ahead = Normalized(TackleFinalPos->Position() - opponent.Position());
    Self().object.SetPosition(opponent.Position() +
                              ahead * TakedownGap(Self().object.LocalScale().x, opponent.LocalScale().x));
    Self().object.SetRotation(TackleFinalPos->Rotation());
}

void Tackle::DelayShoBorder() {
    UnlessBetweenRounds(kGroundBarDelay, [this] {
        // A struggle that starts within the delay keeps the ground buttons hidden, as does the end
        // of the phase.
        const bool free = bout->cornerMinigameS->Running() == Struggle::None;
        if (bout->AI_CombatScript->GroundBool2 && free) bout->controls->GroundBarGO->Show();
    });
}

// Called on the fighter who is on top, so AiBool answers that question for the whole scene: when
// it is true, the human lies below and gets the passive bar.
void Tackle::ActivateGroundLogic() {
    if (TutorialBool) bout->totorialS->FreezeTutorial_Ground_PunchesHints();
    bout->touchscript->SetEnabled(false);
    bout->JoyStickGO->Hide();
    bout->AllButtonsGO->Hide();
    bout->Ai_Movment_Script->SetEnabled(false);
    bout->AI_CombatScript->GroundBool2 = true;
    bout->AI_CombatScript->AI_IsON_TOP_Ground_Bool = AiBool;
    bout->CamScript->GroundBool = true;

    const FightControls& controls = *bout->controls;
    controls.GroundBarGO->Show();
    controls.Activ_Ground_Bar->SetActive(!AiBool);
    controls.Passiv_Ground_Bar->SetActive(AiBool);
    for (Boxer& boxer : bout->Both()) {
        boxer.health.ResetGroundBtns();
        // Both components get the same value, since it describes the human and not the component's
        // owner.
        boxer.ground.Player1_LAY_On_Ground_Bool = AiBool;
        boxer.body.isKinematic = true;
        boxer.anim.SetLayerWeight(rig::kGroundLayer, kGroundLayerWeight);
    }
    ContinueGroundIdle();
}

void Tackle::GetOutOfGround_FromTop() {
    // A punch still set would go on pulling the animators back into ground blows.
    for (Boxer& boxer : bout->Both()) boxer.anim.SetInteger(rig::kGroundPunch, 0);
    Self().anim.SetTrigger(rig::kGroundClinchBottom);
    Opponent().anim.SetTrigger(rig::kGroundClinchTop);
    Later(kGetOutDelay, [this] { EndGroundDelay(kRiseSeconds); });
}

// View, bar, speed and pose change at once; the controls and free bodies wait for EndGround. If
// the round ends during the wait, EndGround doesn't run.
void Tackle::EndGroundDelay(float DelayT) {
    bout->CamScript->GroundBool = false;
    bout->controls->GroundBarGO->Hide();
    SetAnimationSpeed(1);
    bout->SetPose(rig::kPoseRelease);
    for (Boxer& boxer : bout->Both()) boxer.facing.FacingSmmoth = true;
    UnlessBetweenRounds(DelayT, [this] { EndGround(); });
    ExtraDelayEndGround();
}

void Tackle::ExtraDelayEndGround() {
    // A plain delay is used so that the flags are cleared even when the round has ended; otherwise
    // clinches and takedowns would stay barred. After a clinch, which parts in 0.35 seconds, this
    // leaves 1.15 more without a new one.
    Later(kNextEventDelay, [this] {
        bout->Human().attacks.NoEventBool = false;
        bout->AI_CombatScript->NoEventBool = false;
    });
}

// Holds what both exits have in common. Bodies, facing and controls are left to the callers, which
// treat them differently.
void Tackle::LeaveGround() {
    SetAnimationSpeed(1);
    RestoreSpeeds();
    for (Boxer& boxer : bout->Both()) {
        boxer.health.ResetGroundBtns();
        boxer.anim.SetLayerWeight(rig::kGroundLayer, 0.0f);
    }
    CameraScript& camera = *bout->CamScript;
    camera.GroundBool = false;
    camera.CamShakeLoop = false;
    camera.GroundTONormal_Cam();
    bout->AI_CombatScript->GroundBool2 = false;
    bout->controls->GroundBarGO->Hide();
}

void Tackle::EndGround() {
    LeaveGround();
    bout->SetPose(rig::kPoseRelease);
    for (Boxer& boxer : bout->Both()) {
        // Undoes the kinematic state that ContinueGround and ActivateGroundLogic set.
        boxer.FreeBody();
        boxer.facing.SetEnabled(true);
        boxer.facing.FaceAtOnce();
    }
    // In the tutorial it is the lesson that hands out the controls.
    if (std::exchange(GameOverBool, false) || TutorialBool) return;

    bout->AI_CombatScript->SetEnabled(true);
    bout->ControllerScript->ColliderON();
    bout->touchscript->SetEnabled(true);
    bout->touchscript->ResetStick();
    bout->JoyStickGO->Show();
    bout->AllButtonsGO->Show();
}

// For an exit that can't wait for the fighters to rise. The computer's attacks stay off and the
// touch controls are not enabled again, unlike after EndGround.
void Tackle::DeactivateGround() {
    LeaveGround();
    // The struggle is cleared without passing through Finish, so it has no outcome.
    bout->cornerMinigameS->ResetMiniBarAll();
    for (Boxer& boxer : bout->Both()) {
        boxer.anim.SetInteger(rig::kGroundPunch, 0);
        boxer.anim.SetBool(rig::kRejectTakedown, true);
        // As triggers the capsules no longer hold the fighters apart or on the floor, which is why
        // the height is frozen as well. ActivateRest makes them solid again.
        boxer.capsule.isTrigger = true;
        boxer.body.frozen = Frozen::Height;
    }
    Opponent().SetAttack(kNoAttack);
    bout->AI_CombatScript->SetEnabled(false);
    bout->AI_CombatScript->NoAttacksAIBool2 = false;
    // The turn also happens between rounds, since it doesn't go through UnlessBetweenRounds.
    Later(RotationDelayF, [this] {
        for (Boxer& boxer : bout->Both()) boxer.facing.FaceAtOnce();
    });
    if (!std::exchange(GameOverBool, false)) bout->AllButtonsGO->Show();
}

void Tackle::ActivatePhyisics() {
    for (Boxer& boxer : bout->Both()) boxer.FreeBody();
}

void Tackle::ActivateColliders() {
    bout->ControllerScript->ColliderON();
    ActivatePhyisics();
}

void Tackle::ActivateRest() {
    for (Boxer& boxer : bout->Both()) boxer.capsule.isTrigger = false;
}

void Tackle::StartFirstCorrectioN() {
    for (Boxer& boxer : bout->Both()) {
        // The smooth turn has to start from zero, not from where an earlier one left its timer.
        boxer.facing.TimerFloat = 0;
        boxer.facing.FacingSmmoth = true;
    }
}

void Tackle::CorrectyMyPosB() {
    constexpr float kComputerStride = 0.4f;
    constexpr float kHumanStride = 0.35f;
    constexpr float kTurnDegrees = 25.0f;
    // The step comes before the turn, so it follows the old heading; afterwards Forward would
    // point 25 degrees to the side.
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (AiBool ? kComputerStride : kHumanStride));
    Owner().SetRotation(AngleAxis(kTurnDegrees, kUp) * Owner().Rotation());
}

void Tackle::Correcty_MY_POSITION() {
    constexpr float kDelay = 0.35f;
    constexpr float kStepBack = 0.1f;
    // The position is read when the delay is over, so the step starts from wherever the computer
    // is by then. For the human nothing happens.
    if (AiBool) Later(kDelay, [this] { Owner().SetPosition(Owner().Position() - Owner().Forward() * kStepBack); });
}

void Tackle::PlayGroundSound() {
    Player1AudioSource->PlayClip(GroundSound);
}

void Tackle::PlayGrapSound() {
    Player1AudioSource->PlayClip(GrapSound);
}

}  // namespace game
