/*
 * Stops a game in the middle of a loop that buys and clears a booster, then checks the storage it
 * left behind: Gold must be missing in whole prices, and the booster's keys must agree with each
 * other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/storage/storage.h"
#include "game/economy/online_boosters.h"
#include "game/economy/wallet.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Storage;

TEST(BoosterKilled, ABoosterIsBoughtWholeOrNotAtAllWhereverTheGameStops) {
    constexpr int kGold = 1000000;
    constexpr int kPrice = 50;
    // The waits alone make a round of the loop 500 ms long, so the two delays aim at different
    // points in it.
    for (const int killAfterMs : {500, 1300}) {
        SCOPED_TRACE(killAfterMs);
        const TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu(fmt::format("set obscured Gold {}\nwait 0.1", kGold))));
        {
            // The inner block ends this game before the same profile's storage is opened below.
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("until scene MainMenu 60\nload Multiplayer\nwait 0.5"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Bought and ended again and again, so that the kill may fall anywhere between.
            while (
                game.Ask("call MultiplayerScripts:BoosterSystem.PurchaseBooster \"RAGING BULL\"\nwait 0.05\n"
                         "call MultiplayerScripts:BoosterSystem.ClearBoosterData\nwait 0.45")) {
            }
            ASSERT_TRUE(game.Killed());
        }
        Storage stores(profile.Path());
        const int spent = kGold - Wallet(stores).Balance(Currency::Gold);
        // A kill before the first saved purchase would leave 0, which the remainder check below
        // would let through.
        EXPECT_GT(spent, 0);
        EXPECT_EQ(spent % kPrice, 0);
        // The booster's keys are written together and deleted together.
        const bool lasts = kOnlineBoosterActive(stores).Exists();
        // Either state is right after a kill, so the keys are compared with each other and not
        // with a fixed value.
        EXPECT_EQ(kOnlineBoosterType(stores).Exists(), lasts);
        EXPECT_EQ(kOnlineBoosterTimer(stores).Exists(), lasts);
        EXPECT_EQ(kOnlineBoosterRemaining(stores).Exists(), lasts);
        EXPECT_EQ(kOnlineBoosterStarted(stores).Exists(), lasts);
    }
}

}  // namespace
}  // namespace game
