/*
 * Pins the reward rules with worked numbers: the pay of a bout, a run's Gold, rivals stars, and
 * missions from their conditions to their payment. Apart from the last test, which carries one
 * storage through four credits, the tests compare returned values.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet.h"
#include "game/results/missions.h"
#include "game/results/reward_rules.h"

namespace game {
namespace {

using enum GameMode;

TEST(BoutPay, FollowsStrengthPunchesModeAndResult) {
    struct Case {
        GameMode mode;
        bool won;
        int cash, experience;
    };
    // The points are paid in Cash rounded, as the board shows them, not cut off.
    for (const Case& expected : {Case{Career, true, 238, 24}, {QuickFight, true, 119, 12}, {Career, false, 48, 5}}) {
        // The mode halves the pay: 238 and 24 in a career win become 119 and 12 in a quick fight.
        const BoutPay pay = PayFor(BoutPoints(expected.mode, {1000.0f, 1000.0f, 40, expected.won}));
        EXPECT_EQ(std::tie(pay.cash, pay.experience), std::tie(expected.cash, expected.experience));
    }
}

TEST(RunPrize, ScalesTheGoldTableAndStopsAtItsLastRow) {
    // 15000 and 90000 both give 1075, so a strength beyond the table neither fails nor
    // extrapolates.
    for (auto [mode, strength, gold] : {std::tuple{LW_Tournament, 1200.0f, 65},
                                        {Rumble_Challenge, 1200.0f, 218},
                                        {HW_Challenge, 15000.0f, 1075},
                                        {HW_Challenge, 90000.0f, 1075}})
        EXPECT_EQ(RunPrize(mode, strength), gold) << NameOf(mode) << " at " << strength;
}

TEST(RivalsStars, FollowMarkersOrHealth) {
    EXPECT_EQ(StarsByMarkers(3, 0), 3);
    EXPECT_EQ(StarsByMarkers(3, 2), 1);
    EXPECT_EQ(StarsByMarkers(2, 0), std::nullopt);
    for (auto [health, stars] : {std::pair{900.0f, 3}, {600.0f, 2}, {599.0f, 1}})
        EXPECT_EQ(StarsByHealth(health, 1000.0f), stars);
}

TEST(Missions, EachConditionCanFailABout) {
    // Strengths 1000 and 1100 make the advantage -100, which must lie below the mission's figure:
    // -99 qualifies, -100 does not. Likewise 60 is 20 percent more than 50, so 20 passes and 19
    // fails.
    const MissionBout bout{
        .mode = QuickFight, .wonByKnockOut = true, .player = {"Me", 1000, 50}, .opponent = {"Him", 1100, 60}};
    const std::pair<MissionPrefab, bool> cases[] = {
        {{.WinningBy_KO_Bool = true, .gamemode = "QuickFight", .OpponentName = "Him"}, true},
        {{.WinningBy_Points_Bool = true}, false},
        {{.gamemode = "Career"}, false},
        {{.YourFighterName = "Him"}, false},
        {{.Your_TotalStrength_Advantage = -99}, true},
        {{.Your_TotalStrength_Advantage = -100}, false},
        {{.PercentageMoreHits = 20}, true},
        {{.PercentageMoreHits = 19}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Qualifies(cases[i].first, bout), cases[i].second) << i;
}

TEST(Missions, PayOnceAndAStreakIsDoneOnlyAtItsEnd) {
    engine::Storage stores;
    const MissionLog log(stores);
    const std::vector<MissionPrefab> missions{
        {.name = "Once", .RewardGold = 1}, {.name = "Thrice", .In_A_Row = true, .Wins_In_A_Row = 3, .RewardGold = 10}};
    // Each row credits one more bout to the same stores. The third win completes the streak (1 +
    // 10 = 11 Gold), and the fourth pays nothing.
    for (auto [gold, done] : {std::pair{1, 1}, {1, 1}, {11, 2}, {11, 2}}) {
        log.Credit(missions, {});
        log.StoreDoneCounts(missions);
        EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), gold);
        // The -1 default tells a count never stored from a stored zero.
        EXPECT_EQ(stores.Obscured().Get<int>("QuickFightsDone", -1), done);
    }
}

}  // namespace
}  // namespace game
