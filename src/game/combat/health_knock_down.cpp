// From a knock-down to the fight's going on, or to "OUT".

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/combat/ai_combat.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/count_down.h"
#include "game/combat/count_rules.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/fight/round_points.h"
#include "game/fight/round_timer.h"
#include "game/results/ending.h"

namespace game {
namespace {

constexpr float kShakenSeconds = 5.0f;
constexpr float kFallSeconds = 2.0f;
constexpr float kRiseSeconds = 6.0f;
constexpr float kSquareUpSeconds = 1.5f;
constexpr float kWaveOffDelay = 1.0f;
constexpr float kCelebrationDelay = 0.35f;
/// Seconds into the count by which the commentator has spoken.
constexpr int kLatestRemark = 4;
constexpr int kTutorialAllowance = 2;
/// The most that the computer's allowance is drawn as, from its second fall of a round on.
constexpr int kLaterAllowance = 2;
constexpr int kWaysToRise = 5;
constexpr int kCelebrations = 9;

}  // namespace

// Stops the bout and starts the count for this fighter. A second call during a count is ignored,
// and outside the tutorial so is a call for a fighter with no life left. What is locked here is
// released in two steps, by StartFightAgain and ResumeFight.
void HealthScript::KnockDown() {
    if (beingCounted || (!TutorialBool && (Self().ground.GameOverBool || life <= 0))) return;
    LogDebug("KnockDown");
    beingCounted = true;
    Controller& controller = *bout->ControllerScript;
    controller.ResetBlock();
    controller.ResetDodge();
    if (!TutorialBool) {
        knockedDown = true;
        controller.blockInput = true;
        // Both fighters are shaken for 5 seconds, not just the one who fell, and both meters are
        // settled after the same time.
        for (Boxer& boxer : bout->Both()) {
            boxer.health.Start(boxer.health.TiredFunc(kShakenSeconds, true));
            boxer.health.Start(boxer.health.ResetCritical(kShakenSeconds));
        }
    }
    Tell(KnockedDown{.side = Side(), .tutorial = TutorialBool});
    bout->roundTimerScript->SetEnabled(false);
    // Counted against the side that fell.
    ++(AIBool ? bout->roundpointScript->ExtraMinuesPlayer2 : bout->roundpointScript->ExtraMinuesPlayer1);

    bout->AI_CombatScript->NoAttacksAIBool2 = true;
    bout->SetComputerInControl(false);
    bout->SetHumanInControl(false);
    bout->SetFacing(false);
    bout->CancelAttacks();
    for (Boxer& boxer : bout->Both()) boxer.attacks.SetEnabled(false);

    // The guard layer would otherwise play over the fall. ResumeFight gives it back its weight.
    Self().anim.SetLayerWeight(rig::kGuard.index, 0.0f);
    Self().SetBlocking(false);
    Self().anim.SetBool("KnockedDown", true);
    CheckAttackKoInt(KOInteger);
    Start(GettingUpDelay());
}

// Waits out the fall and then opens the count. The two tests after the wait stop it if the fight
// has ended or life ran out in those 2 seconds.
Routine HealthScript::GettingUpDelay() {
    CountDown& count = *bout->countDownS;
    Tell(FightStopped{.side = Side()});
    co_await Seconds(kFallSeconds);
    if (Self().ground.GameOverBool) co_return;
    Self().anim.SetBool("KnockedDown", false);
    if (life <= 0) co_return;

    if (!TutorialBool)
        Later(static_cast<float>(Rng().Int(1, kLatestRemark + 1)), [this] { Tell(TriesToRise{.side = Side()}); });
    count.GettingUPStop = false;
    count.PlayerLayDownBool = !AIBool;
    // The computer's count is decided beforehand, while the human has to earn his in the
    // mini-game.
    if (AIBool)
        ChooseGetUpCount();
    else
        bout->cornerMinigameS->StartMiniGameGettingUpPlayer1();
    count.SetStage(Self());
    count.StartCountDown();
    // The opponent stays hidden during the count; StartFightAgain shows him again.
    Opponent().object.Hide();
    Self().anim.SetLayerWeight(rig::kFalls.index, 1.0f);
    Self().anim.Play("getting_up");
}

void HealthScript::ChooseGetUpCount() {
    if (TutorialBool)
        GettingUPMAx = kTutorialAllowance;
    else
        GettingUPMAx =
            GettingUPCounter == 0 ? FirstGetUpAllowance(Defence, GettingUPMAx) : Rng().Int(1, kLaterAllowance + 1);
    CountDown& count = *bout->countDownS;
    // GetUpCount receives the number of earlier falls, 0 at the first, and the counter goes up
    // afterwards.
    count.GettingUPInt = GetUpCount(GettingUPMAx, GettingUPCounter++);
    if (count.GettingUPInt == kNeverGetsUp) Later(kWaveOffDelay, [this] { bout->countDownS->SetRefEndKO(); });
}

void HealthScript::GetUpGround() {
    // The way to rise, 0 to 4, is set before the trigger so that the transition finds it ready.
    Self().anim.SetInteger("GetUpInt", Rng().Int(0, kWaysToRise));
    Self().anim.SetTrigger("GettingUpContinue");
    Start(StartFightAgain());
}

void HealthScript::HandsUpVoice() {
    // The exchange stands last, so a call turned away by the tutorial or by the lack of a count
    // does not use up the one call allowed per knock-down.
    if (TutorialBool || !beingCounted || std::exchange(nottwiceHandsUp, true)) return;
    bout->countDownS->CallHandsUp();
    Tell(HandsUp{.side = Side()});
}

// Clears the knock-down flags after 6 seconds, so that a new fall can be counted. Control comes
// back 1.5 seconds later through ResumeFight, which the tutorial does not reach from here.
Routine HealthScript::StartFightAgain() {
    co_await Seconds(kRiseSeconds);
    nottwiceHandsUp = false;
    StopKnockDownAgain = false;
    knockedDown = false;
    beingCounted = false;
    bout->ControllerScript->blockInput = false;
    Opponent().object.Show();
    bout->countDownS->ClearStage(Self());
    Self().anim.SetLayerWeight(rig::kFalls.index, 0.0f);
    Tell(Risen{.side = Side()});
    if (TutorialBool) co_return;
    co_await Seconds(kSquareUpSeconds);
    ResumeFight();
}

void HealthScript::ResumeFight() {
    Tell(FightResumed{.side = Side()});
    CriticalCounter = 0;
    Opponent().health.CriticalCounter -= kMeterReward;
    // Must come before CriticalRegen, which leaves the meter and its display alone while the
    // critical state is on.
    SwitchCritical(false);
    CriticalRegen();
    Self().anim.SetLayerWeight(rig::kGuard.index, 1.0f);
    Self().SetBlocking(false);

    bout->AI_CombatScript->NoAttacksAIBool2 = false;
    bout->SetComputerInControl(true);
    bout->SetHumanInControl(true);
    bout->SetFacing(true);
    // Undoes the switching off in KnockDown for both, and drops any combo left from before the
    // fall.
    for (Boxer& boxer : bout->Both()) {
        boxer.attacks.SetEnabled(true);
        boxer.attacks.TunrOFCombo();
    }
    Tell(FightersInControl{.side = Side()});
    bout->RestoreStances();
}

// The count has run out. It closes the mini-game bars and sets the verdict before EndExchange
// starts the ending, which reads as a TKO on the ground.
void HealthScript::LayDownGround() {
    Self().anim.SetTrigger("GettingUpFail");
    delayCelebration();
    bout->cornerMinigameS->ResetMiniBarAll();
    if (!TutorialBool) bout->countDownS->CallOut();
    bout->EndingS->TKO_Bool = true;
    bout->EndingS->EndingOnGroundBool = true;
    EndExchange(FinishingAttack(KOInt));
}

// Waits 0.35 seconds before the winner celebrates. One of nine animations, 1 to 9, is chosen
// before the trigger fires.
void HealthScript::delayCelebration() {
    Later(kCelebrationDelay, [this] {
        Opponent().anim.SetInteger("WinAnim", Rng().Int(1, kCelebrations + 1));
        Opponent().anim.SetTrigger("CelebrationPunch");
    });
}

}  // namespace game
