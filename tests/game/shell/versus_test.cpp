/*
 * Tests how a bout's two sides are chosen and matched. The rules for an opponent's strength,
 * moves, levels and boosters are called directly with a Storage or a seeded Random, so their
 * limits can be checked without a scene. The Picker tests run the real CharacterScene, reach it as
 * a player would, and compare the fighters on screen with the choices kept in the saves.
 */
#include "engine/core/resources.h"
#include "engine/ui/rect.h"
#include "game/fighter/fighter_templates.h"
#include "game/versus/online_versus.h"
#include "game/versus/selection_scene.h"
#include "game/versus/versus_opponent.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(VersusOpponent, IsSizedUpByModeAndStage) {
    struct Case {
        GameMode mode;
        int stage;
        float least, most;
    };
    using enum GameMode;
    const FighterStats player;
    // Where least and most are equal the total is fixed by mode and stage. Prison_Challenge has a
    // range, as its strength is drawn at random.
    for (auto [mode, stage, least, most] : {Case{MW_Challenge, 3, 450, 450},
                                            {Prison_Challenge, 7, 1300, 1500},
                                            {HW_Challenge, 0, 1000, 1000},
                                            {Rumble_Challenge, 2, 550, 550},
                                            {CyberLeague_PlayOffs, 6, 1053, 1053},
                                            {LW_Tournament, 3, 650, 650},
                                            {HW_Tournament, 1, 700, 700}}) {
        Storage stores;
        Random random(1);
        stores.Obscured().Set("ChallangeStrength_MW", 0.9f);
        // The stage is stored under all three keys, so each mode finds it whichever of them it
        // reads.
        for (const char* suffix : {"", "_League", "_Tournament"})
            stores.Obscured().Set(std::string("My_Slected_Opponent_Stage") + suffix, stage);
        FighterStats first{.Health = 300}, again = first;
        // Both opponents start alike and share one random stream. Equal totals in the mode with a
        // range therefore show that the second sizing repeats the first and does not follow a new
        // draw.
        for (FighterStats* opponent : {&first, &again}) SizeUpOpponent(stores, random, mode, {player, 1000}, *opponent);
        // The range is tested as its middle and half its width: 1300 to 1500 becomes 1400 give or
        // take 100. The extra 0.01 allows for rounding when the range is a single number.
        EXPECT_NEAR(first.Total(), (least + most) / 2, (most - least) / 2 + 0.01f) << NameOf(mode);
        EXPECT_EQ(again.Total(), first.Total()) << NameOf(mode);
    }
}

TEST(VersusOpponent, OnlineAttributesKeepTheirLimits) {
    Storage stores;
    FighterStats opponent;
    SizeUpOnlineOpponent(stores, 1.0f, FighterStats{}, opponent);
    EXPECT_EQ(opponent.Power, 160.0f);
    SizeUpOnlineOpponent(stores, 1.0f, {.Health = 90, .Power = 900}, opponent);
    // The stored and the shown value part here. The save keeps the player's 90, below the usual
    // lower limit, while the shown figure is raised to 100. The fallback of 0 makes a missing key
    // fail both checks.
    EXPECT_EQ(stores.Saves().Get("MultiplayerOpponent.txt?tag=Health", 0.0f), 90.0f);
    EXPECT_EQ(stores.Obscured().Get("Fake_Health", 0.0f), 100.0f);
    EXPECT_TRUE(stores.Obscured().Has("Fake_Defence")) << "saves spell the shown defence the British way";
}

TEST(OnlineVersus, TheOpponentsCustomMovesFollowTheRuleSet) {
    const Moves ring{.Name = "Ring", .notBrawling = true}, street{.Name = "Street"};
    struct Case {
        std::optional<std::string> rules;
        std::vector<Moves> pool;
        int count;
        std::vector<std::string> picked;
        std::size_t left;
    };
    for (const auto& [rules, pool, count, picked, left] :
         {// Without a rule set, or with one not known, nothing is picked.
          Case{std::nullopt, {street, ring}, 2, {}, 2}, Case{"BOXING", {street}, 1, {}, 1},
          Case{"PARAGON", {ring, street}, 2, {"Ring", "Street"}, 0},
          // A draw from an empty pool picks nobody.
          Case{"PARAGON", {street}, 3, {"Street"}, 0},
          // A move that is not for the street is dropped, and the draw that replaces it is taken unseen.
          Case{"BRAWLING", {ring, ring}, 1, {"Ring"}, 0}, Case{"BRAWLING", {ring}, 1, {}, 0}}) {
        Random random(3);
        // Picking takes moves out of the pool it is given, so it works on a copy, and what remains
        // in it is checked too. In the row with two Ring moves under BRAWLING the first is dropped
        // and the second taken in its place, which empties the pool.
        std::vector<Moves> from = pool, taken;
        PickOpponentCustomMoves(random, count, rules, from, taken);
        std::vector<std::string> names;
        for (const Moves& move : taken) names.push_back(move.Name);
        // Moves are drawn in random order, so the names are sorted before they are compared.
        std::ranges::sort(names);
        EXPECT_EQ(names, picked) << rules.value_or("none");
        EXPECT_EQ(from.size(), left) << rules.value_or("none");
    }
}

TEST(OnlineVersus, TheOpponentsMoveLevelsRiseWithTheStageAndThePlayersAverage) {
    struct Case {
        int stage, average, least, most;
    };
    Random random(5);
    // The average lifts the lower end of the stage's range: stage 0 gives 1 to 6, and an average
    // of 5 narrows that to 5 to 6. Stage 20 gives the same 6 to 10 as stage 7, and a negative
    // stage gives level 0.
    for (auto [stage, average, least, most] : {Case{0, 1, 1, 6},
                                               {0, 5, 5, 6},
                                               {7, 0, 6, 10},
                                               {2, 4, 4, 10},
                                               // Past the top of the range, the player's own average.
                                               {0, 8, 8, 8},
                                               // The map's later stages draw as the last of the table.
                                               {20, 1, 6, 10},
                                               {-1, 5, 0, 0}})
        for (int draw = 0; draw < 40; ++draw) {
            const int level = OpponentMoveLevel(random, stage, average);
            EXPECT_GE(level, least) << stage << " " << average;
            EXPECT_LE(level, most) << stage << " " << average;
        }
}

TEST(OnlineVersus, AnOpponentsBoostersComeFromTheFirstWindowThatHoldsHisDifficulty) {
    using enum OnlineBooster;
    const server::OnlineSliders windows{1.2f, 1.5f, 1.5f, 1.8f, 1.8f, 3.0f, 0.85f, 1.15f, 0.05f};
    struct Case {
        float difficulty;
        std::vector<OnlineBooster> boosters;
    };
    // The windows share their edges and include them: 1.5 ends one and starts the next, and counts
    // for RagingBull, while 3.0 still belongs to GodMode. Below 1.2 there is no booster. 3.5 lies
    // past the windows and also above the 3.2 passed in, and brings two.
    for (const auto& [difficulty, boosters] :
         {Case{1.0f, {}}, {1.2f, {SteelWall}}, {1.5f, {RagingBull}}, {3.0f, {GodMode}}, {3.5f, {RagingBull, Club}}})
        EXPECT_EQ(OpponentBoosters(difficulty, windows, 3.2f), boosters) << difficulty;
    EXPECT_EQ(OnlineBoosterNamed("STEEL WALL"), SteelWall);
    // Names are matched with their exact case.
    EXPECT_EQ(OnlineBoosterNamed("steel wall"), std::nullopt);
}

TEST(Picker, PairsWomenAndRemembersItsChoices) {
    TestGame game;
    game.Load("StartScene");
    // The saved name belongs to no fighter, so the scene must also open when it cannot bring back
    // the last choice.
    game.Do("wait 0.2\ntap DECLINE\nset obscured Player1 \"Nobody\"\nload CharacterScene\nwait 0.5");
    const auto& templates = AllFighterTemplates(game.Service<Resources>());
    const FighterStats* woman =
        *std::ranges::find_if(templates, [](auto* fighter) { return fighter->Female && fighter->QuickFight; });
    game.Get<SelectionScene>().SelectFighterSpecificP2(woman->Name);
    // Choosing a woman for the second side must change the first side as well, though the call
    // names just one fighter.
    EXPECT_TRUE(game.Get<SelectionScene>().Script_Prefab_Player1->Female);

    // The rules are switched before the venue is picked, because they decide which venues are
    // allowed. The tap on DIFFICULTY moves it from its default of 2 to 3.
    game.Do("tap RulesButton\ntap VenueButton\nwait 0.5\ntap NextPage\ntap PreviousPage\ntap Moscow\ntap DIFFICULTY");
    constexpr const char* kChoices =
        "get obscured Player1\nget obscured Player2\nget obscured Map\nget obscured Options_DiffSettings";
    const std::string chosen = game.Do(kChoices);
    // Each get adds a line, so the end of the text holds the second player, the map and the
    // difficulty. The first player is not named, as the game chose her.
    EXPECT_TRUE(chosen.ends_with(woman->Name + "\nMoscow\n3")) << chosen;
    game.Load("CharacterScene");
    EXPECT_EQ(game.Do(kChoices), chosen);

    game.Do("wait 0.5\ntap RulesButton");
    EXPECT_NE(game.Do("get obscured Map"), "Moscow") << "a street venue does not suit ring rules";
}

TEST(Picker, EachSidesRowOfAbilitiesLiesBetweenItsNamePlateAndItsFighter) {
    TestGame game;
    game.Load("StartScene");
    game.Do("wait 0.2\ntap DECLINE\nload CharacterScene\nwait 0.5");
    for (const std::string side : {"Player1Side", "Player2Side"}) {
        const engine::Box plate = engine::ScreenBoxOf(game.Find(side + "/NamePlate"));
        // The seventh letter of the side's name is its number, so Player1Side leads to Abilities1.
        // Heights grow upwards: the row's top must not pass the plate's lower edge, nor the
        // fighter's top the row's.
        const engine::Box row = engine::ScreenBoxOf(game.Find(side + "/Abilities" + side.substr(6, 1)));
        const engine::Box fighter = engine::ScreenBoxOf(game.Find(side + "/Showcase"));
        EXPECT_LE(row.max.y, plate.min.y) << side;
        EXPECT_LE(fighter.max.y, row.min.y) << side;
    }
}

TEST(Picker, OpensOnAnEvenPairAfterABeginnersCareerBout) {
    TestGame game;
    game.Load("StartScene");
    game.Do(
        "wait 0.2\ntap DECLINE\nset obscured Player1 \"My_LW_Fighter\"\nload MainMenu\nwait 1\ntap \"QUICK "
        "FIGHT\"\nuntil scene "
        "CharacterScene 1");
    const SelectionScene& screen = game.Get<SelectionScene>();
    // The totals may differ by a fifth at most, so a beginner left over from a career must not
    // face a far stronger opponent.
    EXPECT_NEAR(screen.Script_Prefab_Player1->Total() / screen.Script_Prefab_Player2->Total(), 1.0f, 0.2f);
}

TEST(Picker, BringsBackABeginnerChosenHereWithHisOpponent) {
    TestGame game;
    game.Load("StartScene");
    game.Do("wait 0.2\ntap DECLINE");
    constexpr const char* kEnter = "load MainMenu\nwait 1\ntap \"QUICK FIGHT\"\nuntil scene CharacterScene 1\nwait 0.5";
    game.Do(kEnter);
    game.Do("call SelectionScene.SelectFighterSpecific My_LW_Fighter\ntap Player2Side/Next\ntap Player2Side/Next");
    // The name is copied out, as this scene is left and the component is fetched anew when it
    // opens again.
    const std::string opponent = game.Get<SelectionScene>().Script_Prefab_Player2->Name;
    game.Do("tap BackButton\nuntil scene MainMenu 2");
    game.Do(kEnter);
    const SelectionScene& screen = game.Get<SelectionScene>();
    EXPECT_EQ(screen.Script_Prefab_Player1->Name, "My_LW_Fighter");
    EXPECT_EQ(screen.Script_Prefab_Player2->Name, opponent);
}

TEST(Picker, ShowsACompetitionsPairWithoutChangingTheTemplate) {
    TestGame game;
    game.Load("StartScene");
    game.Do(R"(load CharacterScene
set saves MY_Challange_Rumble.txt?tag=Name "My_LW_Fighter"
set saves MY_Challange_Rumble.txt?tag=MyOpponent "Ebbo"
set obscured My_Slected_Opponent_Stage 2
call SelectionScene.CheckGameMode Rumble_Challenge
expect obscured Player2 "Ebbo")");
    const SelectionScene& screen = game.Get<SelectionScene>();
    // At stage 2 of the rumble the opponent's power is a tenth above the player's. The next line
    // compares it with the template's own, which must still hold its old value because other
    // scenes build Ebbo from it.
    EXPECT_FLOAT_EQ(screen.Script_Prefab_Player2->Power, screen.Script_Prefab_Player1->Power * 1.1f);
    EXPECT_NE(FighterTemplate(game.Service<Resources>(), "Ebbo").Power, screen.Script_Prefab_Player2->Power);
}

}  // namespace
}  // namespace game
