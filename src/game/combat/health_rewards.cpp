// What landed blows earn: the human's buttons, the computer's super moves, stamina drains and streak perks.

#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "game/combat/ai_combat.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/stamina_rules.h"
#include "game/combat/tackle.h"
#include "game/moves/load_moves.h"

namespace game {
namespace {

constexpr float kDrainPoolLoss = 0.9f;
constexpr float kBodyBlowPoolLoss = 0.45f;
constexpr int kStaminaStreak = 25;
constexpr float kStreakStamina = 50.0f;
constexpr int kSuperStreak = 26;

/// Counts one more hit and, at `needed`, starts again and says so.
bool Completes(int& hits, int needed) {
    if (++hits < needed) return false;
    hits = 0;
    return true;
}

/// The next place in a deck of `count` entries that is gone through again and again.
int NextInDeck(int& cursor, int count) {
    if (cursor >= count) cursor = 0;
    return cursor++;
}

}  // namespace

void HealthScript::RewardComputer() {
    ++bout->AI_CombatScript->superHitCounter;
    ++bout->AI_CombatScript->superComboCounter;
    DrainStamina();
    if (TutorialBool) return;

    const MoveButton& clinch = bout->controls->clinchButton;
    const InputScript& own = Self().attacks;
    if (Completes(ClinchHits, ClinchInterval) && own.clinchMoves.HasIndex(own.clinchID))
        clinch.Offer(Service<Resources>().Load<Texture>("MoveSprites/" + own.clinchMoves[own.clinchID].Name));
    clinch.ShowProgress(ClinchHits, ClinchInterval);
}

void HealthScript::RewardHuman() {
    InputScript& attacker = Opponent().attacks;
    if (bout->ShowsEmotion()) Self().facing.Z_Pain();
    DrainStamina();
    if (IsBodyBlow(KOInteger))
        StartEnergy = ShrunkPool(StartEnergy, kBodyBlowPoolLoss * (attacker.ComboMissedBool ? 2.0f : 1.0f));
    ApplyStreakPerks();

    const FightControls& controls = *bout->controls;
    if (Completes(SuperPunchHits, SuperPunchIntervall) && !PunchImage.empty()) {
        attacker.Punch_ID1 = NextInDeck(PunchImage_Counter, PunchImage.Count());
        attacker.SuperBtn1Int = SuperRole::Special;
        controls.Award(controls.SuperPunchBtn1, PunchImage[attacker.Punch_ID1]);
    }
    if (Completes(ComboPunchHits, ComboInterval) && !KickImage.empty()) {
        attacker.Kick_ID2 = NextInDeck(KickImage_Counter, KickImage.Count());
        attacker.SuperBtn2Int = SuperRole::Combo;
        controls.Award(controls.SuperPunchBtn2, KickImage[attacker.Kick_ID2]);
    }
    controls.SuperPunchBtn1.ShowProgress(SuperPunchHits, SuperPunchIntervall);
    controls.SuperPunchBtn2.ShowProgress(ComboPunchHits, ComboInterval);
}

void HealthScript::DrainStamina() {
    const Moves* move = FindMove(bout->loadMoves->All_Moves, KOInteger);
    // If every jab wore the pool down too, a long bout would leave two fighters who can neither chase nor punch.
    if (!move || move->staminaDrain <= 0) return;
    GetEnergy(-move->staminaDrain);
    StartEnergy = ShrunkPool(StartEnergy, kDrainPoolLoss);
}

void HealthScript::ApplyStreakPerks() {
    const PerkFlags& perks = Opponent().health.perks;
    if (perks.Hits_25_InRow_GivesStaminaBoost && Completes(Hits_25_InRow_GivesStaminaBoost_Counter, kStaminaStreak))
        Opponent().health.GetEnergy(kStreakStamina);
    if (perks.Hits_30_InRow_Gives_SpecialPunch && Completes(Hits_30_InRow_Gives_SpecialPunch_Counter, kSuperStreak))
        bout->AI_CombatScript->RandomSuperHit();
    if (perks.Hits_30_Gives_extra_Combo && Completes(Hits_30_Gives_extra_Combo_Counter, kSuperStreak))
        if (const Handle<AICombat> autopilot = Opponent().object.Get<AICombat>()) autopilot->RandomSuperKick();
}

void HealthScript::ChargeGroundButtons() {
    const FightControls& controls = *bout->controls;
    if (Completes(SuperGroundAttacks, GroundPunchIntervall2)) {
        const std::array decks{&Elbow_Images, &Hammer_Images, &SubmissionImage};
        const int slot = NextInDeck(SuperGroundBtnCounter, std::ssize(decks));
        const Pictures& deck = *decks[slot];
        if (Self().ground.Player1_LAY_On_Ground_Bool)
            controls.Award(controls.SuperGroundBtns_Passiv[slot], controls.ClinchImage);
        else if (!deck.empty())
            controls.Award(controls.SuperGroundBtns[slot], deck[NextInDeck(groundPictureCounters[slot], deck.Count())]);
    }
    controls.ShowGroundProgress(SuperGroundAttacks, GroundPunchIntervall2);
}

void HealthScript::ResetGroundBtns() {
    SuperGroundAttacks = 0;
    SuperGroundBtnCounter = 0;
    const FightControls& controls = *bout->controls;
    for (const MoveButton& slot : controls.SuperGroundBtns) slot.Withdraw();
    for (const MoveButton& slot : controls.SuperGroundBtns_Passiv) slot.Withdraw();
    controls.ShowGroundProgress(0, GroundPunchIntervall2);
}

}  // namespace game
