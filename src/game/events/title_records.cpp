#include "game/events/title_records.h"

#include <array>

#include "game/events/event_records.h"
#include "game/events/rivals_records.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

using engine::ObscuredKey;
using engine::SaveKey;

/// The highest belt is never reshuffled, and its holder keeps a lost defence on record.
constexpr std::string_view kTopCategory = "PARAGON";
constexpr std::array<std::string_view, 6> kCategories{"Bronze",    "Silver",       "Gold",
                                                      "Legendary", "Hall_Of_Fame", kTopCategory};

/// By category and fighter.
constexpr ObscuredKey<int> kBoutsUntilChallenge{"_BeltDefense_{}_StagesUntilChallenge_{}"};
constexpr ObscuredKey<int> kBoutsUntilShuffle{"_BeltFight_SlotShuffle{}{}"};
constexpr ObscuredKey<int> kRejections{"_BeltDefense_{}_RejectedTimes_{}"};
constexpr ObscuredKey<int> kDefence{"BeltFight_Defense_{}{}"};
constexpr ObscuredKey<std::string> kDefenceStatus{"BeltFight_Defense_Status{}{}"};
constexpr ObscuredKey<std::string> kCategoryStatus{"BeltFight_Category_Status_{}{}"};
/// By category, part of the timer and fighter.
constexpr ObscuredKey<std::string> kDefenceTimer{"_BeltDefense{}{}{}"};
/// By fighter and category.
constexpr SaveKey<int> kBeltsHeld{"{}_BeltFight_Belts.txt?tag={}"};
constexpr SaveKey<std::string> kFormerHolder{"{}_BeltFight_Opponent.txt?tag={}"};

void DecreaseToZero(const engine::Slot<int>& count) {
    if (count.Exists()) count.Set(std::max(0, count.Get() - 1));
}

}  // namespace

void CountDownTitleTimers(engine::Storage& stores) {
    const std::string fighter = kCareerFighter(stores).Get();
    for (const std::string_view category : kCategories) {
        if (const auto bouts = kBoutsUntilChallenge(stores, category, fighter); bouts.Exists()) bouts.Add(-1);
        if (category != kTopCategory) DecreaseToZero(kBoutsUntilShuffle(stores, category, fighter));
    }
}

void RecordTitleWin(engine::Storage& stores, const std::string& opponent) {
    const std::string fighter = kCareerFighter(stores).Get();
    const std::string category = kTitleCategory(stores).Get();
    kTitleBout(stores).Delete();
    kTitleBoutBegun(stores).Delete();
    if (kDefence(stores, category, fighter).Exists()) return kDefenceStatus(stores, category, fighter).Set("WON");

    kCategoryStatus(stores, category, fighter).Set("WON");
    kBeltsHeld(stores, fighter, category).Add(1);
    kFormerHolder(stores, fighter, category).Set(opponent);
}

void RecordTitleLoss(engine::Storage& stores) {
    const std::string fighter = kCareerFighter(stores).Get();
    const std::string category = kTitleCategory(stores).Get();
    kTitleBout(stores).Set(0);
    kTitleStrengthMultiplier(stores).Delete();
    kTitleCategory(stores).Delete();
    kFormerHolder(stores, fighter, category).Delete();
    kCategoryStatus(stores, category, fighter).Delete();
    kRejections(stores, category, fighter).Delete();
    kBoutsUntilChallenge(stores, category, fighter).Delete();
    for (const char* part : {"Remaining", "Started", "Timer", "Status"})
        kDefenceTimer(stores, category, part, fighter).Delete();

    if (category != kTopCategory) {
        kDefenceStatus(stores, category, fighter).Delete();
        kDefence(stores, category, fighter).Delete();
    } else if (kDefence(stores, category, fighter).Exists()) {
        kDefenceStatus(stores, category, fighter).Set("LOST");
        DecreaseToZero(kBeltsHeld(stores, fighter, category));
    }
}

void RecordRivalsWin(engine::Storage& stores, std::optional<int> stars) {
    const int bout = kRivalsBout(stores).Get();
    kRivalsStatus(stores, bout).Set("WON");
    if (stars) kRivalsStars(stores, bout).Set(*stars - 1);
    kRivalsTotalStars(stores).Add(kRivalsStars(stores, bout).Get() + 1);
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
