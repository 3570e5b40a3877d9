// The computer's decisions about clinches and on the ground.

#include "engine/animation/animator.h"
#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/fight/mid_position.h"

namespace game {
namespace {

/// The readiness for a clinch: its growth each second, the level at which it is considered, and its level afterwards.
constexpr float kReadinessRate = 5.0f;
// From zero the level is passed after about 19 / 5 = 3.8 seconds.
constexpr float kReady = 19.0f;
// Below zero, to lengthen the wait after an attempt: (19 + 30) / 5 = 9.8 seconds.
constexpr float kSpent = -30.0f;
constexpr float kClinchRange = 1.4f;
constexpr float kTopClinchChance = 45.0f;
/// Divided by `GroundFighterInt`, the blows that must land before any clinch.
constexpr int kPunchesBeforeClinch = 60;

constexpr float kGroundPause = 0.45f;
constexpr int kSpecialsBeforePause = 3;
constexpr std::array kDefendingStates{"IdleDefender", "RightPunchDefender", "LeftPunchDefender"};
constexpr std::array kAttackingStates{"IdleAttacker", "Ground_RightJab", "GroundLeftJab"};

// True if the boxer's paired layer is in at least one of the named states.
bool InPairedState(const Boxer& boxer, std::span<const char* const> states) {
    return std::ranges::any_of(states,
                               [&](const char* state) { return boxer.anim.IsInState(rig::kPaired.index, state); });
}

}  // namespace

// The checks before the timer is reset cost nothing, so a ready fighter tries again on the next
// frame. Those after it use up the readiness even when no clinch follows.
void AICombat::DecideClinch() {
    Boxer& self = Self();
    GroundTimerF += kReadinessRate * Time().Delta();
    // The last test also protects the division below: with `GroundFighterInt` at zero it already
    // returns.
    if (GroundTimerF <= kReady || NoEventBool || GroundBool2 || ClinchTwice2 >= GroundFighterInt) return;
    if (bout->MidPositionScript->PlayersInTheRing != 2 || !Opponent().IsIdle(rig::kPaired)) return;
    if (!InHoldRange(self.facing.Distance) || self.facing.Distance >= kClinchRange) return;
    // The division is whole and the limit must be exceeded: with `GroundFighterInt` at 4, 60 / 4 =
    // 15, so the 16th punch opens the way.
    if (self.attacks.TotalPunches <= kPunchesBeforeClinch / GroundFighterInt) return;

    GroundTimerF = kSpent;
    // The roll runs from 0 to 99. A liking of 30 passes 30 times in 100, one of 70 is cut to 45.
    if (static_cast<float>(Rng().Int(0, 100)) >= std::min(RandomGroundF, kTopClinchChance)) return;
    if (NotCloseToTheEndOfTheRound || NoTMoreThenOneClinchEvent2 > 0) return;
    if (!Opponent().health.SpecialGenerationList.Contains("CD")) return;

    ++NoTMoreThenOneClinchEvent2;
    // Counted before the move is drawn, so a push-off counts as well.
    ++ClinchTwice2;
    switch (Rng().Int(0, self.attacks.clinchMoves.Count())) {
        case 0: return ClinchFunction();
        case 1: return self.SetAttack(kPushOff);
        case 2: return DefensiveClinchFunction();
    }
}

// The knee alone is allowed while `NoEventBool` is set. A clinch started from outside DecideClinch
// also resets the readiness here.
void AICombat::TryClinch(Clinch clinch) {
    if (!InHoldRange(Self().facing.Distance) || bout->MidPositionScript->PlayersInTheRing != 2) return;
    if ((NoEventBool && clinch != Clinch::Knee) || Self().health.knockedDown) return;
    GroundTimerF = kSpent;
    StartClinch(*bout, Self(), clinch);
}

// Uses the same `AttackTimer` and `RandomAttack` as the standing attacks. With two patterns the
// roll is practically even, 501 to 499.
void AICombat::DecideOnGround() {
    if (DeactivateGroundForNow) return;
    AttackTimer += Time().Delta();
    if (AttackTimer <= kGroundPause) return;
    AttackTimer = 0;
    RandomAttack = RollPattern(2);
    ON_GroundAI();
}

void AICombat::ON_GroundAI() {
    Tackle& ground = Self().ground;
    // Strictly more: with 5 needed, the sixth landed blow makes the special due.
    const bool specialDue = SpecialAttackPunches > neededSpecialPunches;
    const bool secondPattern = RandomAttack == 2;
    Self().SetBlocking(false);

    if (!AI_IsON_TOP_Ground_Bool) {
        if (!secondPattern || !specialDue || !InPairedState(Opponent(), kAttackingStates)) return;
        // The blows are spent in the tutorial too, where no submission is tried.
        SpecialAttackPunches = 0;
        if (!TutorialBool) ground.Submission2(0);
        return;
    }
    if (specialDue) {
        SpecialAttackPunches = 0;
        ++Submission_ON_TopCounter;
        if (secondPattern)
            ground.ElbowGround();
        else
            ground.HammerSlamGroundF();
    }
    // If the human is in none of these states, the counter stays at its level and the pause comes
    // at a later decision.
    if (Submission_ON_TopCounter < kSpecialsBeforePause || !InPairedState(Opponent(), kDefendingStates)) return;
    Submission_ON_TopCounter = 0;
    // Matters when no special was due this time and some blows are still counted.
    if (secondPattern) SpecialAttackPunches = 0;
    DeactivateGroundForNow = true;
}

}  // namespace game
