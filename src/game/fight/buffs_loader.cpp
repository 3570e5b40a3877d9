/*
 * Brings a buff into the bout in two delayed steps: first the search, then the scaling of both
 * sides' attack tables. With the default delays the effect comes 0.5 + 2 = 2.5 seconds after the
 * start. Between the steps the buff waits in `currentBuff`, and the fighter's name travels with
 * the callback. An empty name there marks an online booster, which is not used up.
 */
#include "game/fight/buffs_loader.h"

#include "engine/core/declare.h"
#include "game/combat/input_script.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/economy/buffs.h"
#include "game/economy/online_boosters.h"
#include "game/fight/bout_records.h"
#include "game/leagues/league_records.h"

namespace game {

RC_COMPONENT(BuffsLoader) {
    RC_FIELDS(bout, findAfter, applyAfter);
    RC_OPTIONAL(boosterBadge, boosterIcon, boosterName);
    RC_OPERATIONS(SetCurrentBuff);
}

void BuffsLoader::OnStart() {
    After(
        findAfter, [this] { SetCurrentBuff(); }, EndsWhen::Destroyed);
}

void BuffsLoader::SetCurrentBuff() {
    const GameMode mode = CurrentGameMode(Stores());
    std::string fighter;
    switch (TraitsOf(mode).armedBuff) {
        case BuffFor::CareerFighter: fighter = kCareerFighter(Stores()).Get(); break;
        case BuffFor::HiredFighter: fighter = kHiredFighter(Stores()).Get(); break;
        case BuffFor::None:
            // A mode that arms no buff of its own still spends the career fighter's in a title
            // bout.
            if (IsTitleBout(Stores(), mode)) fighter = kCareerFighter(Stores()).Get();
            break;
    }
    // An active booster shuts out the armed buff: the branch returns even when the booster's type
    // is not found.
    if (mode == GameMode::Multiplayer && kOnlineBoosterActive(Stores()).Exists()) {
        // The booster acts in every online bout while it lasts: nothing is disarmed.
        currentBuff = FindOnlineBooster(kOnlineBoosterType(Stores()).Get());
        if (currentBuff)
            After(
                applyAfter, [this] { SetNewBuffEffect(""); }, EndsWhen::Destroyed);
        return;
    }
    // No fighter means that this bout spends nothing, so any armed buff stays.
    if (fighter.empty()) return;
    const std::optional<std::string> armed = kArmedBuff(Stores(), fighter).Find();
    if (!armed) return;
    // An armed name that is no buff stays armed.
    currentBuff = FindBuff(*armed);
    // The name is captured by copy, because the local is gone when the callback runs.
    if (currentBuff)
        After(
            applyAfter, [this, fighter] { SetNewBuffEffect(fighter); }, EndsWhen::Destroyed);
}

// Needs `currentBuff` set; both callers schedule it only after finding one.
void BuffsLoader::SetNewBuffEffect(const std::string& fighter) {
    ApplyBuff(*currentBuff, bout->Human().attacks.AttackListDmg2, bout->Computer().attacks.AttackListDmg2);
    // Disarmed only once the effect is in the tables, so a bout left before then keeps its buff.
    if (!fighter.empty()) return kArmedBuff(Stores(), fighter).Delete();
    if (!boosterBadge) return;
    boosterBadge->Show();
    if (boosterIcon) boosterIcon->SetIcon(std::string(currentBuff->icon));
    if (boosterName) boosterName->SetText(std::string(currentBuff->Name));
}

}  // namespace game
