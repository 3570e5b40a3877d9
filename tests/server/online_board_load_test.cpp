/*
 * Times the online boards with ten thousand players on SQLite and, where a server is configured,
 * on PostgreSQL. TimeBoards starts a server, fills its database through a second store object and
 * then requests each board as one of the inserted players. The test prints the median and slowest
 * times for each board and puts a limit on the median.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "server/online_accounts.h"
#include "server/online_ladders.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/live_backend.h"
#include "support/scratch_postgres.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using Steady = std::chrono::steady_clock;

// Account 5,000, the middle one, later does the asking.
constexpr int kPlayers = 10'000;
constexpr int kAsks = 20;

// Both values are in milliseconds.
struct Timing {
    double median = 0;
    double slowest = 0;
};

/// Fills the server's database with players who all have experience on every board, then times each board's answer
/// over loopback, a new connection for every request.
std::map<std::string, Timing> TimeBoards(const std::string& database) {
    TempDir data;
    // An empty database address selects SQLite in the data folder. The store opened next uses the
    // same address and folder, so the rows it writes are the ones the server reads.
    const Server backend({.data = data.Path(), .database = database});
    std::unique_ptr<OnlineStore> store = OpenOnlineStore(database, data.Path());
    // Keys are derived from this secret, so the test needs the server's own one to make a key that
    // the server accepts. The file is read after the server has started.
    std::ifstream secretFile(data.Path() / "online-key-secret", std::ios::binary);
    const OnlineContext context{*store, std::string((std::istreambuf_iterator<char>(secretFile)), {})};
    const std::int64_t now = NowOf(context);
    {
        // One write transaction holds all the rows. The block ends it before the timing starts.
        const std::unique_ptr<OnlineTransaction> transaction = store->Begin(OnlineStore::Access::Write);
        for (int i = 0; i < kPlayers; ++i) {
            // 7919 shares no factor with 50,000, so the 10,000 values are all different and do not
            // follow the order of insertion: 0, 7919, 15838 and so on, wrapping at 50,000.
            const std::int64_t experience = (i * 7919) % 50'000;
            transaction->Run(
                "INSERT INTO online_accounts (login_digest, key_salt, username, country, total_xp, total_wins,"
                " total_lost) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {fmt::format("digest{}", i), fmt::format("salt{}", i), fmt::format("player{}", i),
                 fmt::format("Country{}", i % 200), experience, std::int64_t{i % 40}, std::int64_t{i % 13}});
            // Relies on an empty database numbering its accounts from 1, in the order of
            // insertion.
            const std::int64_t id = i + 1;
            transaction->Run("INSERT INTO online_powers (account, power) VALUES (?, ?)", {id, std::int64_t{i % 900}});
            // The added 1 keeps the experience above zero, so that even the first player, with 0
            // in total, counts on the ladders.
            CountLadderExperience(*transaction, id, experience % 5000 + 1, now);
        }
        transaction->Commit();
    }
    // As the database's own upkeep would after a load of rows, so that its plans know the tables' sizes.
    if (store->Kind() == "postgresql") store->Declare("ANALYZE");
    // Account ids start at 1 but the salts at 0, so account 5000 has "salt4999". A mismatch here
    // would make the key wrong.
    const std::string key = KeyOf(context, kPlayers / 2, fmt::format("salt{}", kPlayers / 2 - 1));
    const engine::Form as{{kOnlineUserIdField, std::to_string(kPlayers / 2)}, {kOnlineKeyField, key}};
    std::map<std::string, Timing> timings;
    for (const std::string board : {"d", "w", "m", "a", "countries"}) {
        std::vector<double> milliseconds;
        for (int i = 0; i < kAsks; ++i) {
            engine::Form form = as;
            // The country board has a path of its own and takes no ladder field.
            if (board != "countries") form.push_back({"mp_ladder", board});
            const auto start = Steady::now();
            const engine::HttpReply reply =
                PostTo(backend.Address(), board == "countries" ? kCountryBoardPath : kBoardPath, form);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
            EXPECT_EQ(reply.status, 200) << board << ": " << reply.body;
        }
        std::ranges::sort(milliseconds);
        // With 20 sorted times this takes the eleventh, the upper of the two middle ones.
        timings[board] = {milliseconds[milliseconds.size() / 2], milliseconds.back()};
    }
    return timings;
}

// The sanitised build answers several times slower: there the boards' answers are checked, not their times.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kTimed = false;
#else
constexpr bool kTimed = true;
#endif

TEST(OnlineBoardLoad, ABoardOfTenThousandPlayersAnswersWithinFiftyMilliseconds) {
    std::vector<std::pair<std::string, std::string>> databases{{"SQLite", ""}};
    // Declared outside the if so that the scratch database lives until the timing is done; its
    // address is only a string in the list.
    std::optional<ScratchPostgres> postgres;
    if (ScratchPostgres::ServerAddress()) {
        postgres.emplace();
        databases.emplace_back("PostgreSQL", postgres->Address());
    }
    for (const auto& [name, database] : databases)
        for (const auto& [board, timing] : TimeBoards(database)) {
            fmt::print("{} board {}: median {:.1f} ms, slowest {:.1f} ms\n", name, board, timing.median,
                       timing.slowest);
            // The requests and their status checks have already run inside TimeBoards, so a
            // sanitised build skips nothing but this limit.
            if (kTimed) {
                EXPECT_LT(timing.median, 50.0) << name << " board " << board;
            }
        }
}

}  // namespace
}  // namespace server
