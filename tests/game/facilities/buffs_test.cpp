/*
 * Tests how buffs enter the stock, leave it and act in a bout. Pairs won and runs claimed raise
 * the stored counts, and arming moves one buff from the count to the record of a fighter. The
 * fixture's tests check those records and, where the hub is loaded, the hints and marks its screen
 * shows for them. The last tests need no game and run the scaling on plain tables.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/core/random.h"
#include "game/economy/account_records.h"
#include "game/economy/buffs.h"
#include "game/facilities/buff_system.h"
#include "game/results/result_records.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

class BuffStock : public testing::Test {
protected:
    Storage& Stores() { return game.Service<Storage>(); }
    BuffInventory Stock() { return BuffInventory(Stores()); }
    // A plain int sum, fit for small stocks only: the test with counts at INT_MAX reads a count by
    // itself instead, as adding them here would overflow.
    int Total() {
        int total = 0;
        for (const Buff& buff : AllBuffs()) total += Stock().Count(buff.Name);
        return total;
    }

    TestGame game;
    engine::Random random{7};
};

TEST_F(BuffStock, ArmingTakesOneFromTheStockAndRefusesASecondBuffOrAnEmptyKind) {
    Stock().Open();
    EXPECT_EQ(Total(), 0);
    EXPECT_TRUE(Stores().Saves().File("ALL_MY_BUFFS.txt").Has("Exhauster"));
    Stock().Add("Iron Fist", 1);

    EXPECT_EQ(Stock().Arm("Ace", "Rampage"), ArmOutcome::NoneLeft);
    // This succeeds right after the refusal above, so a refused attempt leaves nothing armed for
    // the fighter.
    EXPECT_EQ(Stock().Arm("Ace", "Iron Fist"), ArmOutcome::Armed);
    EXPECT_EQ(Stock().Count("Iron Fist"), 0);
    EXPECT_EQ(kArmedBuff(Stores(), "Ace").Get(), "Iron Fist");

    Stock().Add("Deflector", 2);
    // Two are in stock, so the refusal comes from the buff already armed, and the count must stay
    // at 2.
    EXPECT_EQ(Stock().Arm("Ace", "Deflector"), ArmOutcome::AlreadyArmed);
    EXPECT_EQ(Stock().Count("Deflector"), 2);
    // Another fighter, such as the hired one, arms from the same stock.
    EXPECT_EQ(Stock().Arm("Hired", "Deflector"), ArmOutcome::Armed);
    EXPECT_EQ(Stock().Count("Deflector"), 1);
    EXPECT_EQ(kArmedBuff(Stores(), "Ace").Get(), "Iron Fist");
}

TEST_F(BuffStock, AWonPairPaysOneOfEachSideOnce) {
    Stock().Open();
    EXPECT_THAT(Stock().ClaimPair(random), testing::IsEmpty()) << "no pair waits";

    kBuffBagPending(Stores()).Set(1);
    const std::vector<const Buff*> pair = Stock().ClaimPair(random);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_TRUE(pair[0]->offensive && !pair[0]->defensive);
    EXPECT_TRUE(pair[1]->defensive);
    EXPECT_EQ(Stock().Count(pair[0]->Name), 1);
    EXPECT_EQ(kBuffBagPending(Stores()).Get(), 0);

    EXPECT_THAT(Stock().ClaimPair(random), testing::IsEmpty()) << "a second tap";
    EXPECT_EQ(Total(), 2);
}

TEST_F(BuffStock, PairsWonOneAfterAnotherAreEachClaimedInTurn) {
    // Three won bouts of a cup, fought without a visit to the hub between them.
    CreatePlayerPastTheWelcome(game);
    kBuffBagPending(Stores()).Set(3);
    game.Load("Career");
    game.Wait(0.4f);
    EXPECT_TRUE(game.Find("BuffsButton/PairMark").ActiveSelf());
    game.Do("tap BuffsButton\n wait 0.5");
    for (int pair = 1; pair <= 3; ++pair) {
        game.Do("tap ClaimPairButton\n wait 0.5\n tap COLLECT\n wait 0.5");
        // Three are pending: the total goes 2, 4, 6, and the sign of a waiting pair stays up after
        // the first two claims and goes after the third.
        EXPECT_EQ(Total(), 2 * pair);
        EXPECT_EQ(game.Find("PairWaiting").ActiveSelf(), pair < 3) << pair;
    }
    EXPECT_EQ(kBuffBagPending(Stores()).Get(), 0);
    EXPECT_FALSE(game.Find("BuffsButton/PairMark").ActiveSelf());
}

TEST_F(BuffStock, ARunDrawsTheBuffsOfItsStage) {
    const std::pair<int, int> stages[] = {{0, 2}, {1, 5}, {2, 7}, {3, 10}, {4, 0}, {-1, 0}};
    for (const auto& [stage, count] : stages) {
        // The stock carries over from stage to stage, so each draw is measured against the total
        // just before it. Stages 4 and -1 lie outside the range that pays and must add nothing.
        const int before = Total();
        EXPECT_EQ(Stock().ClaimRun(stage, random).size(), static_cast<std::size_t>(count)) << stage;
        EXPECT_EQ(Total() - before, count) << stage;
    }
}

TEST_F(BuffStock, TheScreenSaysWhereBuffsComeFromOnlyWhileThereAreNoneAndNoPairWaits) {
    const auto hinted = [&] { return game.Find("NoBuffsYet").ActiveSelf(); };
    kBuffBagPending(Stores()).Set(1);
    game.Load("Career");
    EXPECT_FALSE(hinted()) << "a pair waits to be claimed";
    EXPECT_TRUE(game.Find("PairWaiting").ActiveSelf());

    kBuffBagPending(Stores()).Set(0);
    game.Load("Career");
    EXPECT_TRUE(hinted()) << "an empty stock";
    // No reload follows, so the claim itself has to make the screen drop the hint.
    game.Get<BuffSystem>().ClaimRandomBuffs(0);
    EXPECT_FALSE(hinted()) << "after a run of the buff center";
}

TEST_F(BuffStock, StocksAtTheLargestNumberAsADamagedSaveHoldsThemStayThereAndShowNoEmptyHint) {
    // Two kinds at the largest int and one at 2 added up to 0 once they had wrapped around.
    Stock().Open();
    kBuffStock(Stores(), "Iron Fist").Set(INT_MAX);
    kBuffStock(Stores(), "Rampage").Set(INT_MAX);
    // 2147483647 twice plus 2 is 4294967296, which 32 bits hold as 0, the same as an empty stock.
    kBuffStock(Stores(), "Deflector").Set(2);
    game.Load("Career");
    EXPECT_FALSE(game.Find("NoBuffsYet").ActiveSelf());
    Stock().Add("Iron Fist", 1);
    EXPECT_EQ(Stock().Count("Iron Fist"), INT_MAX);
}

TEST(ApplyingABuff, EachFlagScalesItsSideAndRange) {
    struct Case {
        Buff buff;
        std::vector<float> player1;
        std::vector<float> player2;
    };
    // Entries 0 to 12 are regular, from 13 special; both tables start at -10 in each.
    const Case cases[] = {
        {{.offensive = true, .specialMoves = true, .buffPerc = 2}, {-10, -10, -20}, {-10, -10, -10}},
        {{.defensive = true, .regularMoves = true, .buffPerc = 0.5f}, {-10, -10, -10}, {-5, -5, -10}},
        {{.both = true, .allMoves = true, .buffPerc = 2, .debuffPerc = 0.5f}, {-20, -20, -20}, {-5, -5, -5}},
        // Both ranges at once scale the specials twice.
        {{.offensive = true, .allMoves = true, .specialMoves = true, .buffPerc = 2}, {-20, -20, -40}, {-10, -10, -10}},
        // A record without a side does nothing.
        {{.allMoves = true, .buffPerc = 2}, {-10, -10, -10}, {-10, -10, -10}},
    };
    for (const Case& test : cases) {
        // Fourteen entries leave index 13 as the one special move; 0 and 12 are the two ends of
        // the regular range, so a boundary off by one shows up.
        std::vector<float> player1(14, -10), player2(14, -10);
        // An offensive buff scales the first table by buffPerc, a defensive one the second; with
        // the both flag, the second takes debuffPerc instead.
        ApplyBuff(test.buff, player1, player2);
        EXPECT_EQ((std::vector{player1[0], player1[12], player1[13]}), test.player1);
        EXPECT_EQ((std::vector{player2[0], player2[12], player2[13]}), test.player2);
    }
}

TEST(ApplyingABuff, TheSixKindsHaveASideAndARangeAndDefenceSoftens) {
    ASSERT_EQ(AllBuffs().size(), 6u);
    EXPECT_EQ(OffensiveBuffs().size(), 3u);
    EXPECT_EQ(DefensiveBuffs().size(), 3u);
    // The factor multiplies the opponent's entries, so below 1 it softens: -10 times 0.5 is -5.
    for (const Buff* buff : DefensiveBuffs()) EXPECT_LT(buff->buffPerc, 1.0f) << buff->Name;
    for (const Buff* buff : OffensiveBuffs()) EXPECT_GT(buff->buffPerc, 1.0f) << buff->Name;
    for (const Buff& buff : AllBuffs())
        EXPECT_TRUE(buff.allMoves || buff.regularMoves || buff.specialMoves) << buff.Name;
}

}  // namespace
}  // namespace game
