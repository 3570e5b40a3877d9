#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/storage/storage.h"
#include "engine/url/form.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/online_outbox.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Storage;

/// The largest online-points total that a kept upload reports.
int LastKeptTotal(Storage& stores) {
    int total = -1;
    const engine::SaveFile outbox = stores.Saves().File(kOnlineOutboxFile);
    for (const std::string& tag : outbox.Tags()) {
        const std::string post = outbox.Get<std::string>(tag);
        const std::optional<engine::Form> form = engine::DecodeForm(post.substr(post.find('\n') + 1), 32);
        if (!form) continue;
        for (const auto& [name, value] : *form)
            if (name == "mp_ability_points") total = std::max(total, std::stoi(value));
    }
    return total;
}

TEST(OnlinePointsKilled, EveryPaidPurchaseIsKeptForTheBackendWhereverTheGameStops) {
    constexpr int kGold = 10000000;
    for (const int killAfterMs : {600, 1400}) {
        SCOPED_TRACE(killAfterMs);
        const TempDir profile;
        // No backend answers: every purchase waits in the outbox, as it would while the connection is down.
        const std::vector<std::string> flags = OfflineGame(profile.Path());
        ASSERT_TRUE(SetUpProfile(
            flags, FirstStartToTheMenu(fmt::format(
                       "set obscured Gold {}\nset obscured MultiplayerAbillityPoints 0\nset obscured !MP_USERID 7\n"
                       "set obscured !MP_KEY \"k\"\nwait 0.1",
                       kGold))));
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("until scene MainMenu 60\nload MovesMultiplayer\nwait 0.5"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            while (game.Ask("tap BuyPointsButton\nwait 0.05")) {
            }
            ASSERT_TRUE(game.Killed());
        }
        Storage stores(profile.Path());
        const int gold = Wallet(stores).Balance(Currency::Gold);
        const int points = Wallet(stores).Balance(Currency::MultiplayerAbillityPoints);
        EXPECT_GT(points, 0);
        // Each purchase took its Gold and gave its points together, and the backend will hear of the last total.
        EXPECT_EQ(kGold - gold, points / 100 * 2000);
        EXPECT_EQ(points % 100, 0);
        EXPECT_EQ(LastKeptTotal(stores), points);
    }
}

}  // namespace
}  // namespace game
