/*
 * Measures the throughput of the server program under 64 parallel clients, each uploading a record
 * and reading it back. The server runs as a separate process; the test counts wrong answers and
 * divides the number of requests by the elapsed time.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/net/http_client.h"
#include "server/protocol.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace server {
namespace {

// A measurement rather than a check of behaviour, so it runs only when asked for; docs/backend.md says how.
TEST(BackendLoad, DISABLED_SixtyFourClientsGetAThousandRequestsASecond) {
    using Steady = std::chrono::steady_clock;
    // 64 clients times 150 rounds times two requests make 19,200 requests, so the required rate
    // allows them 19.2 seconds.
    constexpr int kClients = 64;
    constexpr int kRounds = 150;
    const TempDir data;
    // Port 0 lets the system pick a free port. The program prints its address in its first line,
    // from which it is cut below.
    const Process program("ringcraft-server", {"--listen", "127.0.0.1:0", "--data", data.Path()});
    const std::string greeting = program.ReadLine();
    const std::string address = greeting.substr(greeting.find("http"));

    // Atomic because the client threads all add to it.
    std::atomic<int> errors = 0;
    const auto play = [&](int player) {
        // Each thread has its own client and sends its own player number, so no two threads write
        // the same record.
        engine::HttpClient client;
        const auto post = [&](std::string_view path, engine::Form form) {
            form.push_back({kUserIdField, std::to_string(player)});
            const auto call = client.Send({.url = address + std::string(path), .form = std::move(form)});
            client.WaitUntilIdle(Steady::now() + std::chrono::minutes(1));
            return call->Reply().body;
        };
        for (int round = 0; round < kRounds; ++round) {
            // The round number makes each record differ from the last, so a download that still
            // returns the previous round counts as an error.
            const std::string record = fmt::format(R"({{"round":{},"filler":"{}"}})", round, std::string(2000, 'x'));
            errors += post(kFighters.uploadPath, {{"fighter_data", record}}) != kSaved;
            errors += post(kFighters.downloadPath, {}).find(record) == std::string::npos;
        }
    };

    const Steady::time_point start = Steady::now();
    std::vector<std::jthread> clients;
    for (int player = 0; player < kClients; ++player) clients.emplace_back(play, player);
    // Destroying the jthreads joins them. This has to happen before the clock is read, or the rate
    // would count requests that are still running.
    clients.clear();
    const double rate = 2 * kClients * kRounds / std::chrono::duration<double>(Steady::now() - start).count();
    fmt::print("{:.0f} requests a second, {} errors\n", rate, errors.load());
    EXPECT_EQ(errors, 0);
    EXPECT_GE(rate, 1000.0);
}

}  // namespace
}  // namespace server
