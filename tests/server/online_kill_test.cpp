/*
 * Posts bouts and reward claims over HTTP to a server that a second thread keeps killing and
 * restarting, and checks that repeated posts count once. `ServerKiller` and the test body share
 * one mutex, held over each kill and start and whenever a test reads the server's address while
 * the killer runs. The requests themselves go out without it, so a kill can strike at any point of
 * them. Both tests sign their players in before the killer starts and stop it before they read the
 * final profiles, so those posts are sent without retries.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <set>
#include <thread>

#include "engine/json/json.h"
#include "engine/net/http_client.h"
#include "server/online_ladders.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "support/killed_game.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using Steady = std::chrono::steady_clock;

/// Kills the server and starts it again, 2 to 25 ms apart at random, until stopped. `lock` is held over each restart.
class ServerKiller {
public:
    // The thread starts here and keeps references to `server` and `lock`, so both must outlive
    // this object. The tests declare it after them, which holds even when a failed ASSERT returns
    // early and the jthread's destructor stops and joins.
    ServerKiller(KillableServer& server, std::mutex& lock)
        : thread([&server, &lock, this](const std::stop_token& stop) {
              std::mt19937 draw(std::random_device{}());
              while (!stop.stop_requested()) {
                  // Sleeps without the lock, which leaves the test time to read the address. A
                  // stop is noticed only at the top of the loop, so the last pass still ends with
                  // a started server.
                  std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(2, 25)(draw)));
                  const std::lock_guard held(lock);
                  server.Kill();
                  server.Start();
                  ++kills;
              }
          }) {}

    int Kills() const { return kills; }
    // Must not be called with the lock held: the thread may be waiting for it, and the join would
    // never return.
    void Stop() {
        thread.request_stop();
        thread.join();
    }

private:
    std::atomic<int> kills = 0;
    // Declared after `kills`, so that the counter exists before the thread starts and until it has
    // been joined.
    std::jthread thread;
};

// A device sends each bout's result until the backend acknowledges it, as the game's kept posts do, while the server
// is killed again and again at random moments: every bout is counted, none twice.
TEST(OnlineKill, AResultThatIsSentUntilAcknowledgedCountsOnceThroughKillsOfTheServer) {
    constexpr int kBouts = 300;
    KillableServer server;
    engine::HttpClient client;
    const auto post = [&](std::string_view path, engine::Form form) {
        const auto call = client.Send({.url = server.address + std::string(path), .form = std::move(form)});
        client.WaitUntilIdle(Steady::now() + std::chrono::seconds(10));
        return call->Reply();
    };
    const engine::HttpReply signedUp = post(kOnlineLoginPath, {{kUserIdField, "kill-test"},
                                                               {kOnlineLoginIdField, "kill-test"},
                                                               {kOnlineLoginNameField, "Survivor"},
                                                               {kOnlineCountryField, "CORVANE"}});
    const engine::Json profile = *engine::ParseJson(signedUp.body);
    const std::string id = std::to_string(profile["id"].get<int>());
    const std::string key = profile["api_key"];

    std::mutex serverLock;
    ServerKiller killer(server, serverLock);

    int wins = 0, kills = 0;
    for (int bout = 0; bout < kBouts; ++bout) {
        // Bouts 0, 3, 6 and so on are lost, which makes 100 losses and 200 wins out of 300.
        const bool won = bout % 3 != 0;
        wins += won;
        // Built once per bout and sent unchanged at each attempt, so that the same bout id marks a
        // repeat.
        const engine::Form result{{kOnlineUserIdField, id},
                                  {kOnlineKeyField, key},
                                  {"mp_fight_status", won ? "1" : "0"},
                                  {kGeneralValuesField, "{}"},
                                  {"mp_user_xp", "10"},
                                  {"division_step", "0"},
                                  {"mp_reputation", "3"},
                                  {"mp_ability_points", "2"},
                                  {kOnlineStageField, "0"},
                                  {kBoutIdField, fmt::format("bout-{}", bout)}};
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 200) << "the backend never took bout " << bout;
            std::string address;
            {
                const std::lock_guard lock(serverLock);
                // Read anew for each attempt, under the lock, because a restart may change it.
                address = server.address;
            }
            const auto call = client.Send({.url = address + std::string(kOnlineFightPath), .form = result});
            client.WaitUntilIdle(Steady::now() + std::chrono::seconds(10));
            // A kill after the server stored the result but before its reply arrived looks like
            // any other failure here, so the result is sent again. The totals at the end show
            // whether such a repeat was counted.
            if (call->Reply().Succeeded() && call->Reply().body == kSaved) break;
            // Counts the bouts whose first attempt failed, not the kills.
            kills += attempt == 0;
        }
    }
    killer.Stop();

    const std::lock_guard lock(serverLock);
    const engine::Json after =
        *engine::ParseJson(post(kOnlineProfilePath, {{kOnlineUserIdField, id}, {kOnlineKeyField, key}}).body);
    EXPECT_EQ(after["total_wins"], wins);
    EXPECT_EQ(after["total_lost"], kBouts - wins);
    // Experience is expected from the wins alone, at the stage table's figure rather than the
    // posted "mp_user_xp". Reputation grows by the posted 3 for wins and losses alike: 900 after
    // 300 bouts.
    EXPECT_EQ(after["total_xp"], wins * kOnlineStages[0].experience);
    EXPECT_EQ(after["reputation"], 3 * kBouts);
    fmt::print("{} of {} results met a killed server at first\n", kills, kBouts);
}

// Players win bouts, then the server's clock moves past the end of the day, the week and the month while the server is
// killed again and again. Each player asks for his won rewards, pays the ids he has not paid and acknowledges them, as
// the game does, until none is left: each ladder paid each place once, in points on the server and in Gold on the
// device.
TEST(OnlineKill, LaddersCloseAndPayOnceThroughKillsOfTheServer) {
    constexpr int kPlayers = 4;
    KillableServer server;
    engine::HttpClient client;
    std::mutex serverLock;
    const auto post = [&](std::string_view path, const engine::Form& form) {
        std::string address;
        {
            const std::lock_guard lock(serverLock);
            address = server.address;
        }
        const auto call = client.Send({.url = address + std::string(path), .form = form});
        client.WaitUntilIdle(Steady::now() + std::chrono::seconds(10));
        return call->Reply();
    };
    struct Player {
        engine::Form as;
        int pointsBefore = 0;
        int gold = 0;
        std::set<int> paid;
    };
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
        const std::string proof = fmt::format("ladder-{}", i);
        const engine::Json profile = *engine::ParseJson(post(kOnlineLoginPath, {{kUserIdField, proof},
                                                                                {kOnlineLoginIdField, proof},
                                                                                {kOnlineLoginNameField, proof},
                                                                                {kOnlineCountryField, "CORVANE"}})
                                                            .body);
        Player player{{{kOnlineUserIdField, std::to_string(profile["id"].get<int>())},
                       {kOnlineKeyField, profile["api_key"].get<std::string>()}}};
        // Player 0 wins most, and so on down.
        for (int bout = 0; bout < kPlayers - i; ++bout) {
            // Wins of 4, 3, 2 and 1 leave no ties, so player i takes place i, and the final check
            // uses i for both.
            engine::Form result = player.as;
            result.insert(result.end(), {{"mp_fight_status", "1"},
                                         {kGeneralValuesField, "{}"},
                                         {"mp_user_xp", "10"},
                                         {"division_step", "0"},
                                         {"mp_reputation", "0"},
                                         {"mp_ability_points", "2"},
                                         {kOnlineStageField, "0"},
                                         {kBoutIdField, fmt::format("{}-{}", i, bout)}});
            ASSERT_EQ(post(kOnlineFightPath, result).body, kSaved);
        }
        // Read after the bouts and before the clock moves, so that it holds the bouts' points and
        // none of the ladders'.
        player.pointsBefore = engine::ParseJson(post(kOnlineProfilePath, player.as).body).value()["mp_ability_points"];
        players.push_back(std::move(player));
    }

    {
        const std::lock_guard lock(serverLock);
        server.Kill();
        // Set between the kill and the start, so that the new server begins with it. Forty days,
        // in seconds, outlast the longest month, so the day, week and month of the bouts are all
        // over.
        server.clockAhead = 40 * 86'400;
        server.Start();
    }
    ServerKiller killer(server, serverLock);
    // Until the server has been killed often, the players keep asking: nothing new may turn up.
    for (int round = 0; round == 0 || killer.Kills() < 30; ++round)
        for (Player& player : players)
            for (int attempt = 0;; ++attempt) {
                ASSERT_LT(attempt, 2000) << "the won rewards never ran out";
                const engine::HttpReply reply = post(kOnlineWonRewardsPath, player.as);
                // A failed request uses up an attempt and is made again; only `kOnlineNothingWon`
                // ends the asking.
                if (!reply.Succeeded()) continue;
                if (reply.body == kOnlineNothingWon) break;
                const engine::Json list = engine::ParseJson(reply.body).value_or(engine::Json::array());
                for (const engine::Json& won : list) {
                    const int id = won["reward_won_id"];
                    // A reward whose acknowledgement was lost can be listed again. `insert`
                    // reports true just for the first sight of an id, so its gold is added once
                    // however often it returns.
                    if (player.paid.insert(id).second) player.gold += won["gold"].get<int>();
                    engine::Form ack = player.as;
                    ack.push_back({"reward_won_id", std::to_string(id)});
                    // The reply is not looked at: if the post was lost, the reward turns up in a
                    // later list and is acknowledged then.
                    post(kOnlineWonRewardAckPath, ack);
                }
            }
    killer.Stop();
    fmt::print("{} kills of the server while the ladders closed and paid\n", killer.Kills());

    for (int i = 0; i < kPlayers; ++i) {
        int gold = 0, points = 0;
        for (const Ladder& ladder : kLadders) {
            gold += ladder.places[static_cast<std::size_t>(i)].gold;
            points += ladder.places[static_cast<std::size_t>(i)].abilityPoints;
        }
        // One id per ladder: a place paid twice under two ids would show here and in the gold.
        EXPECT_EQ(players[i].paid.size(), kLadders.size()) << "player " << i;
        EXPECT_EQ(players[i].gold, gold) << "player " << i;
        EXPECT_EQ(engine::ParseJson(post(kOnlineProfilePath, players[i].as).body).value()["mp_ability_points"],
                  players[i].pointsBefore + points)
            << "player " << i;
    }
}

}  // namespace
}  // namespace server
