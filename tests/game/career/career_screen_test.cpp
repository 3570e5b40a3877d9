/*
 * Plays the career hub as a player would and checks what it shows and what it saves. A test
 * usually writes its starting state into Storage, loads the scene, which reads that state, and
 * then runs a script of taps, waits and expectations. Results are read back from the save or from
 * scene objects found by name. Time matters throughout: waits move the running game, while a
 * restart with an offset stands for time spent away, or for a clock set back. State that the hub
 * picks up on loading has to be written before the visit.
 */
#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <tuple>

#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/platform/machine.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/dialog.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/career/bag_slots.h"
#include "game/career/career_pages.h"
#include "game/career/career_records.h"
#include "game/career/load_career_fighters.h"
#include "game/career/reward_bag.h"
#include "game/career/road_map_view.h"
#include "game/core/bout_keys.h"
#include "game/fighter/fighter_templates.h"
#include "game/services/ad_records.h"
#include "game/services/links.h"
#include "game/shell/languages.h"
#include "game/shell/localization.h"
#include "game/shell/ui/sequences.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr int kHour = 3600;
// The two layout tests walk this list, one for buttons that leave the screen and one for notices
// that cover them. A button added to the rails is covered by those tests once its name is here.
constexpr std::array kRailButtons{"AttributesButton", "RoadMapButton", "FightersButton",   "ExchangeButton",
                                  "MedicalButton",    "LooksButton",   "ReputationButton", "BuffsButton",
                                  "CentersButton",    "GymButton",     "MovesButton"};

/// A player who has been welcomed, and has 100 Gold and 2500 Cash.
class CareerScreen : public testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so bags, balances and timers of one test do
    // not reach the next.
    CareerScreen() { CreatePlayerPastTheWelcome(game); }

    Storage& Stores() { return game.Service<Storage>(); }
    int Balance(Currency currency) { return Wallet(Stores()).Balance(currency); }
    // The name has to be one that the resources hold, because the result of FindBag is
    // dereferenced without a check.
    const RewardBag& Bag(std::string_view name) { return *FindBag(game.Service<Resources>(), name); }
    // The index counts from zero, while scene objects and save keys count from one: SlotAt(0) is
    // BagSlot1 on the screen and _RewardSlot1 in the save.
    BagSlot SlotAt(int index) { return {Stores(), index}; }
    bool Shows(const std::string& object) { return game.Find(object).Active(); }

    // The wait lets the first moment of a pop-up pass, in which it ignores taps. A script that
    // tapped straight after loading could lose its first tap.
    void Visit() {
        game.Load("Career");
        game.Wait(0.4f);
    }
    // The offset may be negative, which stands for a clock set back, or zero, which shows that a
    // state comes from the save and not from the running game.
    void ComeBackAfter(double seconds) {
        game.Restart(seconds);
        Visit();
    }
    /// Starts a Silver bag, which takes two hours or 40 Gold, in the first slot.
    void StartUnlocking() {
        // The bag lands in the first slot as long as all slots are empty, so this has to run
        // before a test drops other bags. The first tap opens the bag's window, and the wait lets
        // its button accept the second.
        DropBag(Stores(), Bag("Silver Bag 5"));
        Visit();
        game.Do("tap BagSlot1\n wait 0.4\n tap \"START UNLOCKING!\"\n wait 1");
    }

    TestGame game;
};

TEST_F(CareerScreen, ABagUnlocksAcrossRestartsAndAClockSetBack) {
    StartUnlocking();
    const auto secondsLeft = [&] { return SlotAt(0).Timer().Saved({})->remainingSeconds; };
    // Of 7200 seconds, 3630 have passed, which leaves 3570. That is 59 minutes and 30 seconds,
    // shown as 00:59 with the seconds dropped. The price falls with the time: 40 * 3570 / 7200 is
    // 19.8, shown as 20.
    ComeBackAfter(kHour + 30);
    game.Do("expect text 00:59\n expect text 20");
    EXPECT_EQ(secondsLeft(), kHour - 30);
    // As saves have always spelt them.
    EXPECT_THAT(Stores().Obscured().Keys("_Reward"),
                testing::UnorderedElementsAre(
                    "_Reward_WelcomeReceived", "_RewardSlot1My_LW_Fighter", "_Reward1StatusMy_LW_Fighter",
                    "_Reward1FullTimeMy_LW_Fighter", "_Reward1FullCostMy_LW_Fighter",
                    "_Reward1LeftoverCostMy_LW_Fighter", "_RewardTimer1My_LW_Fighter", "_RewardRemaining1My_LW_Fighter",
                    "_Reward1_UnlockRemainingMy_LW_Fighter", "_Reward1_UnlockStartedMy_LW_Fighter"));
    // Taken together the two restarts amount to some 30 seconds since the start, so almost the
    // whole two hours are owed again. The price does not climb back with the time and stays at 20.
    ComeBackAfter(-kHour);
    game.Do("expect text 01:59\n expect text 20");
    EXPECT_EQ(secondsLeft(), 2 * kHour - 31);

    // Two hours are more than the 7169 seconds left, so the bag is ready and is claimed without
    // paying, which the unchanged 100 Gold confirms further down.
    ComeBackAfter(2 * kHour);
    game.Do("wait 1\n tap BagSlot1\n wait 0.4\n tap \"CLAIM NOW!\"\n call BagName.OpenSlot");
    ComeBackAfter(0);
    EXPECT_EQ(Balance(Currency::AbillityPoints), Bag("Silver Bag 5").abilityPoints);
    EXPECT_EQ(Balance(Currency::Gold), 100);
    // Keys matches from the start of a name, so this covers the status, cost and unlock keys that
    // begin with _Reward1. Names such as _RewardTimer1 do not begin that way.
    EXPECT_EQ(Stores().Obscured().Keys("_Reward1"), std::vector<std::string>{});
}

TEST_F(CareerScreen, ABagShowsHoursAndMinutesAndIsReadyASecondAfterItShowsZero) {
    DropBag(Stores(), Bag("Common Bag 1"));
    Visit();
    // The text is looked up on every call, so the same lambda serves the slot before, during and
    // after the countdown.
    const auto shown = [&] { return game.Get<Text>("BagSlot1/Time").Shown(); };
    EXPECT_EQ(shown(), "00:05") << "a bag that waits tells how long it takes, as its countdown will read";
    game.Do("tap BagSlot1\n wait 0.4");
    EXPECT_EQ(game.Get<Text>("bagPanel/Time").Shown(), "0h 5m") << "the window gives hours and minutes";
    // Waiting 0.8 seconds stops short of the first tick. The whole seconds waited from here on
    // then end between two ticks, not on one, which keeps the counts below exact.
    game.Do("tap \"START UNLOCKING!\"\n wait 0.8");
    EXPECT_EQ(shown(), "00:05");
    game.Wait(1.0f);
    EXPECT_EQ(shown(), "00:04") << "the first tick";
    // The bag takes 300 seconds. The first tick left 299, and these 299 more bring it to zero, but
    // the slot still counts as running. It takes one further tick to turn ready.
    game.Wait(299.0f);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_EQ(SlotAt(0).Status(), SlotStatus::Running);
    game.Wait(1.0f);
    EXPECT_EQ(SlotAt(0).Status(), SlotStatus::Ready);
    EXPECT_TRUE(Shows("BagSlot1/Ready"));
    EXPECT_FALSE(Shows("BagSlot1/Time"));
}

TEST_F(CareerScreen, OpeningEarlyChargesTheFallingPriceAndEndsTheCountdown) {
    StartUnlocking();
    // About five seconds are left, so the price has fallen from 40 Gold to its lowest, 1. Without
    // that one Gold the shop opens and the bag stays in its slot.
    ComeBackAfter(2 * kHour - 5);
    Wallet(Stores()).Set(Currency::Gold, 0);
    game.Do("call CareerRewardSystem.OpenPack 0");
    EXPECT_TRUE(Shows("miniGoldShop"));
    EXPECT_TRUE(SlotAt(0).Bag().Exists());

    Wallet(Stores()).Set(Currency::Gold, 1);
    // Eight seconds are longer than the countdown had left. Had it gone on after the bag was
    // opened, the emptied slot would by now have turned ready. The status None and the missing
    // timer show that opening ended it.
    game.Do("call CareerRewardSystem.OpenPack 0\n wait 8");
    EXPECT_EQ(Balance(Currency::Gold), 0);
    EXPECT_EQ(SlotAt(0).Status(), SlotStatus::None);
    EXPECT_FALSE(SlotAt(0).Timer().Saved({}));
}

// OpenPack takes a zero-based slot, so 1 is the Common bag that waits in the second one. It costs
// 5 Gold, which takes 100 to 95, and opening it leaves the countdown in the first slot running.
TEST_F(CareerScreen, AWaitingBagCostsItsFullPriceWhileAnotherUnlocks) {
    StartUnlocking();
    DropBag(Stores(), Bag("Common Bag 1"));
    game.Do("call CareerRewardSystem.OpenPack 1");
    EXPECT_EQ(Balance(Currency::Gold), 95);
    EXPECT_EQ(SlotAt(0).Status(), SlotStatus::Running);
}

TEST_F(CareerScreen, AWaitingBagShowsHowLongItTakesWhileAnotherUnlocks) {
    StartUnlocking();
    DropBag(Stores(), Bag("Common Bag 1"));
    DropBag(Stores(), Bag("Bronze Bag 3"));
    Visit();
    // While the Silver bag counts down, the Common and the Bronze bag, priced to open now, keep their lengths.
    game.Do("expect text 00:05\n expect text 00:30\n expect text \"OPEN NOW\"");
    // Both references point into the scene that the Visit above loaded, so they are taken after it
    // and hold until the next load.
    const Text& running = game.Get<Text>("BagSlot1/Time");
    const Text& waiting = game.Get<Text>("BagSlot2/Time");
    EXPECT_TRUE(waiting.Owner().Active());
    EXPECT_LT(waiting.color.a, running.color.a) << "the countdown that runs stands out";
}

TEST_F(CareerScreen, ADoubleTapOnASlotSpendsNoGold) {
    StartUnlocking();
    // The window opens with its price button under the place where the slot was tapped, so a
    // second tap at the same place would pay.
    const char* tapWhereThePriceOpens = "touch down 0 0.5 0.24\n wait 0.05\n touch up 0 0.5 0.24\n wait 0.15";
    game.Do(tapWhereThePriceOpens);
    // This finger lands 0.2 seconds after the first and is ignored, so the balance stays at 100.
    // The third lands after 0.4 seconds, counts as meant, and pays 40.
    game.Do(tapWhereThePriceOpens);
    EXPECT_EQ(Balance(Currency::Gold), 100);
    game.Do(tapWhereThePriceOpens);
    EXPECT_EQ(Balance(Currency::Gold), 60);
}

TEST_F(CareerScreen, AnExchangeGrantsTheOldBagOnceAndKeepsTheNewOne) {
    StartUnlocking();
    // The Silver bag holds the first of four slots and three Common bags fill the others. "Common
    // Bag 6" becomes the extra bag, and "Bronze Bag 7" then replaces it, so the Bronze bag is what
    // the exchange puts into the slot.
    for (const char* bag : {"Common Bag 1", "Common Bag 2", "Common Bag 4", "Common Bag 6", "Bronze Bag 7"})
        DropBag(Stores(), Bag(bag));
    // The second call stands for a repeated press. It must neither grant the Silver bag's points
    // again nor touch the Bronze bag, which starts out waiting and does not inherit the countdown
    // of the bag it replaced.
    game.Do("call CareerRewardSystem.BagExchange x 1\n call CareerRewardSystem.BagExchange x 1\n wait 2");
    EXPECT_EQ(Balance(Currency::AbillityPoints), Bag("Silver Bag 5").abilityPoints);
    EXPECT_EQ(SlotAt(0).Bag().Get(), "Bronze Bag 7");
    EXPECT_EQ(SlotAt(0).Status(), SlotStatus::Waiting);
}

TEST_F(CareerScreen, EachPackIsGrantedOnceAndAnOwnedPrizeIsPaidOut) {
    // The fixture's player already has the welcome pack marked as received. Deleting the mark
    // makes it claimable again, and stage 10 with its event won makes the epic pack due.
    kWelcomePackReceived(Stores()).Delete();
    CareerFile(Stores()).Stage().Set(10);
    CareerFile(Stores()).CompletedEvent().Set(EventProgress::Won);
    const RewardBag& epic = Bag("Epic 10");
    // The fighter inside the epic pack is recruited beforehand. The pack then pays its
    // currencyValue in Gold on top of its own Gold, and the sum below holds each amount once
    // although both packs are claimed twice.
    Roster(Stores()).Recruit(FighterTemplate(game.Service<Resources>(), epic.fighter));
    Visit();
    for (int press = 0; press < 2; ++press)
        game.Do("call CareerRewardSystem.ClaimWelcomePack\n call CareerRewardSystem.ClaimEpicPack");
    EXPECT_EQ(Balance(Currency::Gold), 100 + Bag("Welcome").gold + epic.gold + epic.currencyValue);
}

TEST_F(CareerScreen, ABagIsStoredAtOnceAndItsGoldCountsUpOnlyWhenCollected) {
    kWelcomePackReceived(Stores()).Delete();
    Visit();
    const auto goldShown = [&] { return game.Get<Text>("Corner/Gold/Amount").Shown(); };
    game.Do("tap CLAIM\n wait 1");
    // The pack's 1500 Cash, grouped as every other amount is.
    game.Do("expect text 1.500");
    // The save holds the whole sum as soon as the pack is claimed, while the corner still shows
    // 100. A game closed before COLLECT therefore loses nothing.
    const int stored = 100 + Bag("Welcome").gold;
    EXPECT_EQ(Balance(Currency::Gold), stored);
    EXPECT_EQ(goldShown(), "100");
    // After 0.2 seconds the counter has to be on its way, neither at the old amount nor at the new
    // one. Half a second later it has arrived.
    game.Do("tap COLLECT\n wait 0.2");
    EXPECT_NE(goldShown(), "100");
    EXPECT_NE(goldShown(), std::to_string(stored));
    game.Do("wait 0.5");
    EXPECT_EQ(goldShown(), std::to_string(stored));
}

TEST_F(CareerScreen, AWayBackTakenWhileTheHubIsAboutToComeBackAfterAPrizeIsNotLost) {
    // The hub reloads itself a moment after COLLECT; BACK tapped just before, or held as it would, still leaves.
    for (const float after : {0.5f, 0.87f, 0.885f}) {
        SCOPED_TRACE(after);
        // Every pass needs a pack to claim, since the pass before used it up, and the reload under
        // test follows from collecting one.
        kWelcomePackReceived(Stores()).Delete();
        Visit();
        game.Do("tap CLAIM\n wait 1\n tap COLLECT");
        game.Wait(after);
        game.Do("tap BackButton\n wait 3\n expect scene MainMenu");
    }
    // A finger that lands on BACK before the reload and stays well past it: the hub waits for it to lift.
    kWelcomePackReceived(Stores()).Delete();
    Visit();
    game.Do("tap CLAIM\n wait 1\n tap COLLECT\n wait 0.3");
    engine::Input& input = game.Service<engine::Input>();
    // The place of BACK is measured once, before the reload, because the finger stays on that spot
    // while the scene beneath it is replaced.
    const engine::Vec2 back = engine::ScreenBoxOf(game.Find("BackButton")).Center();
    // The finger goes down about 0.3 seconds after COLLECT and lifts two seconds later, well after
    // the latest moment tried above. A reload in between would replace the button being held, and
    // the press would be lost.
    input.FingerDown(1, back);
    game.Wait(2.0f);
    input.FingerUp(1, back);
    game.Do("wait 3\n expect scene MainMenu");
}

TEST_F(CareerScreen, ThePopUpsOfAVisitComeOneAfterAnotherAndATapMeantForFightActsOnNone) {
    // Three open by themselves: the career's explainer, the coach's talk on earning and, at every sixth visit, the
    // free rewards, which are shown before the talk but wait behind the notices.
    kCareerExplained(Stores()).Delete();
    CareerFile(Stores()).Stage().Set(2);
    // With the counter at 5 the next visit is the one that offers the free rewards, so all three
    // pop-ups fall due together.
    kAdPanelCounter(Stores()).Set(5);
    // The scene is loaded directly, not through Visit, whose wait would use up the first moment
    // that this test is about.
    game.Load("Career");
    // Collects the names of the dialogs that are up, so a test for exactly one name also proves
    // that the others are still waiting.
    const auto up = [&] {
        std::vector<std::string> names;
        for (const Handle<engine::Dialog>& dialog : game.World().Scene().GetAllInChildren<engine::Dialog>())
            if (dialog->IsUp()) names.push_back(dialog->Owner().name);
        return names;
    };
    engine::Input& input = game.Service<engine::Input>();
    const engine::Vec2 fight = engine::ScreenBoxOf(game.Find("FightButton")).Center();
    std::vector<std::string> seen;
    for (int turn = 0; turn < 3; ++turn) {
        const std::vector<std::string> shown = up();
        ASSERT_EQ(shown.size(), 1u) << turn;
        seen.push_back(shown.front());
        // A finger on its way to FIGHT as the pop-up came up, or that lands on any of the pop-up's controls.
        std::vector<engine::Vec2> places{fight};
        for (const Handle<engine::Control>& control : game.Find(shown.front()).GetAllInChildren<engine::Control>())
            places.push_back(engine::ScreenBoxOf(control->Owner()).Center());
        // Each tap takes two steps of the game, one down and one up, so that all of them fit into
        // the first moment. Were a step longer or the controls many more, the later taps would
        // land once the pop-up listens.
        for (const engine::Vec2 at : places) {
            input.FingerDown(1, at);
            game.Step();
            input.FingerUp(1, at);
            game.Step();
        }
        EXPECT_EQ(up(), shown) << "a tap of its first moment leaves it up";
        ASSERT_EQ(game.World().SceneName(), "Career");
        // Past its first moment the pop-up does listen: Escape closes it, and the short wait lets
        // the next one come up for the following turn.
        game.Wait(0.4f);
        game.Do("key escape\n wait 0.1");
    }
    EXPECT_THAT(seen, testing::ElementsAre("careerWelcomeExplainer", "EarningsOffer", "AdRewardsPanel"));
    EXPECT_TRUE(up().empty());
    // With no pop-up left, the same FIGHT button works at once, which shows that the ignored taps
    // left nothing blocked.
    game.Do("tap FIGHT\n until scene CareerShow 3");
}

TEST_F(CareerScreen, TheRewardBoxWaitsUntilItIsCollected) {
    CareerFile(Stores()).Stage().Set(10);
    // The gate's notice is closed first.
    const char* openBox = "key escape\n wait 0.4\n tap OPEN\n wait 3\n expect text 150";
    Visit();
    // The box is opened but not collected before the restart. It must then be offered again with
    // the same 150 Gold.
    game.Do(openBox);
    ComeBackAfter(0);
    game.Do(openBox);
    // The direct call repeats the collecting after the tap. 100 and 150 make 250, so the second
    // one added nothing, and after another restart the box is gone.
    game.Do("tap COLLECT\n call Unboxing.CollectItems");
    EXPECT_EQ(Balance(Currency::Gold), 250);

    ComeBackAfter(0);
    game.Do("key escape");
    EXPECT_FALSE(Shows("BoxPanel"));
}

TEST_F(CareerScreen, EnergyRunsOutIsRefilledFreeOnceAndComesBackWithTime) {
    Visit();
    EXPECT_FALSE(Shows("noEnergyPanel")) << "a new player starts full";

    kCareerEnergy(Stores()).Set(0);
    // Running out for the first time brings a free refill to the full 5. Buying energy while full
    // must not take Cash, so the next line still expects 2500.
    game.Do("tap FIGHT\n wait 0.4\n tap \"FREE REFILL\"\n expect obscured Current_Career_Energy 5");
    game.Do("call CareerEnergySystem.BuyEnergyWithCash\n expect obscured Silver 2500");

    kCareerEnergy(Stores()).Set(0);
    // A clock set back earns no energy, so FIGHT leads nowhere and one energy has to be bought. It
    // costs 500 Cash, which takes 2500 to 2000.
    ComeBackAfter(-kHour);
    game.Do("tap FIGHT\n wait 0.4\n expect scene Career\n tap BuyEnergyButton\n expect obscured Silver 2000");
    EXPECT_EQ(kCareerEnergy(Stores()).Get(), 1);
    // Four energy are missing at ten minutes each, so 40 minutes would do. The rest of the three
    // hours is not banked: the count stops at 5 and the timer disappears.
    ComeBackAfter(3 * kHour);
    EXPECT_EQ(kCareerEnergy(Stores()).Get(), 5);
    EXPECT_TRUE(Shows("energyFullPanel"));
    EXPECT_FALSE(Shows("energyTimer"));
}

TEST_F(CareerScreen, AnAdWatchedToItsEndGivesOneEnergy) {
    // Adds the object through which ads can be watched. It is put into the game before the visit
    // and outlasts the loading of the scene.
    game.LoadText("- {name: Ads, AdCommands: {}}");
    kCareerEnergy(Stores()).Set(0);
    Visit();
    // The first time, the coach refills for free; an ad is offered after that.
    game.Do("tap \"FREE REFILL\"\n wait 0.4\n tap CONTINUE");
    kCareerEnergy(Stores()).Set(0);
    // The Cash is checked along with the energy because the same panel also sells energy. The ad
    // has to pay exactly one, and the panel has to close after it.
    game.Do(R"(tap FIGHT
               wait 0.4
               tap "WATCH AD"
               until text "Reward earned!" 8
               tap CloseButton
               wait 0.4
               expect obscured Current_Career_Energy 1
               expect obscured Silver 2500
               expect text "ENERGY RESTORED")");
    EXPECT_FALSE(Shows("noEnergyPanel"));
}

TEST_F(CareerScreen, AnAdOpensTheLowestBagToMakeRoomForTheExtraOne) {
    game.LoadText("- {name: Ads, AdCommands: {}}");
    // Four bags fill the slots in this order and the Common bag becomes the extra one. The lowest
    // is looked for among the slots, so the extra bag does not count, though it ranks below all
    // four.
    for (const char* bag : {"Gold Bag 10", "Silver Bag 5", "Legendary Bag 50", "Silver Bag 15", "Common Bag 1"})
        DropBag(Stores(), Bag(bag));
    const int cash = Balance(Currency::Silver);
    Visit();
    game.Do(R"(tap "OPEN LOWEST BAG"
               until text "Reward earned!" 8
               tap CloseButton
               wait 0.4)");
    // The first Silver bag gives way, though a later one is as low.
    EXPECT_EQ(SlotAt(1).Bag().Get(), "Common Bag 1");
    EXPECT_EQ(SlotAt(3).Bag().Get(), "Silver Bag 15");
    EXPECT_FALSE(ExtraBag(Stores()).Exists());
    // The bag that gave way is opened, not thrown away: its Cash reaches the wallet, and the extra
    // bag moves into the second slot where it had been.
    EXPECT_EQ(Balance(Currency::Silver), cash + Bag("Silver Bag 5").cash);

    // Only bags above Gold: nothing to give way, so no ad is offered.
    for (int slot = 0; slot < kBagSlotCount; ++slot) SlotAt(slot).Put("Legendary Bag 50");
    // All slots are taken, so this bag becomes the extra one and brings up the panel, this time
    // without the button for the ad.
    DropBag(Stores(), Bag("Common Bag 1"));
    Visit();
    EXPECT_TRUE(Shows("extraRewardPanel"));
    EXPECT_FALSE(Shows("ExchangeAdButton"));
}

TEST_F(CareerScreen, CurrencyAdsOfferThemselvesAtEverySixthVisitAndPayWhenWatched) {
    game.LoadText("- {name: Ads, AdCommands: {}}");
    std::vector<int> counts;
    for (int visit = 0; visit < 8; ++visit) {
        Visit();
        counts.push_back(kAdPanelCounter(Stores()).Get());
        // The first visit leaves the counter at 0 and the next five raise it to 5. The visit after
        // that, number 6 counted from zero, shows the panel and starts over at 0.
        EXPECT_EQ(Shows("AdRewardsPanel"), visit == 6) << visit;
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2, 3, 4, 5, 0, 1));
    // Counts that a damaged save holds: the largest opens the offers at once, one below zero counts as none.
    for (const auto& [held, shown, next] : {std::tuple{INT_MAX, true, 0}, {-9, false, 0}}) {
        // One more than INT_MAX would overflow an int, so that count has to be dealt with before
        // anything is added. The -9 goes straight to 0, not to -8, or the offers would stay away
        // for many extra visits.
        kAdPanelCounter(Stores()).Set(held);
        Visit();
        EXPECT_EQ(Shows("AdRewardsPanel"), shown) << held;
        EXPECT_EQ(kAdPanelCounter(Stores()).Get(), next) << held;
    }

    kAdPanelCounter(Stores()).Set(5);
    Visit();
    const int gold = Balance(Currency::Gold);
    game.Do(R"(tap AdGOLD
               until text "Reward earned!" 8
               tap CloseButton
               wait 0.4
               expect text "REWARD EARNED"
               expect text +15)");
    EXPECT_EQ(Balance(Currency::Gold), gold + 15);
}

TEST_F(CareerScreen, EnergyCountsDownInMinutesAndArrivesAsTheyTurnToZero) {
    kCareerEnergy(Stores()).Set(3);
    Visit();
    // The timer shows whole minutes, rounded down: a full ten minutes read as 10, and a single
    // second later 9:59 reads as 09.
    const auto shown = [&] { return game.Get<Text>("energyTimer").Shown(); };
    EXPECT_EQ(shown(), "10 min");
    EXPECT_FALSE(Shows("energyFullPanel"));
    game.Wait(1.0f);
    EXPECT_EQ(shown(), "09 min");
    // Keys matches from the start of a name, so Current_Career_Energy, which holds the count
    // itself, is not listed here.
    EXPECT_THAT(Stores().Obscured().Keys("Career_Energy"),
                testing::UnorderedElementsAre("Career_Energy_RegenTimer", "Career_Energy_StartedRegen"));

    // One second had ticked before, and 539 more leave 60, shown as 01. The next second leaves 59,
    // which reads as 00 with the count still at 3. The tick after that brings the energy and
    // starts a new ten minutes, so the last 58 seconds are not waited out.
    ComeBackAfter(9 * 60 - 1);
    EXPECT_EQ(shown(), "01 min");
    game.Wait(1.0f);
    EXPECT_EQ(shown(), "00 min");
    EXPECT_EQ(kCareerEnergy(Stores()).Get(), 3);
    game.Wait(1.0f);
    EXPECT_EQ(kCareerEnergy(Stores()).Get(), 4);
    EXPECT_EQ(shown(), "10 min");
}

TEST_F(CareerScreen, PointsAndBoostsRaiseTheFighterOnFileAndOnTheCard) {
    Wallet(Stores()).Set(Currency::AbillityPoints, 200);
    Wallet(Stores()).Set(Currency::PermanentBoosts, 1);
    Visit();
    // A tap spends 10 points while the balance is 200, which leaves 190. Power starts at 240, and
    // the ten points raise it by 9.1 because gains shrink as the value grows.
    game.Do("tap ATTRIBUTES\n wait 0.4\n tap AddPower\n expect text 249.1");
    // One boost is owned, so the second tap must change nothing. The boost adds one percent to
    // what the card shows, 249.1 to 251.6.
    game.Do("tap PermanentBoostButton\n tap PermanentBoostButton\n expect text 251.6\n expect text 1221");

    ComeBackAfter(0);
    EXPECT_EQ(Balance(Currency::AbillityPoints), 190);
    // The file holds the trained value of 249.1 without the boost's percent. Saving the boosted
    // number would apply the boost again at the next load.
    EXPECT_FLOAT_EQ(LoadOwnFighter(game.World(), kMyLightweight).Power, 249.1f);
}

TEST_F(CareerScreen, TheAttributesButtonIsMarkedWhileThereArePointsToSpend) {
    Wallet(Stores()).Set(Currency::AbillityPoints, 2);
    Visit();
    EXPECT_TRUE(Shows("AttributesButton/UnspentPoints"));
    // With so few points each tap spends one, so two taps bring the balance to zero. The mark has
    // to vanish at that moment, without a reload.
    game.Do("tap ATTRIBUTES\n wait 0.4\n tap AddPower\n tap AddPower\n expect obscured AbillityPoints 0");
    EXPECT_FALSE(Shows("AttributesButton/UnspentPoints"));
    ComeBackAfter(0);
    EXPECT_FALSE(Shows("AttributesButton/UnspentPoints"));
}

TEST_F(CareerScreen, EveryButtonOfTheRailsIsWhollyOnTheScreen) {
    Visit();
    const engine::Box screen{engine::Vec2(0.0f), game.Service<engine::Screen>().Size()};
    for (const char* button : kRailButtons) {
        const engine::Box box = engine::ScreenBoxOf(game.Find(button));
        // Boxes have upright sides, so a button lies wholly on the screen when its lowest and its
        // highest corner do.
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << button;
    }
}

TEST_F(CareerScreen, EscapeClosesTheAttributesBeforeItLeavesTheCareer) {
    Visit();
    game.Do("tap ATTRIBUTES\n wait 0.4\n key escape\n wait 0.4\n expect scene Career");
    EXPECT_TRUE(Shows("BoutView") && !Shows("AttributesView"));
    game.Do("key escape\n wait 1\n expect scene MainMenu");
}

TEST_F(CareerScreen, AnotherFighterBringsItsOwnBagsPointsAndNextBout) {
    Roster(Stores()).Recruit(FighterTemplate(game.Service<Resources>(), "Tank"));
    // These points, the stage and the bag below belong to the fighter selected now. None of them
    // may turn up once "Tank" is chosen.
    Wallet(Stores()).Set(Currency::AbillityPoints, 77);
    CareerFile(Stores()).Stage().Set(4);
    StartUnlocking();
    // Slot keys end in the name of their fighter. Writing the key directly gives "Tank" an extra
    // bag while the other fighter is still selected.
    game.Do("set obscured _RewardSlotExtraTank \"Common Bag 1\"");
    game.Do("tap FIGHTERS\n wait 0.4\n tap BtnRightSwipe\n wait 2\n tap SELECT\n wait 0.4");
    game.Do("expect text DISCARD\n key escape\n wait 0.1");
    game.Do("expect obscured AbillityPoints 0\n expect text Brancal");
    EXPECT_FALSE(Shows("BagSlot1/Bag"));
    // SlotAt works on the fighter selected at the time, so this now asks about the empty first
    // slot of "Tank", not the Silver bag still stored for the other one.
    EXPECT_FALSE(SlotAt(0).Timer().Saved({}));

    game.Do("tap FIGHT\n until scene CareerShow 3\n wait 0.1\n expect obscured Player1 \"Tank\"");
}

TEST_F(CareerScreen, AStageLaunchesItsOwnOpponentAndPlace) {
    for (const auto& [stage, scene, total] :
         {std::tuple{9, "CareerPress 1", 1168.8f}, {37, "CareerShow", 3146.4f}, {199, "CareerPress", 15760.8f}}) {
        CareerFile(Stores()).Stage().Set(stage);
        Visit();
        game.Do(fmt::format("tap FIGHT\n until scene \"{}\" 3\n wait 0.1", scene));

        // A stage counts bouts from zero over pages of ten, so 37 is the eighth bout of the fourth
        // page: 37 / 10 is 3 and 37 % 10 is 7.
        const CareerStage& page = CareerPages(game.Service<Resources>())[stage / 10];
        EXPECT_EQ(kPlayer2(Stores()).Get(), page.fighters[stage % 10]->Name);
        EXPECT_NEAR(game.Get<Load_Career_Fighters>().Script_Prefab_Player2->Total(), total, 0.1f);
        game.Do(fmt::format("expect text \"{}\"", page.Name));
    }
}

TEST_F(CareerScreen, NothingLaunchesAtAPendingGateOrPastTheLastBout) {
    for (const auto& [stage, pending] : {std::pair{50, true}, {200, false}}) {
        CareerFile(Stores()).Stage().Set(stage);
        CareerFile(Stores()).PendingEvent().Set(pending);
        Visit();
        // StartFight is called directly, so the refusal is shown to lie in the launch itself and
        // not just in the button. Stage 200 matters because 200 / 10 is 20, one past the last page
        // index.
        game.Do("call CareerStageSwiping.StartFight\n wait 1\n expect scene Career");
        EXPECT_TRUE(Shows("preEventPanel"));
    }
}

TEST_F(CareerScreen, TheGateNoticeGreetsAnArrivalNotEachBagAndBillsNoOpponent) {
    CareerFile(Stores()).Stage().Set(10);
    CareerFile(Stores()).PendingEvent().Set(true);
    Visit();
    EXPECT_TRUE(Shows("preEventPanel"));
    EXPECT_FALSE(Shows("NextOpponent"));
    // What the hub does once a bag's rewards are collected.
    game.Do("key escape\n call CareerRewardSystem.ReloadScene\n wait 1.5");
    EXPECT_FALSE(Shows("preEventPanel"));
    game.Do("tap FIGHT\n wait 0.4");
    EXPECT_TRUE(Shows("preEventPanel"));
}

TEST_F(CareerScreen, AnEventIsAsStrongAsTheLastBoutBeforeItsGate) {
    // The street ramp runs from 1 to 1.4 over stages 0 to 99, the ring ramp from 1.2 to 1.7 over 100 to 199.
    for (const auto& [stage, multiplier] : {std::pair{10, 1.0f + 0.4f * 9 / 99}, {110, 1.2f + 0.5f * 9 / 99}}) {
        CareerFile(Stores()).Stage().Set(stage);
        CareerFile(Stores()).CompletedEvent().Set(EventProgress::NotWon);
        Visit();
        // Stage 10 is the first bout behind the gate, but the event takes the strength of stage 9,
        // 1 + 0.4 * 9 / 99, about 1.036. At 110 the second ramp is likewise nine steps in, about
        // 1.245.
        game.Do("call CareerStageSwiping.ContinueToEvent");
        EXPECT_FLOAT_EQ(kCareerStageMultiplier(Stores()).Get(), multiplier) << stage;
    }
}

TEST_F(CareerScreen, TheRatingPromptLeadsToTheGamesPageOnATap) {
    CareerFile(Stores()).Stage().Set(5);
    Visit();
    ASSERT_TRUE(Shows("RateBannerGO"));
    // Showing the prompt must not mark the game as rated, so RateIt is absent until the tap, which
    // opens the page, hides the prompt and sets the mark.
    game.Do("expect obscured RateIt absent\ntap \"ENJOYING RINGCRAFT? PLEASE RATE IT!\"\nwait 0.2");
    EXPECT_EQ(LastOpenedLink(game.World()), GamePageAddress(game.World()));
    EXPECT_FALSE(Shows("RateBannerGO"));
    game.Do("expect obscured RateIt 1");
}

TEST_F(CareerScreen, NoNoticeLiesOverAButtonOfTheRails) {
    CareerFile(Stores()).Stage().Set(5);
    kAnnouncedBag(Stores()).Set("Gold");
    Visit();
    ASSERT_TRUE(Shows("RateBannerGO") && Shows("Show_Abillity_earned_Border"));
    for (const char* notice :
         {"BoostedToast", "NoBoostToast", "NoPointsToast", "MAX_AbillityPointsBorderGO", "Max_PermanentBorderGO"})
        game.Find(notice).Show();
    game.Do("wait 0.5");
    for (const char* notice : {"RateBannerGO", "Show_Abillity_earned_Border", "BoostedToast", "NoBoostToast",
                               "NoPointsToast", "MAX_AbillityPointsBorderGO", "Max_PermanentBorderGO"}) {
        const engine::Box over = engine::ScreenBoxOf(game.Find(notice));
        for (const char* button : kRailButtons) {
            // Boxes that lie apart give an overlap turned inside out, with its minimum at or
            // beyond its maximum. One such axis is enough to keep them clear, and edges that touch
            // do not count as covering.
            const engine::Box shared = over.Overlap(engine::ScreenBoxOf(game.Find(button)));
            EXPECT_TRUE(shared.min.x >= shared.max.x || shared.min.y >= shared.max.y) << notice << " over " << button;
        }
    }
    // While the rating prompt shows, a tap on a button reaches the button and leaves the game's page shut.
    game.Do("tap MEDICAL\n wait 0.2");
    EXPECT_TRUE(Shows("MedicalView") && Shows("RateBannerGO"));
    EXPECT_EQ(LastOpenedLink(game.World()), "");
}

TEST_F(CareerScreen, TheRoadMapOpensOnTheCurrentPageAndNeverGrows) {
    CareerFile(Stores()).Stage().Set(37);
    Visit();
    game.Do("tap \"ROAD MAP\"\n wait 2\n expect text Dubai\n tap NextPage\n wait 2\n expect text Belgrade");
    game.Do("key escape\n wait 0.1\n tap \"ROAD MAP\"\n wait 1");
    // The road map has been opened twice by now. One panel for each of the 20 pages shows that the
    // second opening did not add another set.
    EXPECT_EQ(game.World().FindAll<RoadMapPanel>().size(), 20u);
}

TEST_F(CareerScreen, ThePageCountWaitsOnTheGateUntilItsEventIsWonAsTheRoadMapDoes) {
    // Fifty wins stand at the gate of page 5's cup; won, the gate opens page 6.
    CareerFile(Stores()).Stage().Set(50);
    for (const auto& [pending, page, place] : {std::tuple{true, 5, "Belgrade"}, {false, 6, "Moscow"}}) {
        CareerFile(Stores()).PendingEvent().Set(pending);
        Visit();
        EXPECT_EQ(game.Find("CareerStage_Text").Get<engine::Text>()->text, fmt::format("{}/20", page)) << pending;
        EXPECT_EQ(game.Find("PlaceName").Get<engine::Text>()->text, place) << pending;
        EXPECT_EQ(Shows("NextOpponent"), !pending) << "at the gate the event comes next, not a bout";
        game.Do("call RoadMapLoader.OpenRoadMap\n wait 3");
        const engine::ScrollView& strip = *game.World().FindAll<RoadMapLoader>().front()->strip;
        // The strip's position runs from 0 to 1 over the 19 steps between 20 pages. Page 5 sits at
        // 4 / 19, which times 19 gives 4, one less than the page number.
        EXPECT_NEAR(strip.NormalizedPosition().x * (kCareerPages - 1), page - 1, 0.01) << "the road map agrees";
    }
}

TEST_F(CareerScreen, ABrowsedPageShowsItsOwnBoutsAndNobodyToFight) {
    CareerFile(Stores()).Stage().Set(13);
    Visit();
    // Thirteen wins are three on the second page, so its fourth bout is next. The page to the left
    // is complete, with ten bouts and none marked as next.
    game.Do("tap SwipeStageLeft");
    EXPECT_TRUE(Shows("Match10") && !Shows("Match10/Next") && !Shows("NextOpponent"));
    game.Do("tap SwipeStageRight");
    EXPECT_TRUE(Shows("Match4/Next") && !Shows("Match5") && Shows("NextOpponent"));
    // This second step to the right goes past the current page to one not yet reached, which lists
    // no bouts at all.
    game.Do("tap SwipeStageRight");
    EXPECT_FALSE(Shows("Match1") || Shows("NextOpponent"));
}

TEST_F(CareerScreen, APackOfPointsNeedsItsWholePriceInGold) {
    Visit();
    game.Do("tap ATTRIBUTES\n wait 0.4\n tap GetPointsButton\n wait 0.4\n tap LargerPack\n tap BuyPointsButton");
    // The first purchase used up all 100 Gold. Had this quick second tap counted, it would have
    // failed for want of Gold and opened the shop, so the shop staying shut proves that it was
    // ignored.
    game.Do("tap BuyPointsButton");
    EXPECT_FALSE(Shows("miniGoldShop")) << "a double tap buys the pack once";
    game.Do("wait 0.5\n tap BuyPointsButton");
    EXPECT_TRUE(Shows("miniGoldShop"));
    ComeBackAfter(0);
    EXPECT_EQ(std::pair(Balance(Currency::Gold), Balance(Currency::AbillityPoints)), std::pair(0, 120));
}

TEST_F(CareerScreen, TheSelectionEntersTheCareerOfTheFighterOnShow) {
    Roster(Stores()).Recruit(FighterTemplate(game.Service<Resources>(), "Tank"));
    // The fighter is named here because it is not the selected one. Stage 23 is on the third page,
    // which is why the hub must show 3/20 after the start.
    CareerFile(Stores(), "Tank").Stage().Set(23);
    game.Load("CareerSelection");
    game.Do("wait 0.4\n tap PreviousFighter\n expect text 23\n tap StartButton\n until scene Career 3\n wait 0.1");
    game.Do("expect obscured Current_Career_Fighter \"Tank\"\n expect text 3/20");
}

TEST_F(CareerScreen, OwnCardsFillTheirBarsAtTheCapsAndTheFaceOffMeasuresBothOnOneScale) {
    const FighterFile file(Stores(), "My_LW_Fighter");
    file[Attribute::Health].Set(3200.0f);
    file[Attribute::Speed].Set(3400.0f);
    // Reads how full a bar is, from 0 to 1, with the card and the attribute making up the path to
    // it.
    const auto fill = [&](const std::string& card, std::string_view stat) {
        return game.Get<Image>(fmt::format("{}/{}Row/Track/{}Bar", card, stat, stat)).fill;
    };
    Visit();
    game.Do("tap FIGHTERS\n wait 0.4");
    const float cap = FighterTemplate(game.Service<Resources>(), "My_LW_Fighter").Health;
    EXPECT_FLOAT_EQ(fill("SelectionCard", "Health"), 3200.0f / cap);
    EXPECT_FLOAT_EQ(fill("SelectionCard", "Speed"), 1.0f) << "full once trained to the top";
    // Power, too, is measured against the cap for Health, so all bars of a card share one scale
    // and can be compared with each other by length.
    EXPECT_FLOAT_EQ(fill("SelectionCard", "Power"), 240.0f / cap);

    Visit();
    game.Do("tap FIGHT\n until scene CareerShow 3\n wait 0.1");
    // In the face-off the scale is no longer a cap but the highest value of either fighter, here
    // the 3400 of Speed. Against that the opponent's Health stays below half.
    EXPECT_FLOAT_EQ(fill("Player1Card", "Speed"), 1.0f) << "the stronger of the two fills the scale";
    EXPECT_LT(fill("Player2Card", "Health"), 0.5f) << "an opponent of the first page is not at its own caps";
}

TEST_F(CareerScreen, TheFighterStepsAreOfferedOnlyWithAnotherFighterToStepTo) {
    // Asks both the hub and the selection scene, in that order, and returns the state of their two
    // arrows each. The hub is visited anew so that a fighter recruited in between is taken into
    // account.
    const auto stepsShown = [&] {
        Visit();
        game.Do("tap FIGHTERS\n wait 0.4");
        const std::array hub{Shows("BtnLeftSwipe"), Shows("BtnRightSwipe")};
        game.Load("CareerSelection");
        game.Wait(0.4f);
        return std::pair(hub, std::array{Shows("PreviousFighter"), Shows("NextFighter")});
    };
    EXPECT_EQ(stepsShown(), std::pair(std::array{false, false}, std::array{false, false}));
    Roster(Stores()).Recruit(FighterTemplate(game.Service<Resources>(), "Tank"));
    EXPECT_EQ(stepsShown(), std::pair(std::array{true, true}, std::array{true, true}));
}

TEST_F(CareerScreen, TheStreetTitleIsCelebratedOnce) {
    CareerFile(Stores()).Stage().Set(100);
    CareerFile(Stores()).CompletedEvent().Set(EventProgress::PackClaimed);
    Visit();
    EXPECT_TRUE(Shows("ChampionView/Belt"));
    // The first visit has to record the celebration in the save, as stage and event are still the
    // same on this second one.
    Visit();
    EXPECT_FALSE(Shows("ChampionView"));
}

// The count of bouts won grows from one digit to three beside its caption, which must not be pushed onto a second line.
TEST_F(CareerScreen, TheCaptionOfBoutsWonStaysOnOneLineAtEveryCountInEveryLanguage) {
    Localization& localization = game.Service<Localization>();
    // The texts have to be read before the loop selects languages, as every width measured below
    // depends on them.
    localization.ReadLocalizationFiles();
    for (int language = 0; language < std::ssize(kLanguages); ++language) {
        localization.SelectLanguage(language);
        for (const int won : {1, 10, 100, 188, 200}) {
            CareerFile(Stores()).Stage().Set(won);
            Visit();
            ASSERT_EQ(game.Get<engine::Text>("stageCounterText").Shown(), std::to_string(won));
            const engine::Text& caption = game.Get<engine::Text>("WonCaption");
            const engine::Vec2 box = engine::SizeOf(caption.Owner());
            // An endless width keeps the text from wrapping, so this is the length of the caption
            // on a single line at its full size.
            const float oneLine = caption.PreferredSize(std::numeric_limits<float>::infinity()).x;
            // The scale is the one at which the caption fits its box. If it fitted only by
            // wrapping, that scale would leave the single line wider than the box. One unit is
            // allowed for rounding.
            EXPECT_LE(caption.FittingScale(box) * oneLine, box.x + 1.0f)
                << caption.Shown() << " at " << won << " in language " << language << ": " << oneLine << " in "
                << box.x;
        }
    }
}

TEST_F(CareerScreen, APhoneWithLittleMemoryStartsTheFlashesSwitchedOff) {
    for (const auto& [megabytes, enabled] : {std::pair{2048, false}, std::pair{8192, true}}) {
        // The memory is set before the visit because the flashes are switched on or off as the
        // scene starts.
        game.Service<Machine>().memoryMegabytes = megabytes;
        Visit();
        for (const char* flash : {"rechargeSEQ", "BoostSequenceGO"})
            EXPECT_EQ(game.Get<UI_Sequence>(flash).Enabled(), enabled) << flash << " with " << megabytes << " MB";
    }
}

}  // namespace
}  // namespace game
