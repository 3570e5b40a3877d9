#include "engine/core/resources.h"
#include "game/fighter/fighter_templates.h"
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
        for (const char* suffix : {"", "_League", "_Tournament"})
            stores.Obscured().Set(std::string("My_Slected_Opponent_Stage") + suffix, stage);
        FighterStats first{.Health = 300}, again = first;
        for (FighterStats* opponent : {&first, &again}) SizeUpOpponent(stores, random, mode, {player, 1000}, *opponent);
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
    EXPECT_EQ(stores.Saves().Get("MultiplayerOpponent.txt?tag=Health", 0.0f), 90.0f);
    EXPECT_EQ(stores.Obscured().Get("Fake_Health", 0.0f), 100.0f);
    EXPECT_TRUE(stores.Obscured().Has("Fake_Defence")) << "saves spell the shown defence the British way";
}

TEST(Picker, PairsWomenAndRemembersItsChoices) {
    TestGame game;
    game.Load("StartScene");
    game.Do("wait 0.2\ntap DECLINE\nset obscured Player1 \"Nobody\"\nload CharacterScene\nwait 0.5");
    const auto& templates = AllFighterTemplates(game.Service<Resources>());
    const FighterStats* woman =
        *std::ranges::find_if(templates, [](auto* fighter) { return fighter->Female && fighter->QuickFight; });
    game.Get<SelectionScene>().SelectFighterSpecificP2(woman->Name);
    EXPECT_TRUE(game.Get<SelectionScene>().Script_Prefab_Player1->Female);

    game.Do("tap RulesButton\ntap VenueButton\nwait 0.5\ntap NextPage\ntap PreviousPage\ntap Moscow\ntap DIFFICULTY");
    constexpr const char* kChoices =
        "get obscured Player1\nget obscured Player2\nget obscured Map\nget obscured Options_DiffSettings";
    const std::string chosen = game.Do(kChoices);
    EXPECT_TRUE(chosen.ends_with(woman->Name + "\nMoscow\n3")) << chosen;
    game.Load("CharacterScene");
    EXPECT_EQ(game.Do(kChoices), chosen);

    game.Do("wait 0.5\ntap RulesButton");
    EXPECT_NE(game.Do("get obscured Map"), "Moscow") << "a street venue does not suit ring rules";
}

TEST(Picker, OpensOnAnEvenPairAfterABeginnersCareerBout) {
    TestGame game;
    game.Load("StartScene");
    game.Do(
        "wait 0.2\ntap DECLINE\nset obscured Player1 \"My_LW_Fighter\"\nload MainMenu\nwait 1\ntap \"QUICK "
        "FIGHT\"\nuntil scene "
        "CharacterScene 1");
    const SelectionScene& screen = game.Get<SelectionScene>();
    EXPECT_NEAR(screen.Script_Prefab_Player1->Total() / screen.Script_Prefab_Player2->Total(), 1.0f, 0.2f);
}

TEST(Picker, BringsBackABeginnerChosenHereWithHisOpponent) {
    TestGame game;
    game.Load("StartScene");
    game.Do("wait 0.2\ntap DECLINE");
    constexpr const char* kEnter = "load MainMenu\nwait 1\ntap \"QUICK FIGHT\"\nuntil scene CharacterScene 1\nwait 0.5";
    game.Do(kEnter);
    game.Do("call SelectionScene.SelectFighterSpecific My_LW_Fighter\ntap Player2Side/Next\ntap Player2Side/Next");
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
    EXPECT_FLOAT_EQ(screen.Script_Prefab_Player2->Power, screen.Script_Prefab_Player1->Power * 1.1f);
    EXPECT_NE(FighterTemplate(game.Service<Resources>(), "Ebbo").Power, screen.Script_Prefab_Player2->Power);
}

}  // namespace
}  // namespace game
