// The critical meter and the hurt state that it leads to.

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/fight/round_timer.h"

namespace game {
namespace {

constexpr float kCriticalSeconds = 4.2f;
/// The tutorial's opponent stays hurt for as long as the lesson needs.
constexpr float kTutorialExtraSeconds = 50.0f;
constexpr float kFrenzy = 500.0f;
constexpr int kCoverUpPenalty = 100;
constexpr float kOpponentStamina = 50.0f;
/// How far below its threshold the meter stands after a critical state.
constexpr float kMeterRelief = 25.0f;

constexpr int kHumanClinchPerMille = 333;
constexpr int kComputerClinchPerMille = 275;
constexpr float kClinchNeedsSeconds = 10.0f;
constexpr float kRageStamina = 25.0f;
constexpr float kOwnRageSeconds = 6.0f;
constexpr float kOpponentRageSeconds = 3.0f;
constexpr float kExtraDamage = 1.5f;

}  // namespace

// The meter rests only outside a critical state; during one, neither the value nor its display
// moves here.
void HealthScript::CriticalRegen() {
    if (!CriticalDamageBool2) CriticalCounter = CriticalAfterRest(CriticalCounter, Standing());
    ShowNewCriticalRegen();
}

// Clamps the stored meter as well as the share it reports, so a reward that pushed the meter below
// zero is undone at the next call.
void HealthScript::ShowNewCriticalRegen() {
    if (CriticalDamageBool2) return;
    CriticalCounter = std::max(CriticalCounter, 0.0f);
    Tell(CriticalMeterChanged{.side = Side(), .share = Clamp01(CriticalCounter / static_cast<float>(MaxStepsCounter))});
}

// Runs on the hurt fighter. It cuts off the attack in progress, hands out the perks, and starts
// TiredFunc beside itself for the same length of time: TiredFunc undoes the injured pose and the
// attack locks, while EndCritical settles the meter and the notices.
Routine HealthScript::BodyHurtedAlot() {
    AICombat& ai = *bout->AI_CombatScript;
    ++InCriticalCounter;
    ++criticalCounts;
    if (life > 0) Self().anim.SetTrigger("AnimationCancel");
    Self().attacks.EndOfAttack();
    Self().attacks.SwitchOffLimbs();
    CriticalCounter = std::min(CriticalCounter, static_cast<float>(MaxStepsCounter));
    inCritical = true;
    // Cleared at the start because both routines test it after their waits. If it is set
    // meanwhile, neither of them ends the state.
    NoEndingOfCritNow = false;

    if (AIBool) {
        bout->Ai_Movment_Script->StepCounter += kCoverUpPenalty;
    } else {
        // Keeps the first value saved. If a second critical state began before the first was
        // undone, saving again would store the frenzy value 500 as the calm one.
        calmAggression = calmAggression.value_or(ai.MoreAgressivF);
        ai.MoreAgressivF = kFrenzy;
    }
    ApplyCriticalPerks();
    Opponent().health.GetEnergy(kOpponentStamina *
                                (Opponent().health.perks.StaminaBoost_On_CriticalEvent_Bool ? 2.0f : 1.0f));
    SwitchCritical(true);
    Start(TiredFunc(kCriticalSeconds, true));

    co_await Seconds(kCriticalSeconds);
    Tell(CriticalTimeUp{.side = Side()});
    if (!TutorialBool && !NoEndingOfCritNow) EndCritical();
}

void HealthScript::ApplyCriticalPerks() {
    // For the computer 275 of 1000 draws succeed, about 27.5 percent. The human's earned clinch
    // lands on the second button, while the computer's starts at once.
    if (perks.ClinchOnCriticalEvent_Bool &&
        Rng().Int(0, 1000) < (AIBool ? kComputerClinchPerMille : kHumanClinchPerMille)) {
        // A clock that stands still has all the time in the world.
        const RoundTimer& clock = *bout->roundTimerScript;
        const bool inTime = !clock.Enabled() || clock.timer > kClinchNeedsSeconds;
        if (inTime && AIBool) bout->AI_CombatScript->ClinchFunction();
        if (inTime && !AIBool) {
            Tell(MoveButtonEarned{.slot = MoveButtonSlot::Combo, .clinch = true});
            Self().attacks.SuperBtn2Int = SuperRole::Clinch;
        }
    }
    if (perks.Rage_When_You_are_inCritical_Bool) {
        GetEnergy(kRageStamina);
        // The damage multiplier is kept by the fighter who is struck and read in his own damage
        // sums. To make this fighter hit harder, it has to be set on the opponent.
        Opponent().health.GetExtraDamageFunc(kOwnRageSeconds);
    }
    if (Opponent().health.perks.Rage_When_You_Cause_Critcial_Bool) {
        Opponent().health.GetEnergy(kRageStamina);
        GetExtraDamageFunc(kOpponentRageSeconds);
    }
}

void HealthScript::SwitchCritical(bool on) {
    CriticalDamageBool2 = on;
    if (on)
        Tell(CriticalStarted{.side = Side(), .count = criticalCounts});
    else
        Tell(CriticalEnded{.side = Side()});
    if (!on) CriticalInt = 0;
}

void HealthScript::EndCritical() {
    // After a knock-out the meter has been emptied, and the ending has the camera.
    if (life > 0) {
        // With a threshold of 100 the meter restarts at 75, so the next critical state is nearer
        // than the first was.
        CriticalCounter = static_cast<float>(MaxStepsCounter) - kMeterRelief;
        Opponent().health.CriticalCounter -= kMeterReward;
    }
    // Restores the computer's aggression and empties the saved value in one step, so a later call
    // without a new frenzy changes nothing.
    if (calmAggression) bout->AI_CombatScript->MoreAgressivF = *std::exchange(calmAggression, std::nullopt);
    SwitchCritical(false);
    ShowNewCriticalRegen();
}

// Serves both critical states and knock-downs. The computer's own attack decisions stop in either
// case, but its punches are locked only when CriticalBool is set.
Routine HealthScript::TiredFunc(float TiredTime, bool CriticalBool) {
    InputScript& attacks = Self().attacks;
    if (AIBool) bout->AI_CombatScript->NoAttacksAIBool2 = true;
    if (!AIBool || CriticalBool) attacks.NoPunchesKnockedOn = true;
    if (!AIBool && CriticalBool) bout->ControllerScript->NoPunchesKnockedOn = true;
    Self().anim.SetBool(rig::kInjured, true);
    // A fighter under the count keeps his guard down even with the perk, since KnockDown has just
    // lowered it.
    if (perks.CriticalStartWithBlock_Bool && !beingCounted) Self().SetBlocking(true);
    blockBroken = false;

    // The tutorial's computer waits 4.2 + 50 = 54.2 seconds after a critical event; elsewhere the
    // given time stands.
    co_await Seconds(TiredTime + (TutorialBool && AIBool ? kTutorialExtraSeconds : 0.0f));
    // Leaving here keeps the injured pose, inCritical and the attack locks as they are.
    if (NoEndingOfCritNow) co_return;
    Self().anim.SetBool(rig::kInjured, false);
    InjuredKOF = 0;
    blockBroken = false;
    inCritical = false;
    attacks.NoPunchesKnockedOn = false;
    // A computer that is being held gets its attacks back when the hold ends.
    if (!AIBool)
        bout->ControllerScript->NoPunchesKnockedOn = false;
    else if (!Self().body.isKinematic)
        bout->AI_CombatScript->NoAttacksAIBool2 = false;
}

// The delayed ending that KnockDown starts for both fighters, without the perks and penalties of
// BodyHurtedAlot.
Routine HealthScript::ResetCritical(float waitTime) {
    co_await Seconds(waitTime);
    Tell(CriticalTimeUp{.side = Side()});
    if (!TutorialBool && !NoEndingOfCritNow) EndCritical();
}

// Boosts do not add up: a second call sets the same 1.5 again.
void HealthScript::GetExtraDamageFunc(float Duration) {
    ExtraDamageForSomeTime = kExtraDamage;
    Later(Duration, [this] { ExtraDamageForSomeTime = 1.0f; });
}

}  // namespace game
