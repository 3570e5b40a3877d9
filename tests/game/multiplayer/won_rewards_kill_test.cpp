// The hub pays the ladders' won rewards with the game killed around the payment: each reward's Gold and Cash reach the
// wallet once, however the kills fall.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/club_replies.h"
#include "server/online_ladders.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/killed_game.h"
#include "support/live_backend.h"
#include "support/new_player.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Form;

struct Account {
    std::string id;
    std::string key;
};

//// An account that fought once, so that it has a place on every ladder when they close.
Account FighterOnTheLadders(const std::string& address, const std::string& name) {
    const engine::Json profile = *engine::ParseJson(PostTo(address, server::kOnlineLoginPath,
                                                           Form{{server::kUserIdField, "proof-" + name},
                                                                {server::kOnlineLoginIdField, "proof-" + name},
                                                                {server::kOnlineLoginNameField, name},
                                                                {server::kOnlineCountryField, "CORVANE"}})
                                                        .body);
    const Account account{std::to_string(profile["id"].get<int>()), profile["api_key"].get<std::string>()};
    PostWonBout(address, account.id, account.key, 10, "won-" + name);
    return account;
}

TEST(WonRewardsKilled, EachRewardIsPaidOnceWhereverTheGameStops) {
    constexpr int kGold = 1000;
    const std::vector<int> killsAfterMs{0, 10, 20, 30, 45, 60, 100, 400};
    TempDir data;
    std::optional<server::Server> backend{server::ServerOptions{.data = data.Path()}};
    const std::string address = backend->Address();
    std::vector<Account> accounts;
    for (std::size_t round = 0; round < killsAfterMs.size(); ++round)
        accounts.push_back(FighterOnTheLadders(address, fmt::format("Fighter{}", round)));
    // Forty days on, every ladder has closed with each of them placed.
    backend.reset();
    backend.emplace(server::ServerOptions{
        .port = std::stoi(address.substr(address.rfind(':') + 1)), .data = data.Path(), .clockAhead = 40 * 86'400});

    for (std::size_t round = 0; round < killsAfterMs.size(); ++round) {
        SCOPED_TRACE(fmt::format("killed {} ms into the hub", killsAfterMs[round]));
        const Account& account = accounts[round];
        const Form identity{{server::kOnlineUserIdField, account.id}, {server::kOnlineKeyField, account.key}};
        // The backend tells the same rewards until they are acknowledged: what the game should pay.
        const std::vector<WonReward> won =
            ReadWonRewards(PostTo(address, server::kOnlineWonRewardsPath, identity).body);
        ASSERT_EQ(won.size(), server::kLadders.size());
        int ladderGold = 0, ladderCash = 0;
        for (const WonReward& reward : won) {
            ladderGold += reward.gold;
            ladderCash += reward.cash;
        }
        const TempDir profile;
        const std::vector<std::string> flags{"--headless",   "--backend", address, "--profile",
                                             profile.Path(), "--script",  "-"};
        // The player brings his account, and took the first division's welcome at sign-up.
        ASSERT_TRUE(SetUpProfile(
            OfflineGame(profile.Path()),
            FirstStartToTheMenu(fmt::format(
                "set obscured Gold {}\nset obscured Silver 0\nset obscured !MP_USERID {}\nset obscured !MP_KEY \"{}\"\n"
                "set obscured !MP_USERNAME \"Fighter\"\nset obscured !MP_LoggedIn 1\n"
                "set obscured Multiplayer_DivisionPromotion_{}_Claimed \"CLAIMED\"\nwait 0.1",
                kGold, account.id, account.key, server::kOnlineDivisions[0].name))));
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("wait 0.5\nload Multiplayer"));
            game.KillAfter(std::chrono::milliseconds(killsAfterMs[round]));
            while (game.Ask("wait 0.05")) {
            }
            ASSERT_TRUE(game.Killed());
        }
        {
            engine::Storage stores(profile.Path());
            const int gold = Wallet(stores).Balance(Currency::Gold);
            EXPECT_TRUE(gold == kGold || gold == kGold + ladderGold) << "Gold " << gold << ": a reward in part";
        }
        // The next visit pays what the kill left unpaid, and nothing twice.
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("wait 0.5\nload Multiplayer\nwait 1"));
            // The acknowledgements go one after the other, on the real clock of the replies.
            game.PlayUntil([&] {
                return PostTo(address, server::kOnlineWonRewardsPath, identity).body == server::kOnlineNothingWon;
            });
            game.Ask("quit");
        }
        engine::Storage stores(profile.Path());
        EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), kGold + ladderGold);
        EXPECT_EQ(Wallet(stores).Balance(Currency::Silver), ladderCash);
        EXPECT_EQ(PostTo(address, server::kOnlineWonRewardsPath, identity).body, server::kOnlineNothingWon)
            << "every reward was acknowledged";
    }
}

}  // namespace
}  // namespace game
