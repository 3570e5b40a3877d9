// Bouts played by the bot, a quick fight off line and an online bout against a real server, and the game killed at a
// moment between the disk's storing of the verdict's frame and the end of the board. The verdict settles the bout, so
// the save holds its whole result once; and the server counts the online bout once the hub has sent what the save kept.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/storage/storage.h"
#include "game/multiplayer/online_outbox.h"
#include "server/protocol.h"
#include "support/killed_game.h"
#include "support/live_backend.h"
#include "support/new_player.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
using Ledger = std::map<std::string, int>;

/// A kind of bout to kill: what it pays, how the game is started, and the way from the start to the bot's bout.
struct BoutKind {
    std::vector<std::string> paid;
    std::function<std::vector<std::string>(int seed)> flags;
    std::string toTheMenu;
    std::string firstTap;
    std::string toTheBout;
    /// The way passes the online hub, which syncs first.
    bool online = false;
};

Ledger Stored(const std::string& profile, const BoutKind& kind) {
    engine::Storage stores(profile);
    Ledger ledger;
    for (const std::string& key : kind.paid) ledger[key] = stores.Obscured().Get<int>(key);
    return ledger;
}

/// What the running game holds; empty once it has gone.
std::optional<Ledger> Held(KilledGame& game, const BoutKind& kind) {
    std::string gets;
    for (const std::string& key : kind.paid) gets += fmt::format("get obscured {}\n", key);
    const auto answers = game.Ask(gets);
    if (!answers || answers->size() != kind.paid.size()) return std::nullopt;
    Ledger ledger;
    for (std::size_t index = 0; index < kind.paid.size(); ++index)
        ledger[kind.paid[index]] = engine::ParseInt((*answers)[index]).value_or(0);
    return ledger;
}

/// Taps the control of that caption once a finger can reach it, closing on the way what a player would close first:
/// a reward's panel, the level's news, an ad. False if the game went, or the control never showed.
bool TapWhenReachable(KilledGame& game, std::string_view caption) {
    static constexpr std::string_view kClosers[] = {"CLAIM", "COLLECT", "GOT IT", "OK", "CLOSE", "LATER", "NO THANKS"};
    for (int poll = 0; poll < 60; ++poll) {
        const auto controls = game.Ask("controls");
        if (!controls) return false;
        std::optional<std::string> closer;
        for (const std::string& line : *controls) {
            const std::size_t tab = line.find('\t');
            const std::string path = line.substr(0, tab);
            const std::string shown = tab == std::string::npos ? "" : line.substr(tab + 1);
            if (shown == caption) return game.Ask(fmt::format("tap \"{}\"", path)).has_value();
            if (std::ranges::find(kClosers, shown) != std::end(kClosers) || path.ends_with("/CloseButton"))
                closer = path;
        }
        if (!game.Ask(closer ? fmt::format("tap \"{}\"\nwait 0.5", *closer) : std::string("wait 0.5"))) return false;
    }
    return false;
}

/// Waits at the online hub until its sync is done, claiming a promotion that the bouts have won on the way: the hub
/// reports it, and syncs, only once it is claimed.
bool SyncedAtTheHub(KilledGame& game) {
    for (int poll = 0; poll < 600; ++poll) {
        const auto texts = game.Ask("wait 0.1\ntexts");
        if (!texts) return false;
        if (std::ranges::find(*texts, "Data Synced!") != texts->end()) return game.Ask("wait 1").has_value();
        if (std::ranges::find(*texts, "CLAIM") != texts->end() && !game.Ask("tap CLAIM")) return false;
    }
    return false;
}

/// Plays the bout by the bot until its verdict names the winner, then waits until the disk has stored what the game
/// committed up to then, the verdict's frame among it; false if the game went first.
bool FightToTheVerdict(KilledGame& game, const BoutKind& kind) {
    if (!game.Ask(kind.toTheMenu) || (kind.online && !SyncedAtTheHub(game)) || !TapWhenReachable(game, kind.firstTap) ||
        !game.Ask(kind.toTheBout + "\nbot on"))
        return false;
    const auto decided = [&] {
        const auto winner = game.Ask("field Ending.WinnerPlayer");
        return winner && !winner->empty() && winner->back() != "empty";
    };
    return game.PlayUntil(decided, std::chrono::minutes(5)) && game.Ask("bot off\nuntil stored 30");
}

/// Watches the ending as a player would, closing the boost offered to a loser, and leaves through the board.
void WatchToTheBoardsEnd(KilledGame& game) {
    for (int poll = 0; poll < 400; ++poll) {
        const auto controls = game.Ask("wait 0.25\ncontrols");
        if (!controls) return;
        if (std::ranges::any_of(
                *controls, [](const std::string& line) { return line.find("/CloseOverBoost") != std::string::npos; }) &&
            !game.Ask("tap CloseOverBoost"))
            return;
        const auto texts = game.Ask("texts");
        if (!texts) return;
        if (std::ranges::find(*texts, "OFFICIAL RESULT") != texts->end()) break;
    }
    if (!game.Ask("until text CONTINUE 30\nwait 3") || !TapWhenReachable(game, "CONTINUE")) return;
    // The next scene is where the result travels on: the hub sends an online one to the server.
    for (int poll = 0; poll < 100; ++poll) {
        const auto scene = game.Ask("wait 0.1\nscene");
        if (!scene || scene->empty() || scene->back() != "MMA_GameScene") break;
    }
    game.Ask("wait 2");
}

/// Counts of the rounds by what the kill left in the save.
struct Tally {
    int rounds = 0;
    /// The whole result, once.
    int settled = 0;
    /// Anything else: nothing of it, a part of it or more than it.
    int lostOrDoubled = 0;
};

/// Kills the rounds spread evenly over the span from the stored verdict to the board's end, or at random moments of
/// it. `afterTheKill` checks what else the round left, told whether the save has its result.
Tally KillBetweenTheVerdictAndTheBoard(
    const BoutKind& kind, const std::string& profile, int rounds, int seed, bool atRandom,
    const std::function<void(int round, bool settled)>& afterTheKill = [](int, bool) {}) {
    std::mt19937 random(seed);
    // The real time from the stored verdict to the fighter choice after the board, measured by a round that is not
    // killed.
    std::chrono::milliseconds span{0};
    Tally tally;
    for (int round = -1; round < rounds; ++round) {
        const Ledger before = Stored(profile, kind);
        std::optional<Ledger> settled;
        std::chrono::milliseconds delay{0};
        {
            KilledGame game(kind.flags(seed * 1000 + round + 2));
            if (!FightToTheVerdict(game, kind)) {
                ADD_FAILURE() << "round " << round << " never reached its verdict";
                continue;
            }
            const Clock::time_point verdict = Clock::now();
            delay = std::chrono::milliseconds(atRandom
                                                  ? std::uniform_int_distribution<std::int64_t>(0, span.count())(random)
                                                  : span.count() * (2 * round + 1) / (2 * rounds));
            settled = Held(game, kind);
            if (round >= 0) game.KillAfter(delay);
            WatchToTheBoardsEnd(game);
            if (round < 0) {
                span = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - verdict);
                game.Ask("quit");
                afterTheKill(round, true);
                continue;
            }
            while (game.Ask("wait 0.05")) {
            }
            EXPECT_TRUE(game.Killed()) << "round " << round;
        }
        ++tally.rounds;
        const Ledger after = Stored(profile, kind);
        const bool whole = settled && after == *settled && after != before;
        if (whole) {
            ++tally.settled;
        } else {
            ++tally.lostOrDoubled;
            ADD_FAILURE() << "round " << round << ", killed " << delay.count()
                          << " ms after the stored verdict: " << fmt::format("{} -> {}", before, after);
        }
        afterTheKill(round, whole);
    }
    fmt::print("{} rounds killed within {} ms of the stored verdict: {} settled whole, {} lost or doubled\n",
               tally.rounds, span.count(), tally.settled, tally.lostOrDoubled);
    return tally;
}

/// A quick fight from the main menu, off line.
BoutKind QuickFight(const std::string& profile) {
    return {.paid = {"Silver", "Experience", "_BattlePassPoints"},
            .flags = [profile](int seed) { return OfflineGame(profile, seed); },
            .toTheMenu = "until scene MainMenu 60\nwait 1",
            .firstTap = "QUICK FIGHT",
            .toTheBout = "until scene CharacterScene 5\nwait 1\ntap FIGHT\nuntil scene MMA_GameScene 10"};
}

Tally KillQuickFights(int rounds, int seed, bool atRandom) {
    const TempDir profile;
    EXPECT_TRUE(SetUpProfile(OfflineGame(profile.Path()), FirstStartToTheMenu("wait 0.5")));
    return KillBetweenTheVerdictAndTheBoard(QuickFight(profile.Path()), profile.Path(), rounds, seed, atRandom);
}

TEST(VerdictKill, AQuickFightKilledAfterItsVerdictKeepsItsWholeResultOnce) {
    const Tally tally = KillQuickFights(6, 1, false);
    EXPECT_EQ(tally.lostOrDoubled, 0);
    EXPECT_GT(tally.settled, 0);
}

TEST(VerdictKill, DISABLED_ManyQuickFightsKilledAfterTheirVerdicts) {
    const Tally tally = KillQuickFights(testing_support::Setting("RINGCRAFT_KILLS", 100),
                                        testing_support::Setting("RINGCRAFT_KILL_SEED", 1), true);
    EXPECT_EQ(tally.lostOrDoubled, 0);
}

/// Online bouts on one account against a ringcraft-server, which every other round is killed with the game. Each
/// round's bout, settled or not, is then sent and counted by a visit to the hub.
Tally KillOnlineBouts(int rounds, int seed, bool atRandom) {
    KillableServer server;
    const TempDir profile;
    const engine::Json account = *engine::ParseJson(PostTo(server.address, server::kOnlineLoginPath,
                                                           engine::Form{{server::kUserIdField, "proof-Settler"},
                                                                        {server::kOnlineLoginIdField, "proof-Settler"},
                                                                        {server::kOnlineLoginNameField, "Settler"},
                                                                        {server::kOnlineCountryField, "CORVANE"}})
                                                        .body);
    const std::string id = std::to_string(account["id"].get<int>());
    const std::string key = account["api_key"].get<std::string>();
    EXPECT_TRUE(SetUpProfile(
        OfflineGame(profile.Path()),
        FirstStartToTheMenu(fmt::format("set obscured !MP_USERID {}\nset obscured !MP_KEY \"{}\"\n"
                                        "set obscured !MP_USERNAME \"Settler\"\nset obscured !MP_LoggedIn 1\n"
                                        "set obscured Multiplayer_DivisionPromotion_Rookie_Claimed \"CLAIMED\"\n"
                                        "set obscured Multiplayer_Division_Current 0\nwait 0.1",
                                        id, key))));
    const auto flags = [&](int gameSeed) {
        return std::vector<std::string>{"--headless",   "--seed",       std::to_string(gameSeed),
                                        "--backend",    server.address, "--profile",
                                        profile.Path(), "--script",     "-"};
    };
    const auto counted = [&] {
        const engine::Json profileReply =
            *engine::ParseJson(PostTo(server.address, server::kOnlineProfilePath,
                                      engine::Form{{server::kOnlineUserIdField, id}, {server::kOnlineKeyField, key}})
                                   .body);
        return profileReply["total_wins"].get<int>() + profileReply["total_lost"].get<int>();
    };
    int bouts = 0;
    const BoutKind online{
        .paid = {"MultiplayerWins", "MultiplayerLooses", "Gold"},
        .flags = flags,
        // Each search spends energy, which the rounds would soon run out of.
        .toTheMenu = "set obscured Multiplayer_FightEnergy 5\nwait 0.5\nload Multiplayer",
        .firstTap = "FIGHT",
        .toTheBout =
            "until text \"CHOOSE A STAGE\" 2\ntap PLAY\nuntil text \"YOUR OPPONENT\" 15\n"
            "until text STRENGTH 6\ntap FIGHT\nuntil scene MMA_GameScene 10",
        .online = true,
    };
    return KillBetweenTheVerdictAndTheBoard(
        online, profile.Path(), rounds, seed, atRandom, [&](int round, bool settled) {
            if (round % 2 != 0) {
                server.Kill();
                server.Start();
            }
            bouts += settled;
            {
                KilledGame visit(flags(seed));
                EXPECT_TRUE(visit.Ask("wait 0.5\nload Multiplayer"));
                EXPECT_TRUE(SyncedAtTheHub(visit));
                visit.Ask("quit");
            }
            engine::Storage stores(profile.Path());
            EXPECT_EQ(OnlinePostsKept(stores), 0u) << "round " << round;
            // The device's tally has each bout once, as the server does.
            EXPECT_EQ(stores.Obscured().Get<int>("MultiplayerWins") + stores.Obscured().Get<int>("MultiplayerLooses"),
                      bouts)
                << "round " << round;
            EXPECT_EQ(counted(), bouts) << "round " << round;
        });
}

TEST(VerdictKill, AnOnlineBoutKilledAfterItsVerdictCountsOnceOnTheDeviceAndTheServer) {
    const Tally tally = KillOnlineBouts(4, 1, false);
    EXPECT_EQ(tally.lostOrDoubled, 0);
    EXPECT_GT(tally.settled, 0);
}

TEST(VerdictKill, DISABLED_ManyOnlineBoutsKilledAfterTheirVerdicts) {
    const Tally tally = KillOnlineBouts(testing_support::Setting("RINGCRAFT_KILLS", 40),
                                        testing_support::Setting("RINGCRAFT_KILL_SEED", 1), true);
    EXPECT_EQ(tally.lostOrDoubled, 0);
}

}  // namespace
}  // namespace game
