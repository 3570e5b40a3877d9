#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "engine/json/json.h"
#include "engine/net/http_client.h"
#include "server/online_tables.h"
#include "server/protocol.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using Steady = std::chrono::steady_clock;

/// A ringcraft-server that can be killed and started again on the same port and data.
class KillableServer {
public:
    KillableServer() { Start(); }

    void Start() {
        process.emplace("ringcraft-server",
                        std::vector<std::string>{"--listen", fmt::format("127.0.0.1:{}", port), "--data", data.Path()});
        const std::string greeting = process->ReadLine();
        address = greeting.substr(greeting.find("http"));
        port = std::stoi(address.substr(address.rfind(':') + 1));
    }
    void Kill() { process.reset(); }

    std::string address;

private:
    TempDir data;
    int port = 0;
    std::optional<Process> process;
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

    std::atomic<bool> done = false;
    std::mutex serverLock;
    std::jthread killer([&] {
        std::mt19937 draw(std::random_device{}());
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(2, 25)(draw)));
            const std::lock_guard lock(serverLock);
            server.Kill();
            server.Start();
        }
    });

    int wins = 0, kills = 0;
    for (int bout = 0; bout < kBouts; ++bout) {
        const bool won = bout % 3 != 0;
        wins += won;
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
                address = server.address;
            }
            const auto call = client.Send({.url = address + std::string(kOnlineFightPath), .form = result});
            client.WaitUntilIdle(Steady::now() + std::chrono::seconds(10));
            if (call->Reply().Succeeded() && call->Reply().body == kSaved) break;
            kills += attempt == 0;
        }
    }
    done = true;
    killer.join();

    const std::lock_guard lock(serverLock);
    const engine::Json after =
        *engine::ParseJson(post(kOnlineProfilePath, {{kOnlineUserIdField, id}, {kOnlineKeyField, key}}).body);
    EXPECT_EQ(after["total_wins"], wins);
    EXPECT_EQ(after["total_lost"], kBouts - wins);
    EXPECT_EQ(after["total_xp"], wins * kOnlineStages[0].experience);
    EXPECT_EQ(after["reputation"], 3 * kBouts);
    fmt::print("{} of {} results met a killed server at first\n", kills, kBouts);
}

}  // namespace
}  // namespace server
