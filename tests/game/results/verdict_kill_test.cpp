// Quick fights played by the bot, and the game killed at a random moment between the verdict and the end of the board.
// The verdict settles the bout, so the save holds its whole result once, or, if the kill came before the disk had the
// verdict's frame, none of it.
#include <fmt/format.h>
#include <gtest/gtest.h>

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

/// Counts of the rounds by what the kill left in the save.
struct Tally {
    int rounds = 0;
    /// The whole result, once.
    int settled = 0;
    /// Nothing of it: the kill fell before the disk stored the verdict's frame.
    int takenBack = 0;
    /// Anything else: a part of the result, or more than it.
    int lostOrDoubled = 0;
};

Tally KillBetweenTheVerdictAndTheBoard(int rounds, int seed) {
    std::mt19937 random(seed);
    const TempDir profile;
    EXPECT_TRUE(SetUpProfile(OfflineGame(profile.Path()), "until scene MainMenu 60\ntap DECLINE\nwait 0.5"));
    // The real time from the verdict to the fighter choice after the board, measured by a round that is not killed.
    std::chrono::milliseconds span{0};
    Tally tally;
    for (int round = -1; round < rounds; ++round) {
        const Ledger before = Stored(profile.Path());
        std::optional<Ledger> settled;
        {
            KilledGame game(OfflineGame(profile.Path(), seed * 1000 + round + 2));
            if (!game.Ask("until scene MainMenu 60\nwait 1") || !FightToTheVerdict(game)) {
                ADD_FAILURE() << "round " << round << " never reached its verdict";
                continue;
            }
            const Clock::time_point verdict = Clock::now();
            if (round >= 0)
                game.KillAfter(
                    std::chrono::milliseconds(std::uniform_int_distribution<std::int64_t>(0, span.count())(random)));
            settled = Held(game);
            game.Ask("until text CONTINUE 30\nwait 3\ntap CONTINUE\nuntil scene CharacterScene 10");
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
        } else if (after == before) {
            ++tally.takenBack;
        } else {
            ++tally.lostOrDoubled;
            ADD_FAILURE() << "round " << round << ": Cash " << before.at("Silver") << " -> " << after.at("Silver")
                          << ", experience " << before.at("Experience") << " -> " << after.at("Experience");
        }
    }
    fmt::print(
        "{} rounds killed within {} ms of the verdict: {} settled whole, {} taken back before the disk had the "
        "verdict, {} lost or doubled\n",
        tally.rounds, span.count(), tally.settled, tally.takenBack, tally.lostOrDoubled);
    return tally;
}

TEST(VerdictKill, AQuickFightKilledAfterItsVerdictKeepsItsWholeResultOnce) {
    const Tally tally = KillBetweenTheVerdictAndTheBoard(6, testing_support::Setting("RINGCRAFT_KILL_SEED", 1));
    EXPECT_EQ(tally.lostOrDoubled, 0);
    EXPECT_GT(tally.settled, 0);
}

TEST(VerdictKill, DISABLED_ManyQuickFightsKilledAfterTheirVerdicts) {
    const Tally tally = KillBetweenTheVerdictAndTheBoard(testing_support::Setting("RINGCRAFT_KILLS", 100),
                                                         testing_support::Setting("RINGCRAFT_KILL_SEED", 1));
    EXPECT_EQ(tally.lostOrDoubled, 0);
}

}  // namespace
}  // namespace game
