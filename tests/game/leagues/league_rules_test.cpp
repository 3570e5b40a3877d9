/*
 * Tests the rules of a league season as plain functions, with no game or save behind them. A
 * season has sixteen rows, the player in row 15, and fifteen rounds in which the player's bout and
 * the computer bouts together use each row once. The other tests follow a season's course: drawing
 * the fighters, deciding a simulated bout, ordering the table and working out the reward. Random
 * choices get a fixed seed or an explicit roll, so results repeat.
 */
#include "game/leagues/league_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace game {
namespace {

TEST(SeasonFixtures, EveryRowMeetsEveryOtherOnceAndFightsOnceARound) {
    std::set<std::pair<int, int>> met;
    for (int round = 1; round <= kSeasonRounds; ++round) {
        // The player's opponent is asked for by the number of rounds already done, from 0, while
        // the computer bouts go by the round's number, from 1. Mixing the two would pair the
        // player with someone who is already fighting.
        std::set<int> fighting{15, PlayerOpponentRow(round - 1)};
        met.insert(std::minmax(15, PlayerOpponentRow(round - 1)));
        for (const Fixture& bout : ComputerBouts(round)) {
            fighting.insert(bout.first);
            fighting.insert(bout.second);
            met.insert(std::minmax(bout.first, bout.second));
        }
        EXPECT_EQ(fighting.size(), 16u) << "round " << round;
    }
    // Sixteen rows make 16 * 15 / 2 = 120 pairs, exactly what fifteen rounds of eight bouts can
    // hold, so a repeated pair would leave the set short.
    EXPECT_EQ(met.size(), 120u);
}

// A roll of 15 or more lets the favourite win and 14 or less is an upset. On equal strength the
// flag names the favourite: with ties to the second, a roll of 50 gives him the bout, and a roll
// of 3 turns it round to the first.
TEST(SimulatedBout, TheFavouriteWinsAboveTheUpsetRollAndTiesGoByLeague) {
    struct Case {
        float first, second;
        int roll;
        bool tiesToSecond, firstWins;
    };
    for (const Case& c : std::initializer_list<Case>{
             {600, 500, 15, false, true},
             {600, 500, 14, false, false},
             {500, 600, 100, false, false},
             {500, 600, 0, false, true},
             {500, 500, 50, false, true},
             {500, 500, 50, true, false},
             {500, 500, 3, true, true},
         })
        EXPECT_EQ(FirstWins(c.first, c.second, c.roll, c.tiesToSecond), c.firstWins)
            << c.first << " v " << c.second << " roll " << c.roll;
}

// Rows 1 and 15 have 4 points, rows 0 and 2 have 2. Within each pair the earlier row stays ahead,
// so the player in row 15 gains nothing from a tie.
TEST(Standings, GoByPointsAndKeepTheRowOrderOnEqualPoints) {
    const std::vector<SeasonRow> rows{
        {.row = 0, .points = 2}, {.row = 1, .points = 4}, {.row = 2, .points = 2}, {.row = 15, .points = 4}};
    std::vector<int> order;
    for (const SeasonRow& row : OrderStandings(rows)) order.push_back(row.row);
    EXPECT_EQ(order, (std::vector{1, 15, 0, 2}));
}

// The strength is divided by 200, rounded with halves going to the even number, and doubled: 5100
// gives 25.5, then 26, then 52; 4900 gives 24.5, then 24, then 48.
TEST(SeasonReward, PaysTwoGoldForEveryTwoHundredRoundedToEven) {
    EXPECT_EQ(SeasonStrengthReward(5000), 50);
    EXPECT_EQ(SeasonStrengthReward(5100), 52);
    EXPECT_EQ(SeasonStrengthReward(4900), 48);
}

// The pool has just two usable names, A and B, since it repeats A and holds the player. Thirteen
// must come from the reserve, which again offers the player and B as traps.
TEST(SeasonDraw, NeverTakesThePlayerOrANameTwiceAndTopsUpAShortPool) {
    engine::Random random(7);
    std::vector<std::string> pool{"Me", "A", "B", "A"};
    std::vector<std::string> reserve;
    for (int i = 0; i < 20; ++i) reserve.push_back(i == 3 ? "Me" : i == 4 ? "B" : "R" + std::to_string(i));
    const std::vector<int> drawn = DrawSeason(pool, reserve, "Me", random);
    ASSERT_EQ(drawn.size(), 15u);
    std::set<std::string> names;
    // The indices run on from the pool into the reserve: with a pool of four, index 4 is the
    // reserve's first entry.
    for (const int index : drawn) names.insert(index < std::ssize(pool) ? pool[index] : reserve[index - pool.size()]);
    EXPECT_EQ(names.size(), 15u);
    EXPECT_FALSE(names.contains("Me"));
    EXPECT_TRUE(names.contains("A") && names.contains("B"));
}

// Names are compared exactly, so Hard in mixed case finds no colour. An empty result tells the
// caller to keep the colour it has.
TEST(Difficulty, ColoursTheFiveMildestAndLeavesTheRest) {
    EXPECT_EQ(DifficultyColor("VERY HARD"), (engine::Color{1.0f, 0.3f, 0.14f, 1.0f}));
    EXPECT_EQ(DifficultyColor("EASY"), (engine::Color{0.6f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(DifficultyColor("MAYHEM"));
    EXPECT_FALSE(DifficultyColor("Hard"));
}

}  // namespace
}  // namespace game
