/*
 * Keeps the tutorial's state in storage: the one-time reward and the booking of a bout.
 * BookTutorialBout writes a booking with the rule set stored by name, BookedTutorialBout reads it
 * back and EndTutorialBouts removes it.
 */
#include "game/tutorial/tutorial_records.h"

#include "game/core/bout_keys.h"
#include "game/economy/wallet.h"

namespace game {
namespace {

struct Booking {
    GameMode mode;
    const char* venue;
    const char* opponent;
};

constexpr const char* kPupil = "Dorvan Karst";
constexpr Booking kStreetBout{GameMode::QuickBrawl, "Bronx", "Voskel"};
constexpr Booking kRingBout{GameMode::QuickFight, "MegaArena", "Tank"};

}  // namespace

bool PayTutorialReward(engine::Storage& stores) {
    if (kCompletedTutorial(stores).Get() != 0) return false;
    // Marked as paid before the money is added, so a second call pays nothing.
    kCompletedTutorial(stores).Set(1);
    Wallet(stores).Add(Currency::Silver, kTutorialReward);
    return true;
}

void BookTutorialBout(engine::Storage& stores, RuleSet rules) {
    const Booking& booking = rules == RuleSet::Street ? kStreetBout : kRingBout;
    kTutorialFight(stores).Set(1);
    kTutorialFightType(stores).Set(std::string(NameOf(rules)));
    SetGameMode(stores, booking.mode);
    kMap(stores).Set(booking.venue);
    kPlayer1(stores).Set(kPupil);
    kPlayer2(stores).Set(booking.opponent);
}

std::optional<RuleSet> BookedTutorialBout(engine::Storage& stores) {
    // A flag other than 1 gives an empty result, whatever the type key still says.
    return kTutorialFight(stores).Get() == 1 ? ParseRuleSet(kTutorialFightType(stores).Get()) : std::nullopt;
}

void EndTutorialBouts(engine::Storage& stores) {
    // Only the two tutorial keys go; the mode, the venue and the names stay as booked.
    kTutorialFight(stores).Delete();
    kTutorialFightType(stores).Delete();
}

}  // namespace game
