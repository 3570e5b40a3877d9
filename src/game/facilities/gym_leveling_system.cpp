/*
 * Raises the gym and the backyard one level at a time for Blueprints and keeps their widgets in
 * step with the stored levels. Start-up opens the levels' file before anything reads it, then
 * draws both places. An upgrade reads the level afresh, buys the step with a grant that writes the
 * new level, and then redraws from the store. The component keeps no level in memory, just the
 * time of each place's last step up.
 */
#include "game/facilities/gym_leveling_system.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/economy/shop.h"
#include "game/services/play_achievements.h"

namespace game {
namespace {

constexpr std::array kPlaces{TrainingPlace::Gym, TrainingPlace::Backyard};

}  // namespace

RC_COMPONENT(GymLevelingSystem) {
    RC_FIELDS(BackyardLevelText, BackyardUpgradeCostText, EarnBackyardText, GymLevelText, GymUpgradeCostText,
              EarnGymText, backyardLevelBlueprintCost, gymLevelBlueprintCost, upgradedBackyard, upgradedGym,
              upgradedBackyardLevelText, upgradedGymLevelText, upgradeButtonBackyard, upgradeButtonGym,
              maxLevelBackyard, maxLevelGym, refused, upgraded);
    RC_OPTIONAL(PA);
    RC_OPERATIONS(UpgradeTrainingLevel, CalculatePointsBoost);
}

// Bundles one place's widgets and prices as references to the component's own fields, so the other
// methods need no branch per place. The values must stand in the order of Place's members.
GymLevelingSystem::Place GymLevelingSystem::Of(TrainingPlace place) {
    if (place == TrainingPlace::Gym)
        return {GymLevelText, GymUpgradeCostText,   EarnGymText,      gymLevelBlueprintCost,
                upgradedGym,  upgradedGymLevelText, upgradeButtonGym, maxLevelGym};
    return {BackyardLevelText, BackyardUpgradeCostText,   EarnBackyardText,      backyardLevelBlueprintCost,
            upgradedBackyard,  upgradedBackyardLevelText, upgradeButtonBackyard, maxLevelBackyard};
}

void GymLevelingSystem::OnStart() {
    TrainingLevels(Stores()).Open();
    for (const TrainingPlace place : kPlaces) Show(place);
    CalculatePointsBoost();
}

void GymLevelingSystem::Show(TrainingPlace place) {
    const int level = TrainingLevels(Stores()).Level(place);
    const Place shown = Of(place);
    shown.level->SetText(std::to_string(level));
    const bool top = level >= TopLevel(place);
    shown.button->SetActive(!top);
    shown.top->SetActive(top);
}

void GymLevelingSystem::CalculatePointsBoost() {
    for (const TrainingPlace place : kPlaces) {
        const int level = TrainingLevels(Stores()).Level(place);
        const Place shown = Of(place);
        if (const std::optional<int> boost = PromisedBoost(place, level))
            shown.promise->SetFormat("Earn {0}% more points!", *boost);
        // At the top the button is hidden and the price shows the last step's.
        const int entry = std::min(level, shown.prices.Count()) - 1;
        // At level 3 the entry is 2, the price of the step to 4. With five prices, level 6 gives
        // min(6, 5) - 1 = 4, the last one. An empty list gives -1 and no price to ask.
        if (shown.prices.HasIndex(entry)) shown.price->Ask(shown.prices[entry], std::to_string(shown.prices[entry]));
    }
}

void GymLevelingSystem::UpgradeTrainingLevel(std::string type) {
    const std::optional<TrainingPlace> place = TrainingPlaceNamed(type);
    if (!place) return;
    // A reference into the array, so the assignment after the purchase is what the next tap
    // compares with.
    std::optional<double>& lastStep = upgradedAt[static_cast<std::size_t>(*place)];
    // A second tap would read the level just raised and pay for the step after it. Only a
    // completed purchase sets the time, so a refused one can be tried again at once.
    if (lastStep && Time().RealNow() - *lastStep < kDoubleTapSeconds) return;
    const TrainingLevels levels(Stores());
    const int level = levels.Level(*place);
    const Place shown = Of(*place);
    // Runs after a paid step and also at the top level, but not after a failed or repeated
    // purchase.
    const auto claim = [&] {
        if (PA)
            PA->ClaimAchievement(*place == TrainingPlace::Gym ? AchievementNames::CleaningUp
                                                              : AchievementNames::GreenerGrass);
    };
    // A place at its top takes no more steps, and charges nothing for trying.
    if (level >= TopLevel(*place) || !shown.prices.HasIndex(level - 1)) {
        shown.top->Show();
        shown.button->Hide();
        refused();
        return claim();
    }
    // From gym level 3 this buys "Gym4" at price entry 2. The level is written inside the grant,
    // as part of the purchase, not after it.
    const Receipt receipt = Buy(GetWorld(), {.item = type + std::to_string(level + 1),
                                             .prices = {{Currency::Blueprints, shown.prices[level - 1]}},
                                             .grant = [&](Storage&) { levels.Set(*place, level + 1); },
                                             .upload = CloudChannel::Facilities});
    // Tested before failure, so a repeated purchase ends silently and does not fire `refused`.
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    lastStep = Time().RealNow();
    Show(*place);
    shown.upgradedPanel->Show();
    // `level` still holds the value from before the purchase, hence the + 1.
    shown.upgradedText->SetFormat("LVL {0}", level + 1);
    CalculatePointsBoost();
    upgraded();
    claim();
}

}  // namespace game
