/*
 * Checks the daily reward at two levels: the calendar functions that write, read and compare claim
 * dates, and the whole reward ladder played through the main menu. The calendar tests pass in
 * fixed times, while the ladder tests move the game's clock by whole days and load the menu again.
 * Gold and the claim count carry over from visit to visit, so the steps within a ladder test
 * depend on their order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/career/daily_reward_rules.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace std::chrono;

// The time parts are simply added to midnight, so an hour of 24 would give the start of the next
// day.
LocalTime Local(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute} + seconds{second};
}

TEST(DailyCalendar, WritesOneFormAndReadsEveryFormThatSavesHold) {
    EXPECT_EQ(WriteClaimDate(Local(2026, 12, 29, 4, 5)), "12/29/2026 4:05 AM");
    EXPECT_EQ(WriteClaimDate(Local(2026, 1, 2, 0, 30)), "1/2/2026 12:30 AM");
    EXPECT_EQ(WriteClaimDate(Local(2026, 7, 4, 13, 0)), "7/4/2026 1:00 PM");
    // The text's hours are taken as local time whatever zone it names: 18:40 GMT stays 18:40.
    // Twelve with AM is hour 0.
    const std::pair<const char*, LocalTime> read[] = {
        {"12/29/2026 4:05 AM", Local(2026, 12, 29, 4, 5)},
        {"12/29/2026 4:05:09 PM", Local(2026, 12, 29, 16, 5, 9)},
        {"12/29/2026 12:05 AM", Local(2026, 12, 29, 0, 5)},
        {"03/09/2026 07:15:00", Local(2026, 3, 9, 7, 15)},
        {"3/9/2026 11 PM", Local(2026, 3, 9, 23)},
        {"3/9/2026 7:15", Local(2026, 3, 9, 7, 15)},
        {"Tue, 29 Dec 2026 18:40:00 GMT", Local(2026, 12, 29, 18, 40)},
        {"29 Dec 2026 18:40:00", Local(2026, 12, 29, 18, 40)},
    };
    for (const auto& [text, time] : read) EXPECT_EQ(ReadClaimDate(text), time) << text;
    // What no form reads, such as a date in another culture's order or a weekday that does not fit, is year 1.
    for (const char* text : {"29.12.2026 04:05", "2026-12-29 04:05", "Mon, 29 Dec 2026 18:40:00 GMT",
                             "13/1/2026 4:05 AM", "12/29/2026 13:05 PM", ""})
        EXPECT_EQ(ReadClaimDate(text), local_days{year{1} / January / day{1}}) << text;
}

TEST(DailyCalendar, OpensTheNextStepOnTheDayAfterAndStartsOverAfterAMissedDay) {
    // Ten minutes before midnight, to show that calendar days count and not hours: 00:01 the next
    // day already unlocks, and midnight a day later, only 24 hours and 10 minutes after the claim,
    // already resets.
    const LocalTime claim = Local(2026, 3, 2, 23, 50);
    struct Case {
        LocalTime today;
        int claimed;
        DailyCheck check;
    };
    const Case cases[] = {
        {Local(2026, 3, 2, 23, 59), 1, DailyCheck::Nothing}, {Local(2026, 3, 3, 0, 1), 1, DailyCheck::Unlock},
        {Local(2026, 3, 3, 23, 59), 4, DailyCheck::Unlock},  {Local(2026, 3, 3, 9), 5, DailyCheck::Nothing},
        {Local(2026, 3, 4, 0, 0), 1, DailyCheck::Reset},     {Local(2026, 3, 1, 9), 1, DailyCheck::Nothing},
    };
    // The last argument is the number of steps, so with 5 of 5 claimed the following day opens
    // nothing.
    for (const Case& c : cases) EXPECT_EQ(CheckDaily(c.today, claim, c.claimed, 5), c.check) << WriteClaimDate(c.today);
    // Fixes only the sum; the ladder test below pins the split as 50, 100, 150, 200 and no gold
    // for the fifth step.
    EXPECT_EQ(DailyGold(0) + DailyGold(1) + DailyGold(2) + DailyGold(3) + DailyGold(4), 500);
}

TEST(DailyCalendar, AMorningClaimEastOfUtcIsTodaysClaimAllDayLong) {
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text that getenv pointed to. From here on
    // `saved` only tells whether TZ was set at all.
    const std::string before = saved ? saved : "";
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    // 08:00 in Tokyo is 23:00 the day before in UTC; 19:00 the same evening is 10:00 UTC.
    const auto utc = [](int d, int hour) { return engine::Date(sys_days{2026y / December / d} + hours{hour}); };
    const LocalTime claimed = ReadClaimDate(WriteClaimDate(LocalTimeOf(utc(28, 23))));
    EXPECT_EQ(claimed, Local(2026, 12, 29, 8));
    EXPECT_EQ(CheckDaily(LocalTimeOf(utc(29, 10)), claimed, 1, 5), DailyCheck::Nothing);
    // 16:00 UTC is 01:00 on 30 December in Tokyo, so the next step opens although UTC still has
    // the 29th.
    EXPECT_EQ(CheckDaily(LocalTimeOf(utc(29, 16)), claimed, 1, 5), DailyCheck::Unlock);
    // A variable that was not set is removed instead of set to empty, since the C library treats
    // the two differently.
    saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
}

class DailyLadder : public testing::Test {
protected:
    /// Enters the main menu `days` days on, and tells whether today's step waits.
    bool Enter(int days = 0) {
        if (days) game.Do(fmt::format("clock {}", days * 86400));
        game.Load("MainMenu");
        game.Wait(1.5f);
        return game.Find("DailyBanner").Active();
    }
    // Returns the whole gold balance after the claim, not the amount paid, so the expected values
    // in a test add up. The banner must be showing, as the ladder is opened through it.
    std::string Claim(int step) {
        game.Do(fmt::format("tap DailyBanner\nwait 0.3\ntap Step{}\nwait 1", step));
        return game.Do("get obscured Gold");
    }
    std::string Claimed() { return game.Do("get saves DailyRewardFile2.txt?tag=ClaimedRewardsCount"); }

    TestGame game;
};

TEST_F(DailyLadder, PaysAStepADayBySteppingThroughTheMenuAndStartsOverAfterAMissedDay) {
    ASSERT_TRUE(Enter());
    const auto status = [&](int step) { return game.Get<engine::Text>(fmt::format("Step{}/Status", step)).Shown(); };
    EXPECT_EQ(status(1), "CLAIM");
    EXPECT_EQ(status(2), "");
    game.Do("set obscured Gold 0");
    EXPECT_EQ(Claim(1), "50");
    EXPECT_EQ(status(1), "CLAIMED");
    EXPECT_FALSE(game.Find("DailyBanner").Active());
    // The same day nothing more is paid, whatever is tapped.
    EXPECT_FALSE(Enter());
    // The banner is hidden by now, so the ladder is opened directly to show that it offers no step
    // to tap.
    game.Find("DailyLadder").Show();
    game.Wait(0.5f);
    EXPECT_THAT(game.Do("controls"), testing::Not(testing::HasSubstr("Step")));

    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Claim(2), "150");
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Claim(3), "300");
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Claim(4), "500");
    ASSERT_TRUE(Enter(1));
    // The fifth step leaves the gold at 500 and brings up DailyBox instead.
    EXPECT_EQ(Claim(5), "500");
    EXPECT_TRUE(game.Find("DailyBox").Active());
    EXPECT_EQ(Claimed(), "5");

    // The ladder is done; a day missed after it starts it over, and the next visit opens the first step again.
    EXPECT_FALSE(Enter(1));
    EXPECT_FALSE(Enter(1));
    // The first visit fell one day after the last claim and changed nothing; the second fell two
    // days after it and removed the count, yet the banner only returns on the visit after that.
    EXPECT_EQ(Claimed(), "absent");
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Claim(1), "550");
}

TEST_F(DailyLadder, EachDaysStepPaysTheGoldItShows) {
    // Stops at four because the fifth step pays no gold.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Enter(step == 1 ? 0 : 1));
        // Starting from 7 instead of 0 shows that the claim adds to the balance: a step showing 50
        // must leave 57.
        game.Do("set obscured Gold 7\ntap DailyBanner\nwait 0.3");
        const std::string shown = game.Get<engine::Text>(fmt::format("Step{}/Amount", step)).Shown();
        game.Do(fmt::format("tap Step{}\nwait 1", step));
        // An amount that cannot be read counts as -1, so 6 would be expected and a claim that adds
        // gold fails the check.
        EXPECT_EQ(game.Do("get obscured Gold"), std::to_string(7 + engine::ParseInt(shown).value_or(-1))) << shown;
    }
}

}  // namespace
}  // namespace game
