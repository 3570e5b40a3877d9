/*
 * Opens perks by career stage and lets the player equip one in each tier. The stored flags are the
 * only record of what is equipped: a click writes them, and LoadSpecialAbillities redraws the
 * marks from them. CheckIfYourFighter has to run to unlock the tiers, and does so for one
 * particular fighter only.
 */
#include "game/career/career_perks.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/fighter/roster.h"
#include "game/moves/abilities.h"
#include "game/moves/move_rules.h"

namespace game {
namespace {

// The buttons, icons, captions and marks are flat lists in tier order. Tier 2, perk 1, both
// counted from 0, is entry 2 * 3 + 1 = 7, so the lists must be filled in that order.
constexpr int kPerksPerTier = 3;

Slot<int> PerkFlag(Storage& stores, std::string_view flag) {
    return {stores.Obscured(), std::string(flag), 0};
}

/// Set once the panel has greeted the opening of tier k.
Slot<int> Greeted(Storage& stores, int tier) {
    return {stores.Obscured(), "FirstTimeSpecialAbillity" + std::to_string(tier), 0};
}

}  // namespace

RC_COMPONENT(CareerSpecialAbillities) {
    RC_FIELDS(perkButtons, perkIcons, perkCaptions, equippedMarks, tierLocks, ShowFirstTimeBorder,
              ShowNewCarrerStageBorder, notYourFighter, equipped);
    RC_OPTIONAL(perkNote, perkNoteTitle, perkNoteText);
    RC_OPERATIONS(CheckIfYourFighter, ClickOnSpecialAbility, LoadSpecialAbillities);
}

void CareerSpecialAbillities::OnStart() {
    for (int tier = 0; tier < static_cast<int>(kPerkTiers.size()); ++tier)
        for (int perk = 0; perk < kPerksPerTier; ++perk) {
            // The result is used unchecked, so every name in kPerkTiers must belong to an ability.
            const SpecialAbility& ability = *AbilityNamed(kPerkTiers[tier][perk]);
            perkIcons[tier * kPerksPerTier + perk]->SetIcon(std::string(ability.icon));
            perkCaptions[tier * kPerksPerTier + perk]->SetText(std::string(ability.title));
        }
}

void CareerSpecialAbillities::CheckIfYourFighter() {
    const bool yours = kCareerFighter(Stores()).Get() == kMyLightweight;
    notYourFighter->SetActive(!yours);
    // For another fighter only the notice changes; locks, buttons and marks stay as they are.
    if (!yours) return;
    const Slot<int> stage = CareerFile(Stores(), std::string(kMyLightweight)).Stage();
    // If no stage is stored, the counter keeps the value it had.
    if (stage.Exists()) CurrentStageCounter = stage.Get();
    StageInt = OpenPerkTiers(CurrentStageCounter);

    // Each tier is greeted once, while the career is at the stages of that tier.
    const int tier = CurrentStageCounter / kStagesPerPerkTier;
    // Tiers count from 1 here, as in the stored keys, while tierLocks counts from 0. Only the tier
    // of the present stage is looked at, so one that was passed between two visits is not greeted
    // later.
    if (tier >= 1 && tier <= static_cast<int>(kPerkTiers.size()) && Greeted(Stores(), tier).Get() == 0) {
        (tier == 1 ? ShowFirstTimeBorder : ShowNewCarrerStageBorder)->Show();
        Greeted(Stores(), tier).Set(1);
    }
    // This only opens tiers; nothing here closes one again.
    for (int open = 0; open < StageInt; ++open) {
        tierLocks[open]->Hide();
        for (int perk = 0; perk < kPerksPerTier; ++perk)
            perkButtons[open * kPerksPerTier + perk]->SetInteractable(true);
    }
    LoadSpecialAbillities();
}

void CareerSpecialAbillities::ClickOnSpecialAbility(int SpecialAbilityInt) {
    // Buttons count from 1: button 5 gives index 4, which is tier 1 and perk 1, and the flags of
    // that tier become 0, 1, 0.
    const int index = SpecialAbilityInt - 1;
    if (index < 0 || index >= static_cast<int>(kPerkTiers.size()) * kPerksPerTier) {
        LogWarning("Incorrect intelligence level.");
        return;
    }
    const int tier = index / kPerksPerTier;
    // Writes all three flags of the tier, so equipping one perk takes off its neighbours and
    // leaves the other tiers alone. Clicking an equipped perk keeps it on.
    for (int perk = 0; perk < kPerksPerTier; ++perk)
        PerkFlag(Stores(), kPerkTiers[tier][perk]).Set(perk == index % kPerksPerTier ? 1 : 0);
    LoadSpecialAbillities();
    if (perkNote) {
        const SpecialAbility& ability = *AbilityNamed(kPerkTiers[tier][index % kPerksPerTier]);
        perkNoteTitle->SetText(std::string(ability.title));
        perkNoteText->SetFormat(std::string(ability.about), ability.figure);
        perkNote->Show();
    }
    equipped();
}

// Sets every mark either on or off, so the marks of perks just taken off disappear too.
void CareerSpecialAbillities::LoadSpecialAbillities() {
    for (int tier = 0; tier < static_cast<int>(kPerkTiers.size()); ++tier)
        for (int perk = 0; perk < kPerksPerTier; ++perk)
            equippedMarks[tier * kPerksPerTier + perk]->SetActive(PerkFlag(Stores(), kPerkTiers[tier][perk]).Get() ==
                                                                  1);
}

}  // namespace game
