#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/json/json.h"
#include "engine/net/http_client.h"
#include "online_endpoints.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/scratch_postgres.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kClients = 64;
constexpr int kRounds = 60;

struct Figures {
    double rate = 0;
    int errors = 0;
};

/// Each client signs up, then plays rounds of a profile sync, a bout's result and a division report.
Figures OnlineRounds(const std::string& address) {
    std::atomic<int> errors = 0;
    std::atomic<long> requests = 0;
    std::vector<std::pair<std::string, std::string>> accounts(kClients);
    const auto post = [&](engine::HttpClient& client, std::string_view path, engine::Form form) {
        const auto call = client.Send({.url = address + std::string(path), .form = std::move(form)});
        client.WaitUntilIdle(Steady::now() + std::chrono::minutes(1));
        ++requests;
        return call->Reply();
    };
    {
        engine::HttpClient client;
        for (int player = 0; player < kClients; ++player) {
            const std::string proof = fmt::format("load-player-{}", player);
            const engine::HttpReply reply = post(client, kOnlineLoginPath,
                                                 {{kUserIdField, proof},
                                                  {kOnlineLoginIdField, proof},
                                                  {kOnlineLoginNameField, fmt::format("Loader{}", player)},
                                                  {kOnlineCountryField, "CORVANE"}});
            const std::optional<engine::Json> profile = engine::ParseJson(reply.body);
            if (!profile) throw std::runtime_error("sign-up failed: " + reply.body);
            accounts[player] = {std::to_string((*profile)["id"].get<int>()), (*profile)["api_key"]};
        }
    }
    requests = 0;
    const auto play = [&](int player) {
        engine::HttpClient client;
        const auto& [id, key] = accounts[player];
        for (int round = 0; round < kRounds; ++round) {
            errors += !post(client, kOnlineProfilePath, {{kOnlineUserIdField, id}, {kOnlineKeyField, key}}).Succeeded();
            errors += post(client, kOnlineFightPath,
                           Joined({{kOnlineUserIdField, id}, {kOnlineKeyField, key}},
                                  OnlineBoutResult(round % 3 != 0, "0", fmt::format("bout-{}", round))))
                          .body != kSaved;
            errors +=
                post(client, kOnlineDivisionChangePath,
                     {{kOnlineUserIdField, id}, {kOnlineKeyField, key}, {"promote", "0"}, {"division_index", "0"}})
                    .body != kSaved;
        }
    };
    const Steady::time_point start = Steady::now();
    std::vector<std::jthread> clients;
    for (int player = 0; player < kClients; ++player) clients.emplace_back(play, player);
    clients.clear();
    return {requests / std::chrono::duration<double>(Steady::now() - start).count(), errors.load()};
}

/// The same number of posts to a server of the same HTTP library, set up alike, that answers each with a constant
/// text.
double BareRate() {
    httplib::Server bare;
    // A thread for every client and one request a connection: with no more threads than cores, as the backend's
    // server starts them, it answers fewer.
    bare.new_task_queue = [] { return new httplib::ThreadPool(kClients); };
    bare.set_keep_alive_max_count(1);
    socket_t socket = INVALID_SOCKET;
    bare.set_socket_options([&](socket_t created) { socket = created; });
    bare.Post(".*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Saved", "text/plain");
    });
    const int port = bare.bind_to_any_port("127.0.0.1");
    listen(socket, 1024);
    std::jthread listening([&] { bare.listen_after_bind(); });
    while (!bare.is_running()) std::this_thread::yield();
    const std::string address = fmt::format("http://127.0.0.1:{}", port);
    std::atomic<long> requests = 0;
    const auto play = [&] {
        engine::HttpClient client;
        for (int i = 0; i < 3 * kRounds; ++i) {
            client.Send({.url = address + "/x", .form = engine::Form{{"a", "b"}}});
            client.WaitUntilIdle(Steady::now() + std::chrono::minutes(1));
            ++requests;
        }
    };
    const Steady::time_point start = Steady::now();
    {
        std::vector<std::jthread> clients;
        for (int player = 0; player < kClients; ++player) clients.emplace_back(play);
    }
    const double rate = requests / std::chrono::duration<double>(Steady::now() - start).count();
    bare.stop();
    return rate;
}

/// In this process, as the bare server is, so that both share the machine with the clients alike.
Figures OnServer(const std::string& database) {
    const TempDir data;
    const Server backend({.data = data.Path(), .database = database});
    return OnlineRounds(backend.Address());
}

// A measurement rather than a check of behaviour, so it runs only when asked for; docs/backend.md says how.
TEST(OnlineLoad, DISABLED_SixtyFourClientsPlayTheOnlineRoundAtHalfTheRateOfABareServer) {
    const bool withPostgres = ScratchPostgres::ServerAddress().has_value();
    // Taken in turns, twice, and the better of each kept: other work on the machine comes and goes.
    double bare = 0;
    Figures sqlite, postgres;
    for (int turn = 0; turn < 2; ++turn) {
        bare = std::max(bare, BareRate());
        const Figures onSqlite = OnServer("");
        sqlite = {std::max(sqlite.rate, onSqlite.rate), sqlite.errors + onSqlite.errors};
        Figures onPostgres;
        if (withPostgres) {
            // Each turn on an empty database, as SQLite's is: on the last turn's, every bout would be a repeat,
            // which writes nothing.
            const ScratchPostgres database;
            onPostgres = OnServer(database.Address());
            postgres = {std::max(postgres.rate, onPostgres.rate), postgres.errors + onPostgres.errors};
        }
        fmt::print("turn {}: SQLite {:.0f}, PostgreSQL {:.0f} requests a second\n", turn + 1, onSqlite.rate,
                   onPostgres.rate);
    }
    fmt::print("bare server: {:.0f} requests a second\n", bare);
    fmt::print("SQLite: {:.0f} requests a second, {} errors\n", sqlite.rate, sqlite.errors);
    EXPECT_EQ(sqlite.errors, 0);
    EXPECT_GE(sqlite.rate, bare / 2);
    if (!withPostgres) GTEST_SKIP() << "RINGCRAFT_TEST_POSTGRES names no server";
    fmt::print("PostgreSQL: {:.0f} requests a second, {} errors\n", postgres.rate, postgres.errors);
    EXPECT_EQ(postgres.errors, 0);
    EXPECT_GE(postgres.rate, bare / 2);
}

}  // namespace
}  // namespace server
