// Quick fights played by the bot, and the game killed at a random moment between the verdict and the end of the board.
// The verdict settles the bout, so the save holds its whole result once, or, if the kill came before the disk had the
// verdict's frame, none of it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "support/killed_game.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
using Ledger = std::map<std::string, int>;

/// What a quick fight pays: Cash and experience for any result, a season point for a win.
constexpr const char* kPaid[] = {"Silver", "Experience", "_BattlePassPoints"};

Ledger Stored(const std::string& profile) {
    engine::Storage stores(profile);
    Ledger ledger;
    for (const char* key : kPaid) ledger[key] = stores.Obscured().Get<int>(key);
    return ledger;
}

/// What the running game holds; empty once it has gone.
std::optional<Ledger> Held(KilledGame& game) {
    std::string gets;
    for (const char* key : kPaid) gets += fmt::format("get obscured {}\n", key);
    const auto answers = game.Ask(gets);
    if (!answers || answers->size() != std::size(kPaid)) return std::nullopt;
    Ledger ledger;
    for (std::size_t index = 0; index < std::size(kPaid); ++index)
        ledger[kPaid[index]] = engine::ParseInt((*answers)[index]).value_or(0);
    return ledger;
}

/// Plays the bout by the bot until its verdict; false if the game went first.
bool FightToTheVerdict(KilledGame& game) {
    if (!game.Ask("tap \"QUICK FIGHT\"\nuntil scene CharacterScene 5\nwait 1\ntap FIGHT\nuntil scene MMA_GameScene "
                  "10\nbot on"))
        return false;
    for (int poll = 0; poll < 4000; ++poll) {
        const auto settled = game.Ask("wait 0.25\nfield StartScript.resultSettled");
        if (!settled) return false;
        if (settled->back() == "true") return game.Ask("bot off").has_value();
    }
    return false;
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
    if (!game.Ask("until text CONTINUE 30\nwait 3\ntap CONTINUE")) return;
    // A won bout goes back to the fighter choice, a lost one by the way of the menu.
    for (int poll = 0; poll < 100; ++poll) {
        const auto scene = game.Ask("wait 0.1\nscene");
        if (!scene || scene->empty() || scene->back() != "MMA_GameScene") return;
    }
}

/// Counts of the rounds by what the kill left in the save.
struct Tally {
    int rounds = 0;
    /// The whole result, once.
    int settled = 0;
    /// Nothing of it: the kill fell within a moment of the verdict, before the disk had stored its frame.
    int takenBack = 0;
    /// Anything else: a part of the result or more than it, or nothing after that moment.
    int lostOrDoubled = 0;
};

/// The verdict's frame is stored as soon as it is committed: a kill later than this finds it on the disk.
constexpr std::chrono::milliseconds kDiskLatency{150};

/// Kills the rounds spread evenly over the span from the verdict to the board's end, or at random moments of it.
Tally KillBetweenTheVerdictAndTheBoard(int rounds, int seed, bool atRandom) {
    std::mt19937 random(seed);
    const TempDir profile;
    EXPECT_TRUE(SetUpProfile(OfflineGame(profile.Path()), "until scene MainMenu 60\ntap DECLINE\nwait 0.5"));
    // The real time from the verdict to the fighter choice after the board, measured by a round that is not killed.
    std::chrono::milliseconds span{0};
    Tally tally;
    for (int round = -1; round < rounds; ++round) {
        const Ledger before = Stored(profile.Path());
        std::optional<Ledger> settled;
        std::chrono::milliseconds delay{0};
        {
            KilledGame game(OfflineGame(profile.Path(), seed * 1000 + round + 2));
            if (!game.Ask("until scene MainMenu 60\nwait 1") || !FightToTheVerdict(game)) {
                ADD_FAILURE() << "round " << round << " never reached its verdict";
                continue;
            }
            const Clock::time_point verdict = Clock::now();
            delay = std::chrono::milliseconds(atRandom
                                                  ? std::uniform_int_distribution<std::int64_t>(0, span.count())(random)
                                                  : span.count() * (2 * round + 1) / (2 * rounds));
            if (round >= 0) game.KillAfter(delay);
            settled = Held(game);
            WatchToTheBoardsEnd(game);
            if (round < 0) {
                span = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - verdict);
                game.Ask("quit");
                continue;
            }
            while (game.Ask("wait 0.05")) {
            }
            EXPECT_TRUE(game.Killed()) << "round " << round;
        }
        ++tally.rounds;
        const Ledger after = Stored(profile.Path());
        if (settled && after == *settled && after != before) {
            ++tally.settled;
        } else if (after == before && delay < kDiskLatency) {
            ++tally.takenBack;
        } else {
            ++tally.lostOrDoubled;
            ADD_FAILURE() << "round " << round << ", killed " << delay.count() << " ms after the verdict: Cash "
                          << before.at("Silver") << " -> " << after.at("Silver") << ", experience "
                          << before.at("Experience") << " -> " << after.at("Experience");
        }
    }
    fmt::print(
        "{} rounds killed within {} ms of the verdict: {} settled whole, {} taken back before the disk had the "
        "verdict, {} lost or doubled\n",
        tally.rounds, span.count(), tally.settled, tally.takenBack, tally.lostOrDoubled);
    return tally;
}

TEST(VerdictKill, AQuickFightKilledAfterItsVerdictKeepsItsWholeResultOnce) {
    const Tally tally = KillBetweenTheVerdictAndTheBoard(6, 1, false);
    EXPECT_EQ(tally.lostOrDoubled, 0);
    EXPECT_GT(tally.settled, 0);
}

TEST(VerdictKill, DISABLED_ManyQuickFightsKilledAfterTheirVerdicts) {
    const Tally tally = KillBetweenTheVerdictAndTheBoard(testing_support::Setting("RINGCRAFT_KILLS", 100),
                                                         testing_support::Setting("RINGCRAFT_KILL_SEED", 1), true);
    EXPECT_EQ(tally.lostOrDoubled, 0);
}

}  // namespace
}  // namespace game
