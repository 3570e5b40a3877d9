/*
 * Runs the career hub in a whole test game and checks the two training places, the backyard and
 * the gym, through what the player would see and what the save keeps. A test stores levels and
 * blueprints, loads the Career scene, asks GymLevelingSystem for a step up and then reads the
 * level file, the wallet and the labels. The fixture's helpers share one game and one Storage, so
 * a balance set through one Wallet is read back through another.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "game/facilities/gym_leveling_system.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

// The hub's prices of each step up: the backyard's 3, 10, 20, 35 and the gym's 5, 15, 30, 45, 60.
class Gym : public testing::Test {
protected:
    // The body runs after `game` has been constructed, although that member is declared last, so
    // the player is created in a game that already stands.
    Gym() { CreatePlayerPastTheWelcome(game); }

    Storage& Stores() { return game.Service<Storage>(); }
    SaveFile Levels() { return Stores().Saves().File("TrainingLevels.txt"); }
    int Blueprints() { return Wallet(Stores()).Balance(Currency::Blueprints); }
    std::string Shown(const std::string& text) { return game.Get<Text>(text).Shown(); }
    bool Shows(const std::string& object) { return game.Find(object).ActiveSelf(); }
    // The levels go into the save before Career is loaded, so that the scene comes up showing
    // them.
    void Visit(int backyard, int gym) {
        Levels().Set("Backyard", backyard);
        Levels().Set("Gym", gym);
        game.Load("Career");
    }
    // The wait gives the scene time to show the result, and it also keeps two calls in a row from
    // counting as one double tap.
    void Upgrade(const char* place) {
        game.Get<GymLevelingSystem>().UpgradeTrainingLevel(place);
        game.Wait(0.5f);
    }

    TestGame game;
};

// No level is stored beforehand, and the 0 handed to Get differs from the expected 1, so the visit
// itself must have written both levels.
TEST_F(Gym, AFirstVisitStartsBothPlacesAtLevelOne) {
    game.Load("Career");
    EXPECT_EQ(Levels().Get("Gym", 0), 1);
    EXPECT_EQ(Levels().Get("Backyard", 0), 1);
    EXPECT_EQ(Shown("Backyard/Promise"), "Earn 15% more points!");
    EXPECT_EQ(Shown("Gym/Promise"), "Earn 10% more points!");
    EXPECT_EQ(Shown("Backyard/UpgradeButton/Price"), "3");
    EXPECT_EQ(Shown("Gym/UpgradeButton/Price"), "5");
}

TEST_F(Gym, AStepUpTakesItsBlueprintsAndTheTopStepHidesTheButton) {
    Visit(4, 4);
    Wallet(Stores()).Set(Currency::Blueprints, 34);
    Upgrade("Backyard");
    EXPECT_EQ(Levels().Get("Backyard", 0), 4) << "one short";
    EXPECT_EQ(Blueprints(), 34);

    // The step from 4 to 5 costs 35, so 95 leaves 60.
    Wallet(Stores()).Set(Currency::Blueprints, 95);
    Upgrade("Backyard");
    EXPECT_EQ(Levels().Get("Backyard", 0), 5);
    EXPECT_EQ(Blueprints(), 60);
    EXPECT_EQ(Shown("Backyard/Upgraded"), "LVL 5");
    EXPECT_EQ(Shown("Backyard/Promise"), "Earn 35% more points!");
    EXPECT_TRUE(Shows("Backyard/TopLevel"));
    EXPECT_FALSE(Shows("Backyard/UpgradeButton"));

    // A double tap takes one step.
    Wallet(Stores()).Set(Currency::Blueprints, 200);
    // Called without the helper's wait, so the next call comes at once. One step from level 4
    // costs 45 and leaves 155; had both taps counted, the gym would be at 6 with 95 left.
    game.Get<GymLevelingSystem>().UpgradeTrainingLevel("Gym");
    Upgrade("Gym");
    EXPECT_EQ(Levels().Get("Gym", 0), 5);
    EXPECT_EQ(Blueprints(), 155);
    Upgrade("Gym");
    EXPECT_EQ(Levels().Get("Gym", 0), 6);
    EXPECT_EQ(Blueprints(), 95);
    EXPECT_EQ(Shown("Gym/Promise"), "Earn 15% more points!");
    EXPECT_FALSE(Shows("Gym/UpgradeButton"));
}

TEST_F(Gym, AStepUpThatTheBlueprintsDoNotCoverShowsItsPriceInRed) {
    Wallet(Stores()).Set(Currency::Blueprints, 4);
    game.Load("Career");
    game.Do("tap GymButton\n wait 0.3");
    // References to the live labels, so the checks further down see each later change of text and
    // colour.
    const Text& backyard = game.Get<Text>("Backyard/UpgradeButton/Price");
    const Text& gym = game.Get<Text>("Gym/UpgradeButton/Price");
    const Color red = game.Get<PriceButton>("Gym/UpgradeButton").shortColor;
    EXPECT_NE(backyard.color, red) << "3 of 4";
    EXPECT_EQ(gym.color, red) << "5 of 4";
    // The step up costs 3, and the next one's 10 is more than the 1 left.
    Upgrade("Backyard");
    EXPECT_EQ(backyard.Shown(), "10");
    EXPECT_EQ(backyard.color, red);
    // The balance is changed behind the buttons' backs, without a step up: the colours must follow
    // the wallet by themselves. Exactly 10 covers the backyard's 10.
    Wallet(Stores()).Set(Currency::Blueprints, 10);
    game.Wait(0.1f);
    EXPECT_NE(backyard.color, red);
    EXPECT_NE(gym.color, red);
}

TEST_F(Gym, APlaceAtItsTopTakesNoStepAndChargesNothing) {
    // The second pair lies above the top levels, 5 and 6. The labels stop at the top, while the
    // stored 7 and 9 stay as they are.
    for (const auto& [backyard, gym] : {std::pair{5, 6}, std::pair{7, 9}}) {
        Visit(backyard, gym);
        EXPECT_FALSE(Shows("Backyard/UpgradeButton"));
        EXPECT_EQ(Shown("Backyard/Level"), "5");
        EXPECT_EQ(Shown("Gym/Level"), "6");
        // More than any step costs, so a refusal can come from the level alone.
        Wallet(Stores()).Set(Currency::Blueprints, 1000);
        Upgrade("Backyard");
        Upgrade("Gym");
        EXPECT_EQ(Blueprints(), 1000);
        EXPECT_EQ(Levels().Get("Backyard", 0), backyard);
        EXPECT_EQ(Levels().Get("Gym", 0), gym);
    }
}

}  // namespace
}  // namespace game
