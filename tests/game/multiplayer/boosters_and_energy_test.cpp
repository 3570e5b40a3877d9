/*
 * Drives the online hub's booster stand and energy panel through console commands and checks both
 * the stored values and what the screen shows. A test sets its balances first, because the Hub
 * helper runs the set-up lines before it loads the scene, then calls the shop's methods by name
 * and reads back the result. Time is moved by waiting in the game or by restarting it with an
 * amount of time away.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/online_boosters.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

/// The online hub on a device without a backend, where the stand and the energy panel work all the same.
class Hub {
public:
    // The set-up runs before the scene loads, so the hub already opens on these balances.
    explicit Hub(const std::string& setUp = "") {
        if (!setUp.empty()) game.Do(setUp);
        Enter();
    }
    // Also called after a restart, where it stands for the player's return to the hub.
    void Enter() {
        game.Load("Multiplayer");
        game.Wait(0.5f);
    }
    std::string Get(const std::string& what) { return std::string(engine::Trim(game.Do("get " + what))); }
    std::string Shown(const std::string& path) {
        return std::string(engine::Trim(game.Do("field " + path + ":Text.text")));
    }
    void Buy(const std::string& type) {
        game.Do("call MultiplayerScripts:BoosterSystem.PurchaseBooster \"" + type + "\"");
    }
    // Asks the storage and not the scene, so it also answers after a restart, before the hub is
    // loaded.
    bool Lasts() { return kOnlineBoosterActive(game.Service<Storage>()).Exists(); }

    TestGame game;
};

TEST(OnlineBoosters, ABoughtBoosterLastsItsTimeAndTheStandSellsNoOtherMeanwhile) {
    Hub hub("set obscured Gold 100");
    EXPECT_TRUE(hub.game.Find("BoostersButton").Active());
    EXPECT_FALSE(hub.game.Find("BoosterTimer").Active());

    // A double tap pays once.
    hub.Buy("RAGING BULL");
    // The 50 Gold left would pay for this second one, so the unchanged balance shows a refusal and
    // not a lack of Gold.
    hub.Buy("RAGING BULL");
    hub.game.Step();
    EXPECT_EQ(hub.Get("obscured Gold"), "50");
    EXPECT_EQ(hub.Get("obscured Multiplayer_BoosterType"), "RAGING BULL");
    EXPECT_EQ(hub.Get("obscured Multiplayer_BoosterTimer"), "30:0");
    EXPECT_EQ(hub.Get("obscured Multiplayer_BoosterRemaining"), "1800");
    // The first second is counted at once: the full half hour never shows.
    EXPECT_EQ(hub.Shown("BoosterTime"), "0h:29m");
    EXPECT_FALSE(hub.game.Find("BoostersButton").Active());
    EXPECT_TRUE(hub.game.Find("BoosterTimer").Active());
    EXPECT_EQ(hub.game.Get<engine::Icon>("BoosterIcon").icon.name, "local_fire_department");

    // While it lasts no other is sold, whatever asks.
    hub.game.Wait(1);
    // A second has passed since the purchase, so this is no double tap: the running booster is
    // what refuses it.
    hub.Buy("STEEL WALL");
    EXPECT_EQ(hub.Get("obscured Gold"), "50");
    EXPECT_EQ(hub.Get("obscured Multiplayer_BoosterType"), "RAGING BULL");

    // It ends on the hub once its time has passed, there or away.
    hub.game.Wait(60 * 30);
    // With the second waited before, 1801 s have gone by, just past the 1800 that were bought.
    EXPECT_FALSE(hub.Lasts());
    EXPECT_EQ(hub.Shown("BoosterTime"), "0:00");
    EXPECT_TRUE(hub.game.Find("BoostersButton").Active());
    EXPECT_EQ(hub.Get("obscured Multiplayer_BoosterStarted"), "absent");
}

TEST(OnlineBoosters, TooLittleGoldOrAnUnknownTypeBuysNothing) {
    // Too little for this booster, though it would cover a RAGING BULL at 50.
    Hub hub("set obscured Gold 119");
    hub.Buy("GOD MODE");
    EXPECT_EQ(hub.Get("obscured Gold"), "119");
    EXPECT_FALSE(hub.Lasts());
    EXPECT_TRUE(hub.game.Find("miniGoldShop").Active());

    // Closed by hand, so that the last check can tell whether the unknown type opens the shop
    // again.
    hub.game.Find("miniGoldShop").SetActive(false);
    // Differs from a sold type in case alone: types are matched exactly, and an unknown one is
    // refused without offering Gold.
    hub.Buy("Raging Bull");
    EXPECT_EQ(hub.Get("obscured Gold"), "119");
    EXPECT_FALSE(hub.Lasts());
    EXPECT_FALSE(hub.game.Find("miniGoldShop").Active());
}

TEST(OnlineBoosters, TheTimeAwayIsTakenOffWhenTheHubOpensAgain) {
    struct Case {
        double minutesAway;
        const char* shown;
        bool lasts;
    };
    // Of 30 minutes, 10 away leave 20, and the second counted at once turns that into 0h:19m.
    // After 29.99 minutes 0.6 s are left, less than that first second, so the booster ends as it
    // does after 40.
    for (const Case& test : {Case{10, "0h:19m", true}, Case{40, "0:00", false}, Case{29.99, "0:00", false}}) {
        SCOPED_TRACE(test.minutesAway);
        Hub hub("set obscured Gold 100");
        hub.Buy("STEEL WALL");
        // Restart takes seconds, hence the factor of 60.
        hub.game.Restart(test.minutesAway * 60);
        // Away from the hub, the booster stands until the hub counts it down.
        EXPECT_TRUE(hub.Lasts());
        hub.Enter();
        EXPECT_EQ(hub.Shown("BoosterTime"), test.shown);
        EXPECT_EQ(hub.Lasts(), test.lasts);
        EXPECT_EQ(hub.game.Find("BoostersButton").Active(), !test.lasts);
    }
}

TEST(OnlineEnergy, OneUnitSellsForCashWhileThereIsRoomForIt) {
    struct Case {
        int energy;
        int cash;
        int energyAfter;
        int cashAfter;
    };
    // A unit costs 250. The cases are a full panel, the exact price for the last free slot, a
    // price missed by 1, a balance that could pay for both taps but pays once (1000 to 750), and a
    // count below zero, which rises by one like the others.
    for (const Case& test : {Case{5, 1000, 5, 1000}, Case{4, 250, 5, 0}, Case{2, 249, 2, 249}, Case{0, 1000, 1, 750},
                             Case{-1, 1000, 0, 750}}) {
        SCOPED_TRACE(test.energy);
        Hub hub(fmt::format("set obscured Multiplayer_FightEnergy {}\nset obscured Silver {}", test.energy, test.cash));
        // A double tap pays once.
        hub.game.Do(
            "call MultiplayerScripts:MultiplayerEnergySystem.BuyEnergyWithCash\n"
            "call MultiplayerScripts:MultiplayerEnergySystem.BuyEnergyWithCash");
        EXPECT_EQ(hub.Get("obscured Multiplayer_FightEnergy"), std::to_string(test.energyAfter));
        EXPECT_EQ(hub.Get("obscured Silver"), std::to_string(test.cashAfter));
        EXPECT_EQ(hub.Shown("EnergyValue"), fmt::format("{}/5", test.energyAfter));
        // The notice must appear just when a unit was given, so a refused purchase has to leave it
        // hidden.
        EXPECT_EQ(hub.game.Find("EnergyRestored").ActiveSelf(), test.energyAfter != test.energy);
        // A full energy dims both offers of a unit, which could not give one.
        for (const char* offer : {"BuyEnergyButton", "EnergyAdButton"})
            EXPECT_EQ(hub.game.Get<engine::Button>(offer).interactable, test.energyAfter < 5) << offer;
    }
}

TEST(OnlineEnergy, ThePanelShowsAColouredSlotForEachUnit) {
    Hub hub("set obscured Multiplayer_FightEnergy 1");
    // The count was written straight to the storage, so the panel is told to read it again before
    // it is checked.
    hub.game.Do("call MultiplayerScripts:MultiplayerEnergySystem.RefreshEnergy");
    EXPECT_TRUE(hub.game.Find("EnergyCell0").ActiveSelf());
    // Cells count from 0, so one unit lights EnergyCell0 and leaves EnergyCell1 dark.
    EXPECT_FALSE(hub.game.Find("EnergyCell1").ActiveSelf());
    EXPECT_EQ(hub.game.Get<engine::Panel>("EnergyCell0").color, (engine::Color{1, 0, 0, 1}));
    hub.game.Do(
        "set obscured Multiplayer_FightEnergy 5\ncall MultiplayerScripts:MultiplayerEnergySystem.RefreshEnergy");
    EXPECT_TRUE(hub.game.Find("EnergyCell4").ActiveSelf());
    EXPECT_TRUE(hub.game.Find("EnergyFull").ActiveSelf());
    // The colour goes with the count: the slot is red at one unit and green at five. The f keeps
    // the divisions from being whole-number ones, which would give 0.
    EXPECT_EQ(hub.game.Get<engine::Panel>("EnergyCell4").color, (engine::Color{143 / 255.0f, 1, 18 / 255.0f, 1}));
}

}  // namespace
}  // namespace game
