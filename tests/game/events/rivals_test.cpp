/*
 * Checks the rivals event from its plain rules up to its screens. The first tests call the rules
 * and the stored records directly, with tables of good and damaged values. The RivalsScreen tests
 * then drive a running game by script: they write saved records, load the scene so that it picks
 * them up, tap buttons and read the records back. Those records are the state shared between the
 * Events screen, the rivals screen, the press conference and the bout, so a test has to set them
 * before it visits a scene. The last test covers the mark that tells a rivals bout from others
 * while the game is paused.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/belt_press.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/events/rivals_events.h"
#include "game/events/rivals_records.h"
#include "game/events/rivals_rules.h"
#include "game/events/rivals_system.h"
#include "game/events/title_records.h"
#include "game/fighter/fighter_templates.h"
#include "game/services/house_ads.h"
#include "game/sound/sound_bank.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;
using Status = RivalsBoutFace::Status;

// Stars are stored one lower than they are shown: a win stored with 0 shows one star, and one
// stored with 2 shows three and has nothing left to retry. No row offers both buttons, and an owed
// retry turns the retry button into the fight button. A status that is neither WON nor LOST, such
// as DRAWN, counts as an open bout, and its stored stars are ignored.
TEST(RivalsRules, ACardShowsItsResultItsStarsAndWhetherItCanBeFoughtOrRetried) {
    struct Case {
        RivalsResult result;
        RivalsBoutFace face;
    };
    const Case cases[] = {
        {{}, {Status::Open, 0, true, false}},
        {{"WON", 0}, {Status::Won, 1, false, true}},
        {{"WON", 1}, {Status::Won, 2, false, true}},
        {{"WON", 2}, {Status::Won, 3, false, false}},
        // A win whose stars were never written shows none and offers no retry.
        {{"WON", std::nullopt}, {Status::Won, 0, false, false}},
        {{"LOST", 1}, {Status::Lost, 0, false, true}},
        // A retry paid for and not yet fought is fought from the fight button.
        {{"LOST", std::nullopt, true}, {Status::Lost, 0, true, false}},
        {{"WON", 0, true}, {Status::Won, 1, true, false}},
        {{"DRAWN", 2}, {Status::Open, 0, true, false}},
    };
    for (const Case& c : cases) {
        const RivalsBoutFace face = FaceOf(c.result);
        EXPECT_EQ(face.status, c.face.status) << c.result.status;
        EXPECT_EQ(face.stars, c.face.stars) << c.result.status << " " << c.result.stars.value_or(-1);
        EXPECT_EQ(face.fight, c.face.fight) << c.result.status << " owed " << c.result.retryOwed;
        EXPECT_EQ(face.retry, c.face.retry) << c.result.status << " owed " << c.result.retryOwed;
    }
}

// Only 0, 1 and 2 are star counts a bout can store. The values -1 and 3 sit just outside that
// range, and the two integer limits would overflow in a careless "plus one".
TEST(RivalsRecords, AStoredStarCountThatNoBoutCanEarnReadsAsNone) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    kRivalsStatus(stores, 0).Set(std::string("WON"));
    for (const int junk : {INT_MAX, INT_MIN, -1, 3}) {
        kRivalsStars(stores, 0).Set(junk);
        EXPECT_EQ(ReadRivalsResult(stores, 0).stars, std::nullopt) << junk;
    }
    // The highest valid value must still come through, so the range check can't pass by rejecting
    // everything.
    kRivalsStars(stores, 0).Set(2);
    EXPECT_EQ(ReadRivalsResult(stores, 0).stars, 2);
}

// The won count runs from 1 to 3 and is stored one lower, while the total grows by the full count:
// a total of 4 and a win of 3 give stored stars 2 and total 7. Counts out of range are clamped
// first, so 9 acts as 3 and -4 as 1. A negative total counts as 0, hence INT_MIN and a win of 2
// make 2, and a total near INT_MAX stops there.
TEST(RivalsRecords, AWinCountsOneToThreeStarsAndNeverWrapsAroundADamagedTotal) {
    struct Case {
        std::optional<int> storedStars;
        int storedTotal;
        std::optional<int> won;
        std::optional<int> stars;
        int total;
    };
    const Case cases[] = {
        {std::nullopt, 4, 3, 2, 7},
        {0, 4, std::nullopt, 0, 5},
        // Street rules keep the stars that the bout had, and a win without any counts one.
        {std::nullopt, 4, std::nullopt, std::nullopt, 5},
        {INT_MAX, INT_MAX, std::nullopt, INT_MAX, INT_MAX},
        {std::nullopt, INT_MAX - 1, 3, 2, INT_MAX},
        {std::nullopt, INT_MIN, 2, 1, 2},
        {std::nullopt, 0, 9, 2, 3},
        {std::nullopt, 0, -4, 0, 1},
    };
    for (const Case& c : cases) {
        // Rows without stored stars expect none left over from the row before, so each row gets a
        // game of its own.
        TestGame game;
        Storage& stores = game.Service<Storage>();
        // RecordRivalsWin takes no bout number; it writes to the bout selected here, which is why
        // the checks below read index 1.
        kRivalsBout(stores).Set(1);
        if (c.storedStars) kRivalsStars(stores, 1).Set(*c.storedStars);
        kRivalsTotalStars(stores).Set(c.storedTotal);
        RecordRivalsWin(stores, c.won);
        const std::string what =
            fmt::format("stars {} total {} won {}", c.storedStars.value_or(-99), c.storedTotal, c.won.value_or(-99));
        // Find keeps "never written" apart from a stored 0, which matters for the row where a win
        // leaves no star record.
        EXPECT_EQ(kRivalsStars(stores, 1).Find(), c.stars) << what;
        EXPECT_EQ(kRivalsTotalStars(stores).Get(), c.total) << what;
        EXPECT_EQ(kRivalsStatus(stores, 1).Get(), "WON") << what;
    }
}

// The stored count is brought into 0 to 7 before the day is added: -3 counts as 0 and gives 1,
// while 7 and INT_MAX both give 7 without overflowing.
TEST(RivalsRecords, ADayDoneCountsUpToTheWeeksEndWhateverADamagedSaveHeld) {
    // The first pair spells out its type because the bare braces after it take theirs from it.
    for (const auto& [stored, next] :
         {std::pair{std::optional<int>{}, 1}, {3, 4}, {6, 7}, {7, 7}, {INT_MAX, 7}, {INT_MIN, 1}, {-3, 1}}) {
        TestGame game;
        Storage& stores = game.Service<Storage>();
        if (stored) kRewardStreak(stores).Set(*stored);
        EXPECT_EQ(FinishRivalsDay(stores), next) << stored.value_or(-99);
        EXPECT_EQ(kRewardStreak(stores).Get(), next) << stored.value_or(-99);
    }
}

TEST(RivalsRules, TheRetryPriceRisesOnceAVisitByTheFirstGoldOfferOpened) {
    // Over visits: the second retry costs the base, the third twice it, the (k+1)-th k times it.
    for (const auto& [rebuys, price] : {std::pair{1, 25}, {2, 50}, {3, 75}, {5, 125}}) {
        // A price rises only once, so each row needs a new one.
        RetryPrice visit{.price = 25};
        visit.Raise(rebuys);
        EXPECT_EQ(visit.price, price) << rebuys;
    }
    RetryPrice visit{.price = 25};
    visit.Raise(3);
    visit.Raise(2);
    EXPECT_EQ(visit.price, 75) << "a second bout's offer shows the price that the first set";
    RetryPrice once{.price = 25};
    // After Raise(1) the price is still 25, so the price alone can't tell that an offer was
    // already opened. Without a separate memory of it, Raise(4) would lift the price to 100.
    once.Raise(1);
    once.Raise(4);
    EXPECT_EQ(once.price, 25) << "a first offer at the base price keeps it for the visit";
}

TEST(RivalsRules, ArrowsFavourTheStrongerSideAndDaysOpenOneAfterAnother) {
    using Look = FormArrows::Look;
    EXPECT_EQ(ArrowsFor(1.2f, 1.0f).player1, Look::Up);
    EXPECT_EQ(ArrowsFor(1.2f, 1.0f).player2, Look::Down);
    EXPECT_EQ(ArrowsFor(0.9f, 1.0f).player1, Look::Down);
    EXPECT_EQ(ArrowsFor(0.9f, 1.0f).player2, Look::Up);
    EXPECT_EQ(ArrowsFor(1.1f, 1.1f).player1, Look::Even);
    EXPECT_EQ(ArrowsFor(1.1f, 1.1f).player2, Look::Even);

    // Spells the week as one letter a day, using the slot's enum value as an index into "DTL", so
    // the order of the enumerators matters. With a streak of 3, days 0 to 2 give D, day 3 gives T
    // and the rest L; a streak past the week gives D throughout.
    const auto week = [](int streak) {
        std::string days;
        for (int day = 0; day < kEventDays; ++day) days += "DTL"[static_cast<int>(SlotOfDay(day, streak))];
        return days;
    };
    EXPECT_EQ(week(0), "TLLLLLL");
    EXPECT_EQ(week(3), "DDDTLLL");
    EXPECT_EQ(week(7), "DDDDDDD");
    EXPECT_EQ(week(9), "DDDDDDD");
}

/// The week of events and its rivals screen, on a profile of their own, with the ad object of a run.
class RivalsScreen : public testing::Test {
protected:
    RivalsScreen() {
        game.Do("set obscured _PrivacyConsent 1\nset obscured _AdServe 0");
        // Script calls to AdCommands need an object that carries it, and the rivals scene is
        // loaded without one being added again.
        game.LoadText("- {name: Ads, AdCommands: {}}");
    }

    Storage& Stores() { return game.Service<Storage>(); }
    // Loading the scene anew makes it read the records as they now stand; the wait gives it time
    // to set up its buttons.
    void Visit() {
        game.Load("Rivals");
        game.Wait(0.3f);
    }
    // Buttons may be hidden through the group that holds them, so the direct parent is asked too.
    // The path must therefore name an object that has a parent.
    bool Shows(const std::string& path) {
        const engine::Object& object = game.Find(path);
        return object.Active() && object.Parent()->Active();
    }
    std::string Scene() { return game.World().SceneName(); }

    // GoogleTest builds a new fixture for each test, so records set in one test don't reach the
    // next.
    TestGame game;
};

TEST_F(RivalsScreen, AFightButtonHandsTheDesignedBoutToItsPressConferenceAndTheFight) {
    game.Do("set obscured Current_CustomEventID 1");
    Visit();
    // Expected values come from the event data itself, so redesigning a bout doesn't break the
    // test. Index 1 matches the event ID stored above.
    const RivalsScript& event = RivalsEvents(game.Service<engine::Resources>())[1];
    EXPECT_EQ(game.Get<engine::Text>("EventTitle").Shown(), event.eventName);
    game.Do("tap FightButton1\nwait 0.1");
    const RivalsBout& bout = event.bouts[1];
    EXPECT_EQ(kPlayer1(Stores()).Get(), bout.player1);
    EXPECT_EQ(kPlayer2(Stores()).Get(), bout.player2);
    EXPECT_EQ(kMap(Stores()).Get(), bout.Venue());
    EXPECT_EQ(CurrentGameMode(Stores()), bout.Mode());
    EXPECT_EQ(kRivalsDifficulty(Stores()).Get(), bout.difficulty);
    EXPECT_FLOAT_EQ(kRivalsPlayer2Multiplier(Stores()).Get(), bout.player2Mult);
    // The two ones differ in meaning: _Rivals_Fight holds the index of the tapped bout, while
    // Custom_Event is the on/off mark of a rivals bout.
    game.Do(
        "expect obscured _Rivals_Fight 1\nexpect obscured Custom_Event 1\nuntil scene \"Press RIVALS\" 5\nwait 0.5");
    // The designed fighters face the press as they are; the multipliers wait for the bout.
    const auto& press = game.Get<BeltPressVoiceSystem>();
    ASSERT_TRUE(press.player1 && press.player2);
    // The multiplier is already stored at this point, yet the total must equal the plain
    // template's; applying it here as well would count it twice by the bout.
    EXPECT_FLOAT_EQ(press.player2->Total(), FighterTemplate(game.Service<engine::Resources>(), bout.player2).Total());
    EXPECT_EQ(press.player1->Name, bout.player1);
    EXPECT_FALSE(press.beltGO->Owner().Active());
    // Both speak in voices of their own, a grudge's rather than a title's, in every tone.
    for (const auto& [side, lines] : {std::pair{"Voices/Challenger/", &press.respectVoicesPlayer},
                                      {"Voices/Challenger/", &press.neutralVoicesPlayer},
                                      {"Voices/Challenger/", &press.trashVoicesPlayer},
                                      {"Voices/Nemesis/", &press.respectVoices},
                                      {"Voices/Nemesis/", &press.neutralVoices},
                                      {"Voices/Nemesis/", &press.trashVoices}}) {
        // Stops the test before a missing bank is dereferenced on the next lines.
        ASSERT_TRUE(*lines) << side;
        EXPECT_GE(lines->get()->clips.Count(), 3) << side;
        for (const auto& clip : lines->get()->clips) EXPECT_THAT(clip->Name(), testing::StartsWith(side));
    }

    // Backing out leaves the bout unfought and no longer marked as a rivals bout.
    game.Do("tap BackButton\nuntil scene Rivals 5\nwait 0.3\nexpect obscured Custom_Event 0");
    // No result was recorded, so the bout is still open and can be fought again, which must set
    // the mark once more.
    EXPECT_TRUE(Shows("FightButton1"));
    game.Do(R"(tap FightButton1
               until scene "Press RIVALS" 5
               wait 0.5
               tap "PRESS ROOM"
               wait 3
               tap FIGHT
               until scene MMA_GameScene 5
               expect obscured Custom_Event 1)");
}

TEST_F(RivalsScreen, TheFirstRetryIsByAnAdAndTheNextOnesByGoldAtARisingPrice) {
    // Bout 0 has no retries on record, which makes its first one an ad offer. The 100 Gold would
    // cover a paid retry, so the unchanged balance later shows that the ad path charges nothing.
    game.Do(
        "set obscured Gold 100\nset obscured Rivals_Status_0 \"LOST\"\nset obscured Rivals_Status_1 \"WON\"\nset "
        "obscured "
        "Rivals_Status_1_Stars 2");
    Visit();
    EXPECT_TRUE(Shows("RetryButton0"));
    EXPECT_FALSE(Shows("FightButton0"));
    EXPECT_FALSE(Shows("RetryButton1")) << "three stars leave nothing to retry";
    game.Do("tap RetryButton0\nwait 0.3");
    EXPECT_TRUE(Shows("RetryDialog/Window/Content/ByAd"));
    EXPECT_FALSE(Shows("RetryDialog/Window/Content/ByGold"));
    game.Do("tap \"WATCH AD\"\nwait 1.2");
    ASSERT_TRUE(game.Service<HouseAds>().Showing());
    game.Wait(HouseAds::kRewardedSeconds + 0.5f);
    game.Do(R"(tap CloseButton
               until scene "Press RIVALS" 5
               expect obscured Rivals_Status_0_Rebuys 1
               expect obscured Rivals_Status_0_RetryOwed 1
               expect obscured _Rivals_Fight 0
               expect obscured Gold 100)");

    // Later visits: bout 0 has had three retries and bout 2 two; the first Gold offer opened sets the price.
    game.Do(R"(delete obscured Rivals_Status_0_RetryOwed
               set obscured Rivals_Status_0_Rebuys 3
               set obscured Rivals_Status_2 "LOST"
               set obscured Rivals_Status_2_Rebuys 2
               set obscured Gold 75)");
    // A new visit starts a new price. Bout 0 with three retries sets it to 3 x 25 = 75, and bout
    // 2, which alone would ask 2 x 25 = 50, then shows 75 as well.
    Visit();
    game.Do("tap RetryButton0\nwait 0.3\nexpect text 75\ntap CloseButton\nwait 0.3\ntap RetryButton2\nwait 0.3");
    EXPECT_EQ(game.Get<RivalsSystem>().Price(), 75);
    // Exactly enough Gold pays.
    game.Do(R"(tap PAY
               wait 0.1
               expect obscured Gold 0
               expect obscured Rivals_Status_2_Rebuys 3
               expect obscured Rivals_Status_2_RetryOwed 1
               expect obscured _Rivals_Fight 2
               until scene "Press RIVALS" 5)");
}

TEST_F(RivalsScreen, AnAdsRetryIsPaidAsTheAdShowsEvenWhenItIsClosedAtOnce) {
    game.Do("set obscured Rivals_Status_0 \"LOST\"");
    Visit();
    game.Do("tap RetryButton0\nwait 0.3\ntap \"WATCH AD\"\nwait 1.2");
    ASSERT_TRUE(game.Service<HouseAds>().Showing());
    // The retry is checked before the close button is tapped, so it is recorded while the ad is
    // still up. The second check shows that closing doesn't count it again.
    game.Do(R"(expect obscured Rivals_Status_0_Rebuys 1
               expect obscured Rivals_Status_0_RetryOwed 1
               tap CloseButton
               until scene "Press RIVALS" 5
               expect obscured Rivals_Status_0_Rebuys 1)");
}

TEST_F(RivalsScreen, ARetryShortOfGoldOrAlreadyOwedCostsNothing) {
    // One earlier retry makes this a Gold offer at the base price of 25, which 24 Gold misses by
    // one.
    game.Do("set obscured Rivals_Status_0 \"LOST\"\nset obscured Rivals_Status_0_Rebuys 1\nset obscured Gold 24");
    Visit();
    game.Do("tap RetryButton0\nwait 0.3\ntap PAY\nwait 0.5");
    EXPECT_EQ(Scene(), "Rivals");
    game.Do(
        "expect obscured Gold 24\nexpect obscured Rivals_Status_0_Rebuys 1\nexpect obscured Rivals_Status_0_RetryOwed "
        "absent");

    // A retry owed from before shows the fight button, and offers to pay again nothing.
    game.Do("set obscured Gold 500\nset obscured Rivals_Status_0_RetryOwed 1");
    Visit();
    EXPECT_TRUE(Shows("FightButton0"));
    EXPECT_FALSE(Shows("RetryButton0"));
    // The retry button is hidden, so the functions are called directly: the payment itself has to
    // refuse an owed retry. With 500 Gold the refusal can't come from a lack of funds.
    game.Do("call RivalsSystem.RebuyFunction 0\ncall RivalsSystem.PayRebuy\nwait 0.1\nexpect obscured Gold 500");
    // The same holds for the ad path: even an ad watched to its end leaves the count at 1.
    game.Do("call AdCommands.LoadRewardedAd_Rebuy 0\nwait 1.2");
    game.Wait(HouseAds::kRewardedSeconds + 0.5f);
    game.Do("tap CloseButton\nwait 0.5\nexpect obscured Rivals_Status_0_Rebuys 1");
}

TEST_F(RivalsScreen, WinningAllThreeFinishesTheDayOnceAndOpensTheNext) {
    // The total agrees with the two wins: stored stars 2 and 0 are worth three and one, together
    // 4.
    game.Do(R"(set obscured Rivals_Status_0 "WON"
               set obscured Rivals_Status_0_Stars 2
               set obscured Rivals_Status_1 "WON"
               set obscured Rivals_Status_1_Stars 0
               set obscured Rivals_Status_1_Rebuys 2
               set obscured _Rivals_TotalStars 4)");
    Visit();
    EXPECT_FALSE(Shows("FinishButton"));
    EXPECT_EQ(game.Get<engine::Text>("StarsTotal/Amount").Shown(), "4");
    // The third win has no stars on record; the status alone completes the day.
    game.Do("set obscured Rivals_Status_2 \"WON\"");
    Visit();
    ASSERT_TRUE(Shows("FinishButton"));
    // The direct call follows the tap at once, before the scene has changed. A day counted twice
    // would leave a streak of 2 instead of the 1 expected next.
    game.Do("tap \"FINISH THE DAY\"\ncall RivalsSystem.FinishTodaysReward\nuntil scene Events 5");
    game.Do(R"(expect saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak 1
               expect obscured Rivals_Status_1 absent
               expect obscured Rivals_Status_1_Rebuys absent
               expect obscured _Rivals_TotalStars absent)");
    game.Wait(0.3f);
    EXPECT_TRUE(Shows("DayFight1"));
    EXPECT_FALSE(Shows("DayFight0"));

    // The seventh day done closes the week; a reset opens its first day again.
    game.Do("set saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak 6");
    // Finishes the day directly instead of winning three more bouts, taking the streak from 6 to
    // 7.
    FinishRivalsDay(Stores());
    game.Load("Events");
    game.Wait(0.3f);
    for (int day = 0; day < kEventDays; ++day) EXPECT_FALSE(Shows("DayFight" + std::to_string(day))) << day;
    game.Do("expect saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak 7\ntap \"NEW WEEK\"\nwait 0.2");
    EXPECT_TRUE(Shows("DayFight0"));
    EXPECT_FALSE(Shows("Showcase/NewWeekButton"));
    // The reset removes the record instead of writing 0; an absent streak reads as the first day.
    game.Do("expect saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak absent");
}

TEST_F(RivalsScreen, ADamagedDayCountOpensTheFirstDayOrTheNewWeek) {
    // The lowest integer is treated as no days done, and the highest, set further down, as a
    // finished week.
    game.Do("set saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak -2147483648");
    game.Load("Events");
    game.Wait(0.3f);
    EXPECT_TRUE(Shows("DayFight0"));
    EXPECT_FALSE(Shows("Showcase/NewWeekButton"));
    game.Do("set saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak 2147483647");
    game.Load("Events");
    game.Wait(0.3f);
    for (int day = 0; day < kEventDays; ++day) EXPECT_FALSE(Shows("DayFight" + std::to_string(day))) << day;
    EXPECT_TRUE(Shows("Showcase/NewWeekButton"));
}

TEST_F(RivalsScreen, ADayStartsItsOwnEvent) {
    // Streak and event index are both zero-based, so four days done lead to the fifth event, at
    // index 4.
    game.Do("set saves _Rivals_Event_RewardStreak.txt?tag=RewardStreak 4");
    game.Load("Events");
    game.Wait(0.3f);
    const RivalsScript& fifth = RivalsEvents(game.Service<engine::Resources>())[4];
    EXPECT_EQ(game.Get<engine::Text>("Showcase/Title").Shown(), fifth.eventName);
    game.Do("tap PLAY\nuntil scene Rivals 2\nexpect obscured Current_CustomEventID 4");
    game.Wait(0.3f);
    EXPECT_EQ(game.Get<engine::Text>("EventTitle").Shown(), fifth.eventName);
}

TEST(RivalsBout, APauseClearsItsMarkAndTheReturnRestoresIt) {
    TestGame game;
    // The handler is enough on its own: no rivals scene is loaded, and only the mark is watched.
    game.LoadText("- {name: Bout, OnQuitRivalsHandler: {}}");
    game.Do("set obscured Custom_Event 1\nwait 0.1");
    game.World().SetPaused(true);
    game.Step();
    // What the pause stored is what a game killed now keeps.
    game.Do("expect obscured Custom_Event 0");
    game.World().SetPaused(false);
    game.Step();
    game.Do("expect obscured Custom_Event 1");
    // A pause outside a rivals bout starts none.
    game.Do("set obscured Custom_Event 0\nwait 0.1");
    // The pause before this one remembered a mark of 1. Restoring that old value here would turn
    // an ordinary bout into a rivals bout.
    game.World().SetPaused(true);
    game.World().SetPaused(false);
    game.Step();
    game.Do("expect obscured Custom_Event 0");
}

}  // namespace
}  // namespace game
