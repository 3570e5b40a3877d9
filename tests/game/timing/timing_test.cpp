/*
 * Checks the arithmetic of waiting: countdowns, falling prices, clock texts and regeneration, and
 * then the TimedSlot that keeps such a wait in storage. The rules are plain functions from seconds
 * to a result, and the slot is handed the current date, so no test has to wait for real time. A
 * slot saves its countdown together with a date, and a later slot with the same keys and number
 * works out what remains from both.
 */
#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "game/timing/timed_slot.h"
#include "game/timing/timer_rules.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The time away is subtracted and the result stops at zero: 100 - 500 gives 0. A clock set back
// makes the time away negative, so 100 - (-20) gives 120.
TEST(Countdown, TheTimeAwayComesOffAndAClockSetBackLengthensIt) {
    struct Case {
        int saved;
        int away;
        int left;
    };
    for (const Case& c : {Case{100, 30, 70}, {100, 100, 0}, {100, 500, 0}, {100, -20, 120}, {0, 0, 0}})
        EXPECT_EQ(RemainingAfter(c.saved, c.away), c.left) << c.saved << " - " << c.away;
}

// The finish is reported only by a tick that starts at zero or below, so a display can show zero
// for one tick first. A value already below zero is left as it is.
TEST(Countdown, FinishesOnTheTickAfterItShowsZero) {
    EXPECT_EQ(TickCountdown(10800), (CountdownTick{10799, false}));
    EXPECT_EQ(TickCountdown(1), (CountdownTick{0, false}));
    EXPECT_EQ(TickCountdown(0), (CountdownTick{0, true}));
    EXPECT_EQ(TickCountdown(-40), (CountdownTick{-40, true})) << "caught up past its end";

    int remaining = 3 * 3600;
    // Starts at one to count the finishing tick, which the loop condition sees but the body does
    // not: 10800 ticks down to zero and one more make 10801.
    int ticks = 1;
    for (; !TickCountdown(remaining).finished; ++ticks) remaining = TickCountdown(remaining).remaining;
    EXPECT_EQ(ticks, 3 * 3600 + 1);
}

// The arguments are the current price, the starting price, the full wait and the seconds passed.
// Half the wait takes off half the starting price: 60 - 60 * 1800 / 3600 = 30. Twice the wait
// would give -60, but the price stops at 1. A step of -600 s counts as one second, 30 - 60 / 3600
// = 29.98333, so a clock set back cannot raise it.
TEST(Countdown, ThePriceFallsWithTheWaitButNeverRisesNorReachesNothing) {
    struct Case {
        float price;
        int seconds;
        float lowered;
    };
    // A price of 60 over an hour loses one a minute.
    for (const Case& c :
         {Case{60.0f, 60, 59.0f}, {60.0f, 1800, 30.0f}, {60.0f, 7200, 1.0f}, {30.0f, -600, 29.98333f}, {1.0f, 1, 1.0f}})
        EXPECT_NEAR(LoweredPrice(c.price, 60, 3600, c.seconds), c.lowered, 1e-4f) << c.seconds << " s";
    // With no wait to divide by, the price goes straight to its floor.
    EXPECT_EQ(LoweredPrice(60.0f, 60, 0, 1), 1.0f) << "a wait of no length";
}

// Parts are cut off, not rounded: 3570 s is 59 min 30 s and reads 00:59. Negative time reads as
// zero. The Minutes face shows the minute within the hour, so 4020 s reads 07 and not 67.
TEST(Countdown, ReadsAsHoursAndMinutesOrWithSeconds) {
    struct Case {
        int seconds;
        ClockFace face;
        const char* shown;
    };
    for (const Case& c : {Case{-5, ClockFace::HoursMinutes, "00:00"},
                          {10799, ClockFace::HoursMinutes, "02:59"},
                          {3570, ClockFace::HoursMinutes, "00:59"},
                          {86399, ClockFace::HoursMinutes, "23:59"},
                          {86399, ClockFace::HoursMinutesSeconds, "23:59:59"},
                          {0, ClockFace::HoursMinutesSeconds, "00:00:00"},
                          {419, ClockFace::Minutes, "06"},
                          {3600 + 420, ClockFace::Minutes, "07"}})
        EXPECT_EQ(ClockText(c.seconds, c.face), c.shown) << c.seconds;
}

// A state holds the amount and the seconds to the next one; the period is 1800 s and the most is
// 5. Being away 4000 s covers two whole periods and 400 s of a third: three are paid, 1 + 3 = 4,
// and 1400 s remain. Away for less than the time left, nothing is paid and only the clock moves,
// 1800 - 300 = 1500. A negative time away lengthens the wait.
TEST(Regen, EveryPeriodStartedWhileAwayPaysUpToTheMost) {
    struct Case {
        RegenState left;
        int away;
        RegenState expected;
    };
    for (const Case& row :
         {Case{{4, 1800}, 300, {4, 1500}}, Case{{1, 600}, 4000, {4, 1400}}, Case{{1, 600}, 3600, {3, 1800}},
          Case{{0, 600}, 90000, {5, 1800}}, Case{{5, 0}, 10, {5, 1800}}, Case{{2, 1000}, -600, {2, 1600}}})
        EXPECT_EQ(CatchUpRegen(row.left, row.away, 1800, 5), row.expected) << row.away;

    // The last argument is the threshold for paying: a tick that starts with 60 s left only counts
    // down, while one that starts with 59 pays and begins a new period.
    EXPECT_EQ(TickRegen({2, 60}, 1800, 5, 60), (RegenState{2, 59}));
    EXPECT_EQ(TickRegen({2, 59}, 1800, 5, 60), (RegenState{3, 1800})) << "arrives as the minutes turn to zero";
    EXPECT_EQ(TickRegen({5, 30}, 1800, 5, 60), (RegenState{5, 1800})) << "stands still at the most";
}

// A slot of a made-up centre, numbered like the saves' keys.
constexpr TimedSlotKeys kShedKeys{
    .item = {"_Shed{}Item"},
    .status = {"_Shed{}Status"},
    .statusNames = {"", "Unlocking", "Ready"},
    .remaining = {"_Shed{}Remaining"},
    .savedAt = {"_Shed{}ClaimStarted"},
};

TEST(TimedSlot, KeepsItselfUnderTheKeysItIsGivenAndCatchesUpByTheWallClock) {
    engine::Storage stores;
    const engine::Date saved = engine::Date{} + 1000h;
    const TimedSlot slot(stores, kShedKeys, 2);
    // With nothing stored yet, the slot reports no countdown at all rather than one of zero
    // seconds.
    EXPECT_FALSE(slot.Saved(saved));
    EXPECT_EQ(slot.Status(), SlotStatus::None);

    slot.Item().Set("Rake");
    slot.SetStatus(SlotStatus::Running);
    slot.SaveCountdown(600, saved);
    // The slot's number replaces the braces in each key, and the status is stored as its name from
    // the table, not as a number.
    EXPECT_EQ(stores.Obscured().Get<std::string>("_Shed2Status", ""), "Unlocking");
    EXPECT_EQ(stores.Obscured().Get<int>("_Shed2Remaining", 0), 600);
    EXPECT_TRUE(stores.Obscured().Has("_Shed2ClaimStarted"));
    EXPECT_FALSE(stores.Obscured().Has("_Shed1Status")) << "each slot has its own keys";

    // A second slot object with the same number reads what the first wrote, so the state lives in
    // the storage and not in the object. 600 - 250 leaves 350; an hour backwards gives 600 + 3600
    // = 4200.
    const std::optional<SavedCountdown> later = TimedSlot(stores, kShedKeys, 2).Saved(saved + 250s);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->secondsAway, 250);
    EXPECT_EQ(later->Remaining(), 350);
    EXPECT_EQ(TimedSlot(stores, kShedKeys, 2).Saved(saved - 1h)->Remaining(), 4200);

    stores.Obscured().Set("_Shed2Status", std::string("Broken"));
    EXPECT_EQ(slot.Status(), SlotStatus::None) << "a status that no name stands for";
    slot.Clear();
    // Clearing leaves no key with this prefix, not even the status that could not be read.
    EXPECT_EQ(stores.Obscured().Keys("_Shed"), std::vector<std::string>{});
}

TEST(TimedSlot, ThePriceIsKeptAsItFalls) {
    // Keys without braces serve a slot that is made without a number, and the keys this test does
    // not use stay unset.
    constexpr TimedSlotKeys kStall{.fullTime = {"StallFull"}, .price = {"StallPrice"}};
    engine::Storage stores;
    const TimedSlot slot(stores, kStall);
    // LowerPrice is not given the full wait and takes it from the slot, so it has to be stored
    // first. The result is 60 - 60 * 600 / 3600 = 50.
    slot.FullTime().Set(3600);
    EXPECT_FLOAT_EQ(slot.LowerPrice(60.0f, 60, 600), 50.0f);
    EXPECT_FLOAT_EQ(slot.Price().Get(), 50.0f);
}

}  // namespace
}  // namespace game
