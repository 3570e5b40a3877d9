/*
 * Pins the pure combat formulas to worked values, without a world or a running bout: damage, the
 * critical meter, stamina, pace, counts, the attack table and touch gestures. Damage is a negative
 * number, so a harder blow is a smaller value. Many cases sit on either side of a threshold, so
 * moving a limit in the rules breaks them at once.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/attack_table.h"
#include "game/combat/count_rules.h"
#include "game/combat/damage_rules.h"
#include "game/combat/stamina_rules.h"
#include "game/combat/touch_rules.h"

namespace game {
namespace {

// An empty energy bar makes the same hit cost about a third more, 125.5 against 94.1. Leaving out
// computer gives the human's case, which adds a factor of 1.05 on top of the 1.5 passed in.
TEST(StandUpDamage, GrowsWithFatigueAndIsHarderOnTheHuman) {
    const float hit = DefendedHit(-200, 0.5f);
    const Condition fresh{.energy = 100, .pool = 100, .computer = true};
    EXPECT_NEAR(StandUpDamage(hit, 1, fresh), -94.141f, 0.01f);
    EXPECT_NEAR(StandUpDamage(hit, 1, {.energy = 0, .pool = 100, .computer = true}), -125.532f, 0.01f);
    EXPECT_NEAR(StandUpDamage(hit, 1.5f, {.energy = 100, .pool = 100}), -94.141f * 1.5f * 1.05f, 0.01f);
    EXPECT_LT(StandUpDamage(DefendedHit(-200, 0), 1, fresh), 0) << "no defence is perfect";
}

// Even a zero hit costs 2.1, and raw hits of 1700 and 9000 come out equal. The combo step scales
// 100 to 175 at 3 but drops it to 70 at 4.
TEST(GroundDamage, IsCappedAndGrowsThroughACombo) {
    EXPECT_FLOAT_EQ(GroundDamage(DefendedGroundHit(0, 1), 1, 0), -2.1f);
    EXPECT_FLOAT_EQ(DefendedGroundHit(-9000, 1), DefendedGroundHit(-1700, 1));
    EXPECT_FLOAT_EQ(GroundDamage(-100, 1, 3), -175);
    EXPECT_FLOAT_EQ(GroundDamage(-100, 1, 4), -70);
}

// Energy down from 200 to 25 multiplies the gain by five, while a first argument of 6 instead of 1
// adds just a fifth. Rest takes 1.89 from a meter of 10 and stops at exactly zero from 1.
TEST(CriticalMeter, FillsFastestOnASpentFighterAndDrainsToZero) {
    Condition fighter{.life = 100, .startLife = 100, .energy = 200, .pool = 200, .fullPool = 200, .computer = true};
    EXPECT_NEAR(CriticalGain(1, fighter), 1.156f, 0.001f);
    EXPECT_NEAR(CriticalAfterRest(10, fighter), 8.11f, 0.001f);
    EXPECT_EQ(CriticalAfterRest(1, fighter), 0);
    fighter.energy = 25;
    EXPECT_NEAR(CriticalGain(1, fighter), 5.781f, 0.001f);
    EXPECT_NEAR(CriticalGain(6, fighter), 6.9375f, 0.001f);
}

TEST(StaminaPool, NeverShrinksToZero) {
    float pool = 3;
    // The loss is worked out anew from the current pool on every pass, and the result must settle
    // on exactly 1.
    for (int attack = 0; attack < 100; ++attack) pool = ShrunkPool(pool, PoolLossPerAttack(0, pool));
    EXPECT_EQ(pool, 1);
}

TEST(FighterPace, HasAFloorExceptInSlowMotion) {
    EXPECT_FLOAT_EQ(FighterPace({.energy = 34, .speedAttribute = 9}).attacks, 1.75f);
    EXPECT_FLOAT_EQ(FighterPace({.energy = 99, .speedAttribute = 9}).attacks, 2.2f);
    EXPECT_FLOAT_EQ(FighterPace({.energy = 99, .speedBoost = 0.5f}).attacks, 1.7f);
    // Slow motion goes below the 1.7 that the halved boost still gets.
    EXPECT_FLOAT_EQ(FighterPace({.energy = 99, .slowMotion = 0.4f}).attacks, 0.7f);
}

TEST(GetUpCount, ComesLaterWithEachFall) {
    EXPECT_EQ(GetUpCount(FirstGetUpAllowance(5000, 0), 0), 4);
    // One point past 5000 halves the count from 4 to 2.
    EXPECT_EQ(GetUpCount(FirstGetUpAllowance(5001, 0), 0), 2);
    EXPECT_EQ(GetUpCount(2, 1), 8);
    EXPECT_EQ(GetUpCount(2, 2), kNeverGetsUp);
    EXPECT_EQ(GetUpCount(FirstGetUpAllowance(0, 0), 0), kNeverGetsUp);
}

TEST(AttackTable, NamesEachIdOnceAndOnlySlotsAndReactionsThatExist) {
    const std::vector<int> attacks = ArmedAttacks();
    // Only neighbours are compared, so this relies on the ids coming in order, with equal ones
    // side by side.
    EXPECT_EQ(std::ranges::adjacent_find(attacks), attacks.end());
    for (const int attack : attacks) {
        EXPECT_LT(FindAttack(attack)->slot, kMoveListSlots) << attack;
        EXPECT_TRUE(IsReaction(FindAttack(attack)->reaction)) << attack;
    }
    EXPECT_FALSE(FindAttack(60));
}

TEST(Gestures, AreReadOnlyInThePunchZoneAndAlongAnAxis) {
    struct Case {
        engine::Vec2 start;
        engine::Vec2 travel;
        std::optional<Gesture> strict;
        std::optional<Gesture> lenient;
    };
    using enum Gesture;
    // Empty braces mean no gesture. Travel is judged per axis: 49 by -49 is still a tap though its
    // length is 69, while 50 along one axis is too far for a tap and too short for a swipe.
    // Positive y is up, and a leftward swipe is not recognised.
    const Case cases[] = {
        {{700, 500}, {0, 0}, Tap, Tap},
        {{700, 500}, {49, -49}, Tap, Tap},
        {{700, 500}, {50, 0}, {}, {}},
        {{700, 500}, {120, 40}, SwipeRight, SwipeRight},
        {{700, 500}, {-30, 120}, SwipeUp, SwipeUp},
        {{700, 500}, {30, -120}, SwipeDown, SwipeDown},
        {{700, 500}, {-120, 0}, {}, {}},
        {{700, 500}, {100, 100}, {}, {}},
        {{499, 500}, {0, 0}, {}, {}},
        {{700, 250}, {0, 0}, {}, Tap},
    };
    for (const auto& [start, travel, strict, lenient] : cases) {
        SCOPED_TRACE(fmt::format("{},{} by {},{}", start.x, start.y, travel.x, travel.y));
        EXPECT_EQ(RecogniseGesture({start, start + travel}, {1000, 1000}, false), strict);
        EXPECT_EQ(RecogniseGesture({start, start + travel}, {1000, 1000}, true), lenient);
    }
}

}  // namespace
}  // namespace game
