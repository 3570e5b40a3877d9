// What each struggle leads to, once its bar is full or its time is up.

#include "engine/animation/animator.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/count_down.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/combat/tutorial_listener.h"
#include "game/presentation/camera_script.h"

namespace game {
namespace {

// Seconds that the fighters need to part
constexpr float kAfterClinch = 0.35f;
constexpr float kAfterHold = 0.75f;
constexpr float kAfterEscape = 1.25f;
constexpr float kAfterRejection = 1.4f;
constexpr float kAfterLosingTop = 1.75f;
constexpr float kAfterArmbar = 1.95f;

constexpr int kClinchLessons = 3;

}  // namespace

// What a full bar means depends on the struggle: the human's takedown succeeds, but the computer's
// is fended off.
void CornerMiniGame::Finish(bool filled) {
    // The copy is taken before the reset, so the switch still knows which struggle has ended.
    const Struggle finished = struggle;
    ResetMiniBarAll();
    bout->RestoreStances();
    switch (finished) {
        case Struggle::None: return;
        case Struggle::PlayerTackleDown: return FinishHumanTakedown(filled);
        case Struggle::AI_TackleDown: return FinishComputerTakedown(filled);
        case Struggle::GettingUpGround: bout->countDownS->GettingUPStop = filled; return;
        case Struggle::Player1_DMG_MiniGame:
        case Struggle::Player2_DMG_MiniGame: return FinishSubmission(filled);
        case Struggle::PlayerGetTackledContinue: return FinishStayOnTop(filled);
        case Struggle::PlayerPlayer_On_Ground: return FinishEscape(filled);
        case Struggle::Clich_Stay_Event:
        // A clinch ends the same way whether or not the bar was filled.
        case Struggle::DefensiveClich_Stay_Event: return FinishClinch();
    }
}

// By how much a lost struggle lowers its counter: 2, or a random draw in multiplayer.
int CornerMiniGame::Setback() {
    return Multiplayerbool ? Rng().Int(2, 4) : 2;
}

// Both animators need the flag, because the takedown is a paired clip. EndGroundDelay also brings
// the animation back from the struggle's crawl to full speed.
void CornerMiniGame::RejectTakedown(Boxer& attacker) {
    attacker.ground.EndGroundDelay(kAfterRejection);
    for (Boxer& boxer : bout->Both()) boxer.anim.SetBool(rig::kRejectTakedown, true);
}

void CornerMiniGame::FinishHumanTakedown(bool filled) {
    if (filled) return bout->Human().ground.ContinueGround();
    RejectTakedown(bout->Human());
    I_TackledownCounter -= Setback();
    // Outside multiplayer the counter stops at 0: from 1, a setback of 2 would leave -1.
    if (!Multiplayerbool) I_TackledownCounter = std::max(I_TackledownCounter, 0);
}

void CornerMiniGame::FinishComputerTakedown(bool filled) {
    // The roles are turned round here, as the bar measures the human's defence.
    if (filled) return RejectTakedown(bout->Computer());
    bout->Computer().ground.ContinueGround();
    // ContinueGround has just placed the computer on its mark, and this schedules a small step
    // back from there.
    bout->Computer().ground.Correcty_MY_POSITION();
}

void CornerMiniGame::FinishStayOnTop(bool filled) {
    Tackle& ground = bout->Human().ground;
    if (filled) {
        bout->SetPose(rig::kPoseStayDown);
        // The fighters settle into the pose first, and the ground phase resumes after Tackle's own
        // delay.
        ground.ContinueGroundDelay();
        return;
    }
    ground.EndGroundDelay(kAfterLosingTop);
    PlayerGetTackledContinue_Counter -= Setback();
}

void CornerMiniGame::FinishEscape(bool filled) {
    Tackle& ground = bout->Human().ground;
    // Here a full bar ends the ground phase, while in FinishStayOnTop it prolongs it.
    if (!filled) {
        bout->SetPose(rig::kPoseStayDown);
        ground.ContinueGround();
        return;
    }
    ground.EndGroundDelay(kAfterEscape);
    if (TutorialBool) bout->totorialS->END_Ground();
}

void CornerMiniGame::FinishSubmission(bool escaped) {
    const float afterArmbar = escaped ? kAfterLosingTop : kAfterArmbar;
    // Escape or not matters for the armbar alone, 1.75 against 1.95 seconds; other holds take 0.75
    // either way.
    bout->Human().ground.EndGroundDelay(SubmissionEventInt == Submission::Armbar ? afterArmbar : kAfterHold);
}

void CornerMiniGame::FinishClinch() {
    bout->CamScript->CamShakeLoop = false;
    bout->Human().ground.EndGroundDelay(kAfterClinch);
    // Outside the tutorial, EndGround turns the colliders on again once the fighters have parted.
    bout->ControllerScript->ColliderOff();
    if (!TutorialBool) return;
    TutorialListener& tutorial = *bout->totorialS;
    // The counter decides whether another clinch lesson starts or the clinch part ends.
    if (tutorial.clinchCounter >= kClinchLessons)
        tutorial.EndOf_Clinch_Event_Tutorial();
    else
        tutorial.StartClinchInfo();
}

}  // namespace game
