/*
 * The game runs as a separate process that is killed at three moments while it watches boost ads
 * in a loop. After each kill the balance is read from the profile on disk, and a last undisturbed
 * start must leave it as it was.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Storage;

TEST(AdGrantKilled, BoostsForAdsArePaidWholeAndNeverTwiceWhereverTheGameStops) {
    const TempDir profile;
    const std::vector<std::string> flags = OfflineGame(profile.Path());
    ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("set obscured Boosts 0\nwait 0.1")));
    // Opens the store anew on each call, so it sees what the stopped process left on disk.
    const auto boosts = [&] {
        Storage stores(profile.Path());
        return Wallet(stores).Balance(Currency::Boosts);
    };
    int before = 0;
    for (const int killAfterMs : {900, 1700, 2600}) {
        SCOPED_TRACE(killAfterMs);
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("until scene MainMenu 60\nwait 0.3"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Watches ad after ad until the kill makes Ask fail, which ends the loop.
            while (
                game.Ask("call Ads:AdCommands.ShowRewardAd Boost\nuntil text \"Reward earned!\" 10\n"
                         "tap CloseButton\nwait 0.1")) {
            }
            ASSERT_TRUE(game.Killed());
        }
        const int after = boosts();
        EXPECT_GE(after, before);
        // One ad pays five boosts, so a remainder would mean a reward written in part.
        EXPECT_EQ(after % 5, 0);
        before = after;
    }
    EXPECT_GT(before, 0);
    // A grant under way when the game stopped is not paid again by the next start.
    {
        KilledGame game(flags);
        ASSERT_TRUE(game.Ask("until scene MainMenu 60\nwait 1"));
        game.Ask("quit");
    }
    EXPECT_EQ(boosts(), before);
}

}  // namespace
}  // namespace game
