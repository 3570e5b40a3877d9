// A second tap on a purchase or claim button within the double-tap guard pays nothing more than the first.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "game/career/career_records.h"
#include "game/economy/wallet.h"
#include "game/fighter/roster.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

struct Button {
    const char* name;
    /// Brings the button on screen, with what it costs at hand.
    const char* setUp;
    const char* tap;
    /// The operation that the tap runs: a second tap that lands before the screen has answered the first.
    const char* again;
    /// What else the tap leaves in the save, read by the console.
    const char* alsoRead = "";
};

constexpr const char* kStore = "set obscured Gold 100000\nload Store\nwait 0.3\n";

const Button kButtons[] = {
    {"a step of the daily ladder", "load MainMenu\nwait 1.5\ntap DailyBanner\nwait 0.3", "tap Step1",
     "call DailyLadder:RewardSystem.ClaimReward 0", "get saves DailyRewardFile2.txt?tag=ClaimedRewardsCount"},
    {"a fighter of the store", kStore, "tap BuyButton", "call Store_Fighter.BuyFighter"},
    {"the claim of a bag's fighter",
     "set obscured Gold 100000\nload Store\nwait 0.3\ntap BAGS\ntap BagCards/Item2\nwait 0.3\ntap Card1\nwait 2.6\n"
     "tap REVEAL\nwait 4",
     "tap DonePanel/Choices/ClaimButton", "call Reveal:FighterPurchaseCinematic.ClaimBagReward",
     "get obscured _StoreFighterBag"},
    {"a custom move", "set obscured Gold 100000\nload Career\nwait 0.4\ntap MovesButton\nwait 0.3\ntap STORE\nwait 0.2",
     "tap BuyMoveButton", "call CustomMovesStore.PurchaseMove"},
};

/// The balances, the fighters and what the row reads besides.
std::string Ledger(TestGame& game, const Button& button) {
    Storage& stores = game.Service<Storage>();
    std::string ledger;
    for (int currency = 0; currency <= static_cast<int>(Currency::Coins); ++currency)
        ledger += fmt::format("{} ", Wallet(stores).Balance(static_cast<Currency>(currency)));
    for (const std::string& name : Roster(stores).Names()) ledger += name + " ";
    if (*button.alsoRead) ledger += game.Do(button.alsoRead);
    return ledger;
}

/// A welcomed player after the button's set-up and `taps` taps in one frame.
std::pair<std::string, std::string> LedgersAround(const Button& button, int taps) {
    TestGame game;
    CreatePlayerPastTheWelcome(game);
    game.Do(button.setUp);
    std::string before = Ledger(game, button);
    game.Do(button.tap);
    if (taps > 1) game.Do(button.again);
    game.Do("wait 0.5");
    return {std::move(before), Ledger(game, button)};
}

TEST(DoubleTap, EachPurchaseAndClaimButtonPaysOnce) {
    for (const Button& button : kButtons) {
        const auto [before, once] = LedgersAround(button, 1);
        EXPECT_NE(before, once) << button.name << ": one tap does nothing";
        EXPECT_EQ(LedgersAround(button, 2).second, once) << button.name;
    }
}

}  // namespace
}  // namespace game
