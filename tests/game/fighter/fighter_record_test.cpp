/*
 * Follows a fighter's record from stock template to save file and back, together with the numbers
 * derived from it. The FighterFile tests work on a bare Storage, and the stats and body tests on
 * plain structs. The later tests start a TestGame to go through the real templates, the first
 * start and the purchase of a fighter. Across them one rule recurs: the save holds a player's own
 * values, while the shared template keeps the caps.
 */
#include "engine/core/resources.h"
#include "game/appearance/owned_items.h"
#include "game/fighter/body_structure.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/load_custom_players.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(FighterFile, AWonFighterStartsAtATenthAndKeepsItsLook) {
    Storage stores;
    FighterStats stock{.Health = 900.0f, .Name = "Rex", .Gloves_Name = "G", .Shorts_Name = "S", .Tobrin = 40.0f};
    stock.haircolor = FighterStats::HairColor::Cyan;
    // Writing as a belt reward scales Health from 900 to 90, while look values such as Tobrin pass
    // through unchanged.
    FighterFile(stores, "Rex").Write(stock, kWriteBeltReward);

    FighterStats read;
    FighterFile(stores, "Rex").ReadInto(read);
    EXPECT_EQ(read.Health, 90.0f);
    EXPECT_EQ(read.Tobrin, 40.0f);
    EXPECT_EQ(read.haircolor, FighterStats::HairColor::Cyan);
    EXPECT_TRUE(read.YourFighter);
    // The field Tobrin is saved under the tag "Dunmore", so renaming either side would lose the
    // value in existing saves.
    EXPECT_EQ(stores.Saves().Get("Rex.txt?tag=Dunmore", 0.0f), 40.0f);
    EXPECT_TRUE(stores.Saves().Has("ALL_MY_GLOVESRex.txt?tag=S")) << "the two gear lists are crossed";
    // Ownership is kept per fighter: the same gloves do not count as owned under another name.
    EXPECT_TRUE(OwnedItems(stores).OwnsGear("G", "Rex"));
    EXPECT_FALSE(OwnedItems(stores).OwnsGear("G", "Other"));
}

TEST(FighterFile, MissingTagsLeaveTheTemplatesValues) {
    Storage stores;
    stores.Saves().Set("Rex.txt?tag=Power", 7);
    stores.Saves().Set("Rex.txt?tag=Shorts_Name", "NoShorts");
    FighterStats fighter{.Health = 900.0f, .Name = "Rex"};

    FighterFile(stores, "Rex").ReadInto(fighter);
    EXPECT_EQ(std::tuple(fighter.Health, fighter.Power, fighter.Name), std::tuple(900.0f, 7.0f, "Rex"));
    EXPECT_FALSE(fighter.PantsBool);
    // PantsBool follows from comparing the saved Shorts_Name with trousersName. The same save
    // gives false with the default options and true once "NoShorts" is named as the trousers.
    FighterFile(stores, "Rex").ReadInto(fighter, {.trousersName = "NoShorts"});
    EXPECT_TRUE(fighter.PantsBool);
}

TEST(FighterStats, NumbersOutsideTheTablesChangeNothing) {
    FighterStats fighter{.fightingStyle = FighterStats::FightingStyle::BRUISER};
    fighter.Fighting_Style();
    // 8 lies outside the style table, so the second call must leave the BRUISER string and its 3
    // ground steps standing.
    fighter.fightingStyle = static_cast<FighterStats::FightingStyle>(8);
    fighter.Fighting_Style();
    EXPECT_EQ(std::tuple(fighter.FightinStyle_String, fighter.GroundStepsInt), std::tuple("BRUISER", 3));
    EXPECT_TRUE(fighter.FightingStyle_Order_List.empty());

    fighter.ColorSwitchInt = -1;
    fighter.ColorSwitchFunc();
    EXPECT_EQ(fighter.HairColorSetup, Color{});
}

TEST(BodyStructure, HeightMuscleAndFatAddUp) {
    struct Case {
        int height;
        float muscle, fat;
        BodyFactors expected;
    };
    // The heights differ from row to row, so the height in a failure message is enough to find the
    // row. The tolerance absorbs float rounding of the decimal fractions.
    for (const Case& row : {Case{180, 50, 50, {0.95f, 1.05f, 1.0f}}, Case{181, 50, 66, {1.05f, 0.97f, 1.0f}},
                            Case{195, 60, 70, {1.23f, 0.77f, 0.92f}}, Case{190, 0, 32, {1.05f, 1.09f, 1.1f}}}) {
        const BodyFactors factors = BodyStructure({.Height = row.height, .Fat = row.fat, .Muscle = row.muscle});
        EXPECT_NEAR(factors.damage, row.expected.damage, 1e-5f) << row.height;
        EXPECT_NEAR(factors.speed, row.expected.speed, 1e-5f) << row.height;
        EXPECT_NEAR(factors.stamina, row.expected.stamina, 1e-5f) << row.height;
    }
}

TEST(FighterTemplates, NoTwoLookAlikeAndEveryCapFitsTheTrainingTable) {
    TestGame game;
    std::set<std::string> looks;
    int women = 0;
    for (const FighterStats* fighter : AllFighterTemplates(game.Service<Resources>())) {
        for (Attribute attribute : kAttributes) EXPECT_LT((*fighter)[attribute], 4200.0f) << fighter->Name;
        EXPECT_FALSE(fighter->SuperPunchesList.empty()) << fighter->Name;
        // Women are counted before the career check, so those outside the career count too, though
        // their looks are not compared.
        women += fighter->Female;
        if (fighter->Not_In_Career) continue;
        const std::string look =
            fighter->Skin_Name + fighter->Hair_Name + fighter->Beard_Name + fighter->Shorts_Name + fighter->Gloves_Name;
        EXPECT_TRUE(looks.insert(look).second) << fighter->Name;
    }
    // This is an exact count: adding or removing a career fighter means changing it.
    EXPECT_EQ(looks.size(), 200u);
    EXPECT_GE(women, 17);
}

constexpr const char* kStartUp = "- {name: Start, CreateNewPlayer: {}, LoadCustomPlayers: {}, UnlockFighter: {}}";

TEST(FirstStart, CreatesTheFightersOnceAndTheySurviveARestart) {
    TestGame game;
    game.Do("set obscured Coins 300");
    game.LoadText(kStartUp);
    // Gold and Power are changed after the first start, so that creating the fighters a second
    // time would overwrite them and be noticed.
    game.Do("expect obscured Silver 2800\n set obscured Gold 7\n set saves My_LW_Fighter.txt?tag=Power 500.0");

    game.Restart();
    game.LoadText(kStartUp);
    game.Do("expect obscured Gold 7");
    EXPECT_EQ(Roster(game.Service<Storage>()).Names(),
              (std::vector<std::string>{"My_LW_Fighter", "My_Multiplayer_Fighter"}));
    const auto& listed = game.Get<LoadCustomPlayers>().All_MY_Avaible_CustomFighters;
    // The roster names two fighters, but the custom list holds one.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(std::pair(listed[0]->Health, listed[0]->Power), std::pair(240.0f, 500.0f));
    // The save was set to 500, yet the template must still show its own high value, as the record
    // is edited apart from it.
    EXPECT_GT(FighterTemplate(game.Service<Resources>(), kMyLightweight).Power, 3000.0f) << "the cap is untouched";
}

TEST(UnlockFighter, ChargesTheCoinsAndWritesASaveFile) {
    TestGame game;
    game.LoadText(kStartUp);
    const FighterStats& stock = FighterTemplate(game.Service<Resources>(), "Davi Mourelo");
    // One coin short of the price must be refused. The exact price is then accepted and leaves 0
    // coins.
    game.Do(fmt::format("set obscured Player1 \"Davi Mourelo\"\n set obscured Coins {}", stock.Price - 1));
    game.Do("call UnlockFighter.UnlockFighterFunc");
    EXPECT_FALSE(Roster(game.Service<Storage>()).Owns(stock.Name));

    game.Do(fmt::format("set obscured Coins {}\n call UnlockFighter.UnlockFighterFunc", stock.Price));
    game.Do("expect obscured Coins 0");
    // A bought fighter starts at a tenth of the stock Health, just like a won one.
    EXPECT_EQ(LoadFighter(game.World(), stock.Name).Health, stock.Health / 10.0f);
}

}  // namespace
}  // namespace game
