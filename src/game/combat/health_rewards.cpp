// What landed blows earn: the human's buttons, the computer's super moves, stamina drains and streak perks.

#include "game/combat/ai_combat.h"
#include "game/combat/combat_records.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/perk_rules.h"
#include "game/combat/stamina_rules.h"
#include "game/combat/tackle.h"
#include "game/moves/load_moves.h"

namespace game {
namespace {

constexpr float kDrainPoolLoss = 0.9f;
// Doubled to 0.9 when the attacker's `ComboMissedBool` is set.
constexpr float kBodyBlowPoolLoss = 0.45f;
/// The elbow, the hammer and the submission.
constexpr int kGroundButtons = 3;

/// Counts one more hit and, at `needed`, starts again and says so.
bool Completes(int& hits, int needed) {
    // With `needed` at 3 the calls answer no, no, yes, and the count is back at 0 after the third.
    // A `needed` of 1 or less says yes on each call.
    if (++hits < needed) return false;
    hits = 0;
    return true;
}

/// The next place in a deck of `count` entries that is gone through again and again.
int NextInDeck(int& cursor, int count) {
    // The bound is tested on entry: a deck of 3 gives 0, 1, 2, 0, and a cursor beyond a deck that
    // has since shrunk starts over. Callers rule out an empty deck, for which 0 would still come
    // back.
    if (cursor >= count) cursor = 0;
    return cursor++;
}

}  // namespace

void HealthScript::RewardComputer() {
    // These counters and the drain come before the tutorial's early return, so the tutorial has
    // them too but gives no clinch progress.
    ++bout->AI_CombatScript->superHitCounter;
    ++bout->AI_CombatScript->superComboCounter;
    DrainStamina();
    if (TutorialBool) return;

    const InputScript& own = Self().attacks;
    if (Completes(ClinchHits, ClinchInterval) && own.clinchMoves.HasIndex(own.clinchID))
        Tell(MoveButtonEarned{.slot = MoveButtonSlot::Clinch, .move = own.clinchID});
    Tell(MoveButtonProgress{.slot = MoveButtonSlot::Clinch, .hits = ClinchHits, .needed = ClinchInterval});
}

void HealthScript::RewardHuman() {
    InputScript& attacker = Opponent().attacks;
    if (bout->ShowsEmotion()) Self().facing.Z_Pain();
    DrainStamina();
    if (IsBodyBlow(KOInteger))
        StartEnergy = ShrunkPool(StartEnergy, kBodyBlowPoolLoss * (attacker.ComboMissedBool ? 2.0f : 1.0f));
    ApplyStreakPerks();

    // The deck is tested after the count, so the hits wrap even when it is empty; it must still be
    // tested before NextInDeck picks a place in it.
    if (Completes(SuperPunchHits, SuperPunchIntervall) && !attacker.SuperPunchesF.empty()) {
        attacker.Punch_ID1 = NextInDeck(specialDeckCursor, attacker.SuperPunchesF.Count());
        attacker.SuperBtn1Int = SuperRole::Special;
        Tell(MoveButtonEarned{.slot = MoveButtonSlot::Special, .move = attacker.Punch_ID1});
    }
    if (Completes(ComboPunchHits, ComboInterval) && !attacker.SuperKicksF.empty()) {
        attacker.Kick_ID2 = NextInDeck(comboDeckCursor, attacker.SuperKicksF.Count());
        attacker.SuperBtn2Int = SuperRole::Combo;
        Tell(MoveButtonEarned{.slot = MoveButtonSlot::Combo, .move = attacker.Kick_ID2});
    }
    // Sent after the counts have wrapped, so the blow that earns a button reports 0 hits rather
    // than a full count.
    Tell(MoveButtonProgress{.slot = MoveButtonSlot::Special, .hits = SuperPunchHits, .needed = SuperPunchIntervall});
    Tell(MoveButtonProgress{.slot = MoveButtonSlot::Combo, .hits = ComboPunchHits, .needed = ComboInterval});
}

void HealthScript::DrainStamina() {
    const Moves* move = FindMove(bout->loadMoves->All_Moves, KOInteger);
    // If every jab wore the pool down too, a long bout would leave two fighters who can neither chase nor punch.
    if (!move || move->staminaDrain <= 0) return;
    // GetEnergy clamps to the pool as it stands before the shrink. Energy left above the new
    // ceiling is cut by RegenEnergySmooth on a physics step.
    GetEnergy(-move->staminaDrain);
    StartEnergy = ShrunkPool(StartEnergy, kDrainPoolLoss);
}

void HealthScript::ApplyStreakPerks() {
    // The attacker owns the perk, but the struck fighter owns the counter. Each flag is tested
    // first, so a count moves only while its perk is held.
    const PerkFlags& perks = Opponent().health.perks;
    if (perks.Hits_25_InRow_GivesStaminaBoost && Completes(Hits_25_InRow_GivesStaminaBoost_Counter, kStaminaStreak))
        Opponent().health.GetEnergy(kStreakStamina);
    if (perks.Hits_30_InRow_Gives_SpecialPunch && Completes(Hits_30_InRow_Gives_SpecialPunch_Counter, kSuperStreak))
        bout->AI_CombatScript->RandomSuperHit();
    if (perks.Hits_30_Gives_extra_Combo && Completes(Hits_30_Gives_extra_Combo_Counter, kSuperStreak))
        if (const Handle<AICombat> autopilot = Opponent().object.Get<AICombat>()) autopilot->RandomSuperKick();
}

void HealthScript::ChargeGroundButtons() {
    if (Completes(SuperGroundAttacks, GroundPunchIntervall2)) {
        const int button = NextInDeck(SuperGroundBtnCounter, kGroundButtons);
        Tell(MoveButtonEarned{
            .slot = MoveButtonSlot::Ground, .move = button, .clinch = Self().ground.Player1_LAY_On_Ground_Bool});
    }
    Tell(MoveButtonProgress{
        .slot = MoveButtonSlot::Ground, .hits = SuperGroundAttacks, .needed = GroundPunchIntervall2});
}

void HealthScript::ResetGroundBtns() {
    // The place goes back along with the count, so the next button earned is again index 0.
    SuperGroundAttacks = 0;
    SuperGroundBtnCounter = 0;
    Tell(GroundButtonsWithdrawn{});
    Tell(MoveButtonProgress{.slot = MoveButtonSlot::Ground, .hits = 0, .needed = GroundPunchIntervall2});
}

}  // namespace game
