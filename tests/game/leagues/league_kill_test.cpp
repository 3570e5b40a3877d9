#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/cup_rules.h"
#include "game/leagues/league_rules.h"
#include "game/results/result_records.h"
#include "support/killed_game.h"
#include "support/new_player.h"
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
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("set obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
                                                            "set obscured Gold 0\n"
                                                            "set saves My_LW_Fighter.txt?tag=Health 90000\n"
                                                            "wait 0.5")));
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

// The player's first group bout of a cup is counted as the fight counts it; then the cup screen is opened again and
// again, and the game killed at any moment: the matchday's other bouts are all played or none.
TEST(CupKill, AGameKilledWhileAMatchdayIsPlayedKeepsItWholeOrNotBegun) {
    constexpr int kContestants = 12;
    for (const int killAfterMs : {150, 400, 2000}) {
        const TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        const std::string openCup =
            "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset obscured Current_Cup \"Hillside Cup\"\n"
            "load Cup\nwait 0.3";
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu(openCup)));
        {
            engine::Storage stores(profile.Path());
            RecordResult(stores, GameMode::Cup, true);
            ASSERT_TRUE(stores.Flush());
        }
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("until scene MainMenu 60\n" + openCup));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            while (game.Ask("load Cup\nwait 0.2")) {
            }
            EXPECT_TRUE(game.Killed());
        }

        engine::Storage stores(profile.Path());
        const engine::SaveFile cup = CupFiles(stores).GroupFile();
        ASSERT_EQ(cup.Get<int>("CupStage"), 1);
        int bouts = 0;
        bool player = false;
        for (int group = 0; group < GroupCount(kContestants); ++group)
            for (int slot = 0; slot < GroupSize(kContestants); ++slot) {
                const auto count = [&](const char* column) {
                    return cup.Get<int>(fmt::format("Group{}_Opponent_{}{}", GroupLetter(group), column, slot));
                };
                bouts += count("Wins") + count("Defeats");
                player = player || cup.Get<std::string>(fmt::format("Group{}_Opponent{}", GroupLetter(group), slot)) ==
                                       "My_LW_Fighter";
            }
        EXPECT_TRUE(player);
        // The player's bout alone, or the whole matchday: six bouts of two fighters each.
        EXPECT_TRUE(bouts == 2 || bouts == 12) << "killed after " << killAfterMs << " ms: " << bouts;
    }
}

}  // namespace
}  // namespace game
