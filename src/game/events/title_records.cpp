/*
 * Writes the outcome of a title or rivals bout into the save entries, and moves the title
 * countdowns on. The title functions find their belt through `kTitleCategory` and the career
 * fighter, the rivals functions their bout through `kRivalsBout`, so these entries must still
 * describe the bout just fought when a result is recorded.
 */
#include "game/events/title_records.h"

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "game/events/belt_records.h"
#include "game/events/event_records.h"
#include "game/events/rivals_records.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

using engine::ObscuredKey;

// An absent counter stays absent, since writing a zero would start a countdown that nobody set. A
// present one goes 2, 1, 0 and then stays at 0.
void DecreaseToZero(const engine::Slot<int>& count) {
    if (count.Exists()) count.Set(std::max(0, count.Get() - 1));
}

}  // namespace

void CountDownTitleTimers(engine::Storage& stores) {
    const std::string fighter = kCareerFighter(stores).Get();
    const auto countDown = [&](std::string_view category, bool reshuffles) {
        const BeltRecord belt(stores, category, fighter);
        // Unlike the reshuffle counter, this one has no floor and can pass below zero.
        if (const auto bouts = belt.BoutsUntilChallenge(); bouts.Exists()) bouts.Add(-1);
        if (reshuffles) DecreaseToZero(belt.BoutsUntilShuffle());
    };
    for (const std::string_view category : kBeltCategories) countDown(category, true);
    // The special title is never reshuffled.
    countDown(kSpecialTitle, false);
}

void RecordTitleWin(engine::Storage& stores, const std::string& opponent) {
    const BeltRecord belt(stores, kTitleCategory(stores).Get(), kCareerFighter(stores).Get());
    kTitleBout(stores).Delete();
    kTitleBoutBegun(stores).Delete();
    // A defence stores just its result: the belt is already held, so neither the count of belts
    // won nor the former holder changes.
    if (belt.Defence().Exists()) return belt.DefenceResult().Set("WON");

    belt.Status().Set("WON");
    belt.BeltsWon().Add(1);
    belt.FormerHolder().Set(opponent);
}

void RecordTitleLoss(engine::Storage& stores) {
    // Copied first, because the entry is deleted below while the category is still needed to tell
    // the special title apart.
    const std::string category = kTitleCategory(stores).Get();
    const BeltRecord belt(stores, category, kCareerFighter(stores).Get());
    kTitleBout(stores).Set(0);
    kTitleCategory(stores).Delete();
    belt.FormerHolder().Delete();
    belt.Status().Delete();
    belt.Rejections().Delete();
    belt.BoutsUntilChallenge().Delete();
    belt.Timer().Clear();
    kTitleStrengthMultiplier(stores).Delete();

    // The special title's holder keeps a lost defence on record, which offers the bout again later.
    if (category != kSpecialTitle) {
        belt.DefenceResult().Delete();
        belt.Defence().Delete();
    } else if (belt.Defence().Exists()) {
        belt.DefenceResult().Set("LOST");
        // Only a lost defence takes a belt away; a failed first challenge for the special title
        // had won none.
        DecreaseToZero(belt.BeltsWon());
    }
}

void RecordRivalsWin(engine::Storage& stores, std::optional<int> stars) {
    const int bout = kRivalsBout(stores).Get();
    kRivalsStatus(stores, bout).Set("WON");
    // Stars are stored counted from zero: 3 stars are saved as 2, and a passed 0 is raised to 1
    // and saved as 0.
    if (stars) kRivalsStars(stores, bout).Set(std::clamp(*stars, 1, kMostRivalsStars) - 1);
    // A win earns at least one star, even where a damaged save holds a count that no bout can have earned.
    const int earned = ReadRivalsResult(stores, bout).stars.value_or(0) + 1;
    // Must follow the write above, so that the stars just earned are the ones counted. A total of
    // 4 and a three-star win give 7; a negative total counts as 0, and the sum saturates instead
    // of overflowing.
    const auto total = kRivalsTotalStars(stores);
    total.Set(engine::SaturatingAdd(std::max(total.Get(), 0), earned));
    kRivalsRetryOwed(stores, bout).Delete();
}

void RecordRivalsLoss(engine::Storage& stores) {
    const int bout = kRivalsBout(stores).Get();
    kRivalsStatus(stores, bout).Set("LOST");
    kRivalsRetryOwed(stores, bout).Delete();
}

void RecordRivalsStreetLoss(engine::Storage& stores) {
    kRivalsRetryOwed(stores, kRivalsBout(stores).Get()).Delete();
}

}  // namespace game
