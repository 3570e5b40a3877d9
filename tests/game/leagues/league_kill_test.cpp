#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/league_rules.h"
#include "support/killed_game.h"
#include "support/temp_dir.h"

namespace game {
namespace {

// A season is skipped through by the debug skip, which has each visit simulate the round that it finishes, the
// player's bout too; the game is killed at any moment of it. Every round is then whole or not begun, and the season's
// reward is in the wallet exactly when the season's mark says it was paid.
// The menu sets its own game mode as it starts.
constexpr const char* kOpenLeague =
    "until scene MainMenu 60\nset saves Current_GameMode.txt?tag=Name \"StandardLeague\"\nload League\nwait 0.3";

TEST(LeagueKill, AGameKilledWhileRoundsAreSimulatedAndPaidKeepsEachRoundAndTheRewardWhole) {
    for (const int killAfterMs : {200, 350, 500, 900, 3000}) {
        const TempDir profile;
        const std::vector<std::string> flags{"--headless",   "--backend", "off", "--profile",
                                             profile.Path(), "--script",  "-"};
        {
            KilledGame settingUp(flags);
            ASSERT_TRUE(
                settingUp.Ask("until scene MainMenu 60\n"
                              "set obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
                              "set obscured Gold 0\n"
                              "set saves My_LW_Fighter.txt?tag=Health 90000\n"
                              "wait 0.5"));
            settingUp.Ask("quit");
        }
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask(kOpenLeague));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            while (game.Ask("call League.DebugSkipStage\nwait 0.05\nload League\nwait 6")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        {
            KilledGame after(flags);
            ASSERT_TRUE(after.Ask(kOpenLeague));
            after.Ask("quit");
        }

        engine::Storage stores(profile.Path());
        const LeagueFiles files = *LeagueFiles::Of(stores, GameMode::StandardLeague);
        const int stage = files.Stage().Get();
        for (int row = 0; row < kSeasonFighters; ++row)
            EXPECT_EQ(files.BoutsOf(row), stage) << "killed after " << killAfterMs << " ms, row " << row;
        const int gold = Wallet(stores).Balance(Currency::Gold);
        EXPECT_EQ(gold > 0, files.RewardPaid().Get() == 1) << "killed after " << killAfterMs << " ms";
        if (stage == kSeasonRounds) {
            EXPECT_EQ(files.RewardPaid().Get(), 1) << "killed after " << killAfterMs << " ms";
        }
    }
}

}  // namespace
}  // namespace game
