/*
 * Tests the hub's centres, whose slots go from locked, or first unbuilt, to ready, running and
 * ready again, and the timers that carry the waits. The tests call the centres' methods as a tap
 * would, then compare the wallet, the stored slot and the objects on screen. They pause between
 * build, unlock and claim, since an unlock that lands right after a build is ignored. The second
 * half lists the hub's timers as a table of functions and puts each through the same restarts and
 * clock changes.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/career/medical_center.h"
#include "game/core/bout_keys.h"
#include "game/economy/buffs.h"
#include "game/economy/medical_records.h"
#include "game/economy/wallet.h"
#include "game/facilities/centres.h"
#include "game/fighter/fighter_file.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

constexpr int kHour = 3600;
// The terms of the hub's first slots: the buff center's takes 25 Gold and pays 2 buffs every 4 hours, the training
// centre's 3 Blueprints and 20 Gold and pays 10 points every 2 hours.
constexpr int kBuffSlotGold = 25;
constexpr int kBuffSlotPeriod = 4 * kHour;
constexpr int kTrainingSlotPeriod = 2 * kHour;

/// A welcomed player on the career hub.
class Centres : public testing::Test {
protected:
    Centres() {
        CreatePlayerPastTheWelcome(game);
        Visit();
    }

    Storage& Stores() { return game.Service<Storage>(); }
    Wallet Money() { return Wallet(Stores()); }
    BuffCenterSystem& Buffs() { return game.Get<BuffCenterSystem>(); }
    TrainingCenterSystem& Training() { return game.Get<TrainingCenterSystem>(); }
    FacilitySlot BuffSlot(int slot) { return {Stores(), kBuffCenter, slot}; }
    bool Shows(const std::string& object) { return game.Find(object).ActiveSelf(); }
    int Stocked() {
        int total = 0;
        for (const Buff& buff : AllBuffs()) total += BuffInventory(Stores()).Count(buff.Name);
        return total;
    }

    void Visit() {
        game.Load("Career");
        game.Wait(0.2f);
    }
    // A negative number of seconds sets the clock back. The restart opens the stores again, so a
    // reference fetched before it must not be used after it.
    void ComeBackAfter(double seconds) {
        game.Restart(seconds);
        Visit();
    }
    // Needs the hub loaded. It leaves no Gold, 2 buffs in stock on a first call and slot 1 running
    // a fresh period.
    void UnlockAndClaimBuffSlot() {
        Money().Set(Currency::Gold, kBuffSlotGold);
        Buffs().UnlockCenter(1);
        game.Wait(0.5f);
        Buffs().ClaimPointsFromCenter(1);
        game.Step();
    }

    TestGame game;
};

TEST_F(Centres, AFirstVisitKeepsEachFileAndLocksEverySlot) {
    for (std::string_view file : {"BuffCenter.txt", "TrainingCenter.txt"})
        EXPECT_EQ(Stores().Saves().File(file).Get<std::string>("Level 0"), "Level 0");
    EXPECT_TRUE(Shows("BuffCenterSystem1/Blocker"));
    EXPECT_TRUE(Shows("BuffCenterSystem1/UnlockButton"));
    EXPECT_FALSE(Shows("TrainingCenterSystem1/UnlockButton"));
    EXPECT_TRUE(Shows("TrainingCenterSystem1/Blocker/BuildButton"));
}

TEST_F(Centres, EachSlotShowsItsOwnBuildPriceWhateverTheOtherCentreRefreshes) {
    const Text& price = game.Get<Text>("TrainingCenterSystem1/Blocker/BuildButton/Price");
    EXPECT_EQ(price.Shown(), "3");
    // The buff center builds nothing, so its slots of the same number have no build price to write.
    UnlockAndClaimBuffSlot();
    EXPECT_EQ(price.Shown(), "3");
}

TEST_F(Centres, AnUnlockTakesTheWholePriceOrNothing) {
    // One Gold short: the balance stays at 24, the slot stays locked and the shop opens. With
    // exactly 25 the purchase goes through and leaves 0.
    Money().Set(Currency::Gold, kBuffSlotGold - 1);
    Buffs().UnlockCenter(1);
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Locked);
    EXPECT_EQ(Money().Balance(Currency::Gold), kBuffSlotGold - 1);
    EXPECT_TRUE(Shows("miniGoldShop"));

    Money().Set(Currency::Gold, kBuffSlotGold);
    Buffs().UnlockCenter(1);
    EXPECT_EQ(Money().Balance(Currency::Gold), 0);
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Ready);
    EXPECT_TRUE(Shows("BuffCenterSystem1/ClaimButton"));
    EXPECT_FALSE(Shows("BuffCenterSystem1/Blocker"));
}

TEST_F(Centres, AClaimPaysItsBuffsOnceAndIsSavedWithItsWaitAtOnce) {
    Money().Set(Currency::Gold, kBuffSlotGold);
    Buffs().UnlockCenter(1);
    game.Wait(0.5f);
    // A double tap: the second lands before the first has been answered.
    Buffs().ClaimPointsFromCenter(1);
    Buffs().ClaimPointsFromCenter(1);
    EXPECT_EQ(Stocked(), 2);
    EXPECT_TRUE(Shows("BuffRunDialog"));
    EXPECT_FALSE(Shows("BuffCenterSystem1/ClaimButton"));
    // Leaving at once does not skip the wait.
    const std::optional<SavedCountdown> saved = BuffSlot(1).Timer().Saved({});
    ASSERT_TRUE(saved);
    // No frame has run since the claims, so the claim itself must have stored the countdown, with
    // the full 14400 seconds.
    EXPECT_EQ(saved->remainingSeconds, kBuffSlotPeriod);
    ComeBackAfter(0.5);
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Running);
    EXPECT_EQ(Stocked(), 2);
}

TEST_F(Centres, APeriodRunsOnAwayAndWithAClockSetBack) {
    UnlockAndClaimBuffSlot();
    game.Wait(100);
    ComeBackAfter(kHour);
    // 14400 less 100 played and 3600 away leaves 10700 seconds, or 02:58:20; the text is matched
    // without its seconds because the visit itself takes a moment.
    EXPECT_NEAR(Buffs().Remaining(1), kBuffSlotPeriod - 100 - kHour, 1);
    EXPECT_THAT(game.Get<Text>("BuffCenterSystem1/Countdown").Shown(), testing::StartsWith("02:58:"));

    ComeBackAfter(-kHour);
    // Setting the clock back an hour cancels the hour spent away, so about 14300 seconds are left.
    EXPECT_NEAR(Buffs().Remaining(1), kBuffSlotPeriod - 100, 2);

    // A period that ran out while away ends on the first tick, and the slot pays again.
    ComeBackAfter(kBuffSlotPeriod);
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Running);
    game.Wait(1.1f);
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Ready);
    EXPECT_TRUE(Shows("BuffCenterSystem1/ClaimButton"));
    EXPECT_FALSE(BuffSlot(1).Timer().Saved({}));
    Buffs().ClaimPointsFromCenter(1);
    EXPECT_EQ(Stocked(), 4);
}

TEST_F(Centres, ThePeriodShowsZeroForASecondBeforeTheSlotTurnsReady) {
    UnlockAndClaimBuffSlot();
    const Text& countdown = game.Get<Text>("BuffCenterSystem1/Countdown");
    game.Wait(1);
    EXPECT_EQ(countdown.Shown(), "03:59:59");
    // After 1 + 14399 seconds the text reaches zero with the slot still running; it takes one more
    // second, 14401 in all, for the slot to turn ready.
    game.Wait(kBuffSlotPeriod - 1);
    EXPECT_EQ(countdown.Shown(), "00:00:00");
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Running);
    game.Wait(1);
    EXPECT_EQ(BuffSlot(1).Stage(), SlotStage::Ready);
    EXPECT_TRUE(Shows("BuffCenterSystem1/ClaimButton"));
}

TEST_F(Centres, ATrainingSlotIsBuiltThenUnlockedAndPaysTheCareerFightersPoints) {
    Money().Set(Currency::Blueprints, 2);
    Training().BuildCenter(1);
    EXPECT_EQ(FacilitySlot(Stores(), kTrainingCenter, 1).Stage(), SlotStage::Unbuilt);

    Money().Set(Currency::Blueprints, 3);
    Training().BuildCenter(1);
    EXPECT_EQ(Money().Balance(Currency::Blueprints), 0);
    EXPECT_EQ(Stores().Saves().File("TrainingCenter.txt").Get<std::string>("Level 1"), "Built");
    EXPECT_TRUE(Shows("TrainingCenterSystem1/UnlockButton"));
    EXPECT_FALSE(Shows("TrainingCenterSystem1/Blocker"));

    // The unlock button shows where the finger built: the second tap of a double tap buys nothing.
    Money().Set(Currency::Gold, 20);
    Training().UnlockCenter(1);
    EXPECT_EQ(FacilitySlot(Stores(), kTrainingCenter, 1).Stage(), SlotStage::Built);
    EXPECT_EQ(Money().Balance(Currency::Gold), 20);
    game.Wait(0.5f);
    Training().UnlockCenter(1);
    EXPECT_EQ(Money().Balance(Currency::Gold), 0);
    game.Wait(0.5f);
    Money().Set(Currency::AbillityPoints, 35);
    Training().ClaimPointsFromCenter(1);
    const std::string fighter = kCareerFighter(Stores()).Get();
    EXPECT_EQ(FighterFile(Stores(), fighter)[fighter_tag::kAbillityPoints].Get(), 45);
    EXPECT_EQ(Stores().Obscured().Get<int>("AbillityPoints"), 45);
    // A missing countdown becomes a default one, so the test fails on the comparison and does not
    // read an empty optional.
    EXPECT_EQ(FacilitySlot(Stores(), kTrainingCenter, 1).Timer().Saved({}).value_or(SavedCountdown{}).remainingSeconds,
              kTrainingSlotPeriod);
}

TEST_F(Centres, ASlotUnlockedOnAnotherDeviceCanBeClaimedAtOnce) {
    // Written straight to the file with no countdown beside it, so the next visit finds a bought
    // slot with no wait and offers the claim.
    Stores().Saves().File("BuffCenter.txt").Set("Level 3", std::string("Unlocked"));
    Visit();
    EXPECT_TRUE(Shows("BuffCenterSystem3/ClaimButton"));
    Buffs().ClaimPointsFromCenter(3);
    EXPECT_EQ(Stocked(), 7);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A timer of the hub: how to start it, where it is stored, and whether it has run out.
struct HubTimer {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int period;
    std::function<void(TestGame&)> start;
    // Takes the stores as an argument because each restart opens them again; a slot kept from
    // before would refer to the old ones.
    std::function<TimedSlot(Storage&)> stored;
    std::function<bool(Storage&)> over;

    friend void PrintTo(const HubTimer& timer, std::ostream* out) { *out << timer.name; }
};

// Takes slot 1 from unbought to running. The money is far above the prices, and the build is
// skipped for a centre whose slots need none.
void Claim(TestGame& game, FacilityCentre& centre, bool builds) {
    Wallet(game.Service<Storage>()).Set(Currency::Blueprints, 100);
    Wallet(game.Service<Storage>()).Set(Currency::Gold, 1000);
    if (builds) centre.BuildCenter(1);
    game.Wait(0.5f);
    centre.UnlockCenter(1);
    game.Wait(0.5f);
    centre.ClaimPointsFromCenter(1);
}

// The functions keep a reference to the centre, which must outlive them, and look the system up in
// the game they are given, as the table is filled before any game exists.
HubTimer CentreTimer(const char* name, const Centre& centre, int period, FacilityCentre& (*of)(TestGame&)) {
    return {name, period, [&centre, of](TestGame& game) { Claim(game, of(game), centre.builds); },
            [&centre](Storage& stores) { return FacilitySlot(stores, centre, 1).Timer(); },
            [&centre](Storage& stores) { return FacilitySlot(stores, centre, 1).Stage() == SlotStage::Ready; }};
}

std::string Fighter(Storage& stores) {
    return kCareerFighter(stores).Get();
}

// Heal has nothing to start, because the test's first visit has already set it going; it is over
// once the injury level is gone from the fighter's file. Its 900 seconds outlast the 700 that pass
// before the check after the first absence.
const HubTimer kHubTimers[] = {
    CentreTimer("BuffCenter", kBuffCenter, 4 * kHour,
                [](TestGame& game) -> FacilityCentre& { return game.Get<BuffCenterSystem>(); }),
    CentreTimer("TrainingCenter", kTrainingCenter, 2 * kHour,
                [](TestGame& game) -> FacilityCentre& { return game.Get<TrainingCenterSystem>(); }),
    CentreTimer("Ward", kMedicalCenter, 4 * kHour,
                [](TestGame& game) -> FacilityCentre& { return game.Get<MedicalCenterSystem>(); }),
    {"Heal", 15 * 60, [](TestGame&) {},
     [](Storage& stores) { return TimedSlot(stores, kHealTimerKeys, Fighter(stores)); },
     [](Storage& stores) { return !FighterFile(stores, Fighter(stores))[fighter_tag::kInjuryLevel].Exists(); }},
};

class TimersAcrossQuitting : public testing::TestWithParam<HubTimer> {};

/// Each timer of the hub runs on by the wall clock while the game is closed, a clock set back lengthens it, and one
/// that ran out while the game was closed is over at the next visit.
TEST_P(TimersAcrossQuitting, RunOnWhileClosedAndLengthenWithAClockSetBack) {
    const HubTimer& timer = GetParam();
    TestGame game;
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    // The stores are opened again at each visit.
    const auto stores = [&]() -> Storage& { return game.Service<Storage>(); };
    kWelcomePackReceived(stores()).Set(true);
    kCareerExplained(stores()).Set(true);
    // The heal timer starts during the first visit, so the cut must be stored before it.
    FighterFile(stores(), Fighter(stores()))[fighter_tag::kInjuryLevel].Set(std::string("Cut2"));
    const auto visit = [&](double secondsAway) {
        game.Restart(secondsAway);
        game.Load("Career");
        game.Wait(0.2f);
        game.Do("call MedicalCenterSystem.CheckInjuryLevel");
        game.Wait(1.0f);
    };
    visit(0);
    timer.start(game);
    game.Wait(100);
    const auto left = [&] {
        const std::optional<SavedCountdown> saved = timer.stored(stores()).Saved({});
        // -1 for no countdown lies far from every value expected below, so a lost timer fails the
        // check.
        return saved ? saved->remainingSeconds : -1;
    };
    EXPECT_NEAR(left(), timer.period - 100, 2);

    constexpr int kAway = 600;
    visit(kAway);
    // The visit itself plays about a second: for Heal, 900 - 100 - 600 - 1 is 199.
    EXPECT_NEAR(left(), timer.period - 100 - kAway - 1, 3);
    visit(-kAway);
    // Moving the clock back 600 seconds returns them to the timer: Heal stands at about 798 again.
    EXPECT_NEAR(left(), timer.period - 100 - 2, 4);
    EXPECT_FALSE(timer.over(stores()));

    // What is left is less than a whole period, so this absence outlasts whichever timer is
    // tested; the second after it leaves time for the end to be stored.
    visit(timer.period);
    game.Wait(1.0f);
    EXPECT_TRUE(timer.over(stores()));
}

INSTANTIATE_TEST_SUITE_P(Hub, TimersAcrossQuitting, testing::ValuesIn(kHubTimers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
