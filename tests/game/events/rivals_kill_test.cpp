#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "game/events/rivals_records.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr int kGold = 1000;
constexpr int kBasePrice = 25;

/// Whatever the moment of the kill between a retry's payment and its bout, the retry is paid and owed, or neither;
/// and an owed retry is fought, not bought again.
TEST(RivalsRetryKill, AGameKilledAfterPayingForARetryStillOwesItOnceAndOnlyOnce) {
    int paidRuns = 0;
    for (const int killAfterMs : {200, 700, 1500}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), killAfterMs);
        ASSERT_TRUE(SetUpProfile(
            flags, FirstStartToTheMenu(fmt::format("set obscured Gold {}\nset obscured Rivals_Status_0 \"LOST\"\n"
                                                   "set obscured Rivals_Status_0_Rebuys 1\nwait 0.1",
                                                   kGold))));
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("load Rivals\nwait 0.3"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // The retry is paid, its bout loads, and the screen is visited again and asked to sell it again.
            while (game.Ask(
                "call RivalsSystem.RebuyFunction 0\ncall RivalsSystem.PayRebuy\nwait 0.3\nload Rivals\nwait 0.2")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        bool paid = false;
        {
            engine::Storage stores(profile.Path());
            const int gold = Wallet(stores).Balance(Currency::Gold);
            const int rebuys = kRivalsRebuys(stores, 0).Get();
            const bool owed = kRivalsRetryOwed(stores, 0).Get() == 1;
            paid = gold == kGold - kBasePrice && rebuys == 2 && owed;
            const bool unpaid = gold == kGold && rebuys == 1 && !owed;
            EXPECT_TRUE(paid || unpaid) << "killed after " << killAfterMs << " ms: Gold " << gold << ", " << rebuys
                                        << " retries, owed " << owed;
        }
        paidRuns += paid;
        if (!paid) continue;

        // Back in the game, the owed bout is fought from its fight button at no further cost.
        TestGame again([&](engine::WorldConfig& config) { config.profileDir = profile.Path(); });
        again.Load("Rivals");
        again.Wait(0.3f);
        EXPECT_TRUE(again.Find("FightButton0").Active());
        EXPECT_FALSE(again.Find("RetryButton0").Active());
        again.Do("tap FightButton0\nuntil scene \"Press RIVALS\" 5");
        EXPECT_EQ(Wallet(again.Service<engine::Storage>()).Balance(Currency::Gold), kGold - kBasePrice);
    }
    EXPECT_GT(paidRuns, 0) << "no kill fell after a payment had reached the disk";
}

/// The first retry is bought by an ad: wherever the game stops, the ad's retry is owed once or not at all, and a second
/// ad for the same bout owes nothing more.
TEST(RivalsRetryKill, ARetryByAdIsOwedOnceWhereverTheGameStops) {
    const testing_support::TempDir profile;
    const std::vector<std::string> flags = OfflineGame(profile.Path(), 1);
    ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("set obscured Rivals_Status_0 \"LOST\"\nwait 0.1")));
    bool owedOnce = false;
    for (const int killAfterMs : {400, 1200, 2400}) {
        SCOPED_TRACE(killAfterMs);
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("until scene MainMenu 60\nload Rivals\nwait 0.3"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // The ad is watched to its end, its bout's press conference loads, and the screen is visited again.
            while (
                game.Ask("call RivalsSystem.RebuyFunction 0\ncall RivalsSystem.WatchAdFoRebuy\n"
                         "until text \"Reward earned!\" 10\ntap CloseButton\nwait 0.5\nload Rivals\nwait 0.2")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        engine::Storage stores(profile.Path());
        const int rebuys = kRivalsRebuys(stores, 0).Get();
        const bool owed = kRivalsRetryOwed(stores, 0).Get() == 1;
        EXPECT_EQ(rebuys, owed ? 1 : 0) << "owed " << owed;
        owedOnce = owedOnce || owed;
    }
    EXPECT_TRUE(owedOnce) << "no kill fell after an ad's retry had reached the disk";
}

}  // namespace
}  // namespace game
