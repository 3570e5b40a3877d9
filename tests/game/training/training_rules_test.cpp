/*
 * Pins the numbers of training without loading a scene: thresholds, points, streaks, marker
 * positions, boosts and gains come from plain functions and are compared with fixed values. A
 * DrillTally carries count and streak from one CountRepetition call to the next, so the tests of
 * repetitions depend on the order of their calls. The other functions are checked on their
 * arguments alone.
 */
#include <gtest/gtest.h>

#include "game/training/training_rules.h"

namespace game {
namespace {

// The Backyard rows fit 8 minus the level: 8, 7 and 3 at levels 0, 1 and 5. The Gym goes from 6 at
// level 1 to 2 at level 5 and stays at 2 at level 6. Without a level the answer is 8, and without
// a place it is the third argument, here 11.
TEST(TrainingRules, ThresholdFollowsPlaceAndLevel) {
    struct Case {
        std::optional<TrainingPlace> place;
        std::optional<int> level;
        int expected;
    };
    const Case cases[] = {
        {TrainingPlace::Gym, std::nullopt, 8},
        {TrainingPlace::Backyard, std::nullopt, 8},
        {TrainingPlace::Backyard, 1, 7},
        {TrainingPlace::Gym, 1, 6},
        {TrainingPlace::Backyard, 5, 3},
        {TrainingPlace::Gym, 5, 2},
        {TrainingPlace::Gym, 6, 2},
        {TrainingPlace::Backyard, 0, 8},
        {std::nullopt, 3, 11},
    };
    // An absent place prints the Gym's number, so the has_value flag beside it tells the two
    // apart.
    for (const Case& c : cases)
        EXPECT_EQ(PointsNeeded(c.place, c.level, 11), c.expected)
            << static_cast<int>(c.place.value_or(TrainingPlace::Gym)) << c.place.has_value() << " level "
            << c.level.value_or(-1);
}

TEST(TrainingRules, PointComesWithTheRepetitionPastTheThreshold) {
    DrillTally tally;
    const StreakRule noStreak{};
    std::vector<float> bars;
    std::vector<int> points;
    for (int i = 0; i < 5; ++i) {
        const Repetition repetition = CountRepetition(tally, 3, noStreak);
        bars.push_back(repetition.bar);
        points.push_back(repetition.points);
    }
    // With threshold 3 the third repetition only fills the bar. The fourth earns the point and
    // empties it, and the fifth starts again at a third.
    EXPECT_FLOAT_EQ(bars[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(bars[1], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(bars[2], 1.0f);
    EXPECT_FLOAT_EQ(bars[3], 0.0f);
    EXPECT_FLOAT_EQ(bars[4], 1.0f / 3.0f);
    EXPECT_EQ(points, (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST(TrainingRules, BagStreakAddsTwoAndMayCoincideWithThePoint) {
    // Threshold 6: the seventh repetition both completes the streak and passes the threshold.
    DrillTally tally;
    int total = 0;
    Repetition last;
    for (int i = 0; i < 7; ++i) total += (last = CountRepetition(tally, 6, StreakOf(Drill::Bag))).points;
    EXPECT_TRUE(last.celebrated);
    EXPECT_TRUE(last.passed);
    EXPECT_EQ(last.points, 3);
    EXPECT_EQ(total, 3);

    // A streak carried over from an earlier drill reaches its bonus sooner.
    DrillTally carried{.counter = 0, .streak = 5};
    // The streak goes from 5 to 6 here and to 7 on the next call, which pays the 2. The counter is
    // then only 2 of 8, so no point from the threshold is mixed in.
    EXPECT_FALSE(CountRepetition(carried, 8, StreakOf(Drill::Bag)).celebrated);
    EXPECT_EQ(CountRepetition(carried, 8, StreakOf(Drill::Bag)).points, 2);
}

TEST(TrainingRules, StreaksOfTheQuietDrillsEarnNothingExtra) {
    for (const Drill drill : {Drill::Situps, Drill::Crunch, Drill::Sparring}) {
        // One short of the full length, so a single repetition completes the streak, while
        // threshold 100 keeps the ordinary point out of the result.
        DrillTally tally{.counter = 0, .streak = StreakOf(drill).length - 1};
        const Repetition repetition = CountRepetition(tally, 100, StreakOf(drill));
        EXPECT_TRUE(repetition.celebrated) << NameOf(drill);
        EXPECT_EQ(repetition.points, 0) << NameOf(drill);
    }
}

TEST(TrainingRules, SpeedUpsComeEveryTenSecondsLeft) {
    std::vector<int> seconds;
    for (int left = 59; left >= 0; --left)
        if (IsSpeedUpSecond(left)) seconds.push_back(left);
    // Zero is a multiple of ten too, but must not count as a speed-up.
    EXPECT_EQ(seconds, (std::vector<int>{50, 40, 30, 20, 10}));
}

TEST(TrainingRules, MarkerRunsToAndFroAndCoversTheZoneEdge) {
    EXPECT_FLOAT_EQ(MarkerCentre(0.25f), 0.25f);
    // The way back mirrors the way out: 1.25 gives 2 - 1.25 = 0.75, and after a full round of 2
    // the value 2.5 is again 0.5.
    EXPECT_FLOAT_EQ(MarkerCentre(1.25f), 0.75f);
    EXPECT_FLOAT_EQ(MarkerCentre(2.5f), 0.5f);
    const MarkerTrack track;
    EXPECT_TRUE(MarkerCovers(track, kSitupZoneEdge, kSitupZoneEdge));
    EXPECT_TRUE(MarkerCovers(track, kSitupZoneEdge - 0.079f, kSitupZoneEdge));
    EXPECT_FALSE(MarkerCovers(track, kSitupZoneEdge + 0.09f, kSitupZoneEdge));
    EXPECT_FALSE(MarkerCovers(track, 0.0f, kSitupZoneEdge));
}

TEST(TrainingRules, SessionRoundsHalvesToEven) {
    // Only a multiplier of 1.5 satisfies both lines: 10.5 goes down to 10 and 13.5 up to 14, each
    // to the even neighbour.
    EXPECT_EQ(RoundHalfEven(7 * TrainingAdMultiplier(1)), 10);
    EXPECT_EQ(RoundHalfEven(9 * TrainingAdMultiplier(1)), 14);
    EXPECT_FLOAT_EQ(TrainingAdMultiplier(2), 1.3f);
    EXPECT_FLOAT_EQ(TrainingAdMultiplier(5), 1.1f);

    // The facility's promise: the Gym from 10% more, the Backyard from 15%.
    EXPECT_FLOAT_EQ(BoostOf(TrainingPlace::Gym, 1), 1.1f);
    EXPECT_FLOAT_EQ(BoostOf(TrainingPlace::Gym, 6), 1.15f);
    EXPECT_FLOAT_EQ(BoostOf(TrainingPlace::Backyard, 5), 1.35f);
    EXPECT_FLOAT_EQ(BoostOf(TrainingPlace::Backyard, 0), 1.15f);
    EXPECT_EQ(BoostedPoints(BoostOf(TrainingPlace::Gym, 6), 20), 23);
}

TEST(TrainingRules, TicketTrainingGainsAndPortions) {
    EXPECT_EQ(GainsOf(false).lowest, 1);
    EXPECT_EQ(GainsOf(false).highest, 3);
    EXPECT_EQ(GainsOf(true).highest, 30);
    // The portions add up to less than the gain: 3 / 1.11 is 2.7027. The multiplier for false
    // doubles that, and a gain of 30 gives ten times as much.
    EXPECT_NEAR(kCollectPortions * CollectPortion(3), 2.7027f, 1e-4f);
    EXPECT_NEAR(kCollectPortions * CollectPortion(3 * GainAdMultiplier(false)), 5.4054f, 1e-4f);
    EXPECT_NEAR(kCollectPortions * CollectPortion(30), 27.027f, 1e-3f);
}

}  // namespace
}  // namespace game
