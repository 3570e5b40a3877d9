/*
 * Tests how the game moves between scenes. The exit routes are worked out from saved values alone,
 * so their tests fill a bare Storage and compare the scene name that comes back. The loader,
 * start-up and main menu tests run a whole game and steer it with text commands, in which a number
 * after a scene's name limits the wait for it. Do throws when a command's expectation fails, so a
 * plain call to it is also a check.
 */
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/ui/rect.h"
#include "engine/video/video_player.h"
#include "game/shell/exit_routes.h"
#include "game/shell/load_level.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(ExitRoutes, EachModeLeadsWhereItsProgressSays) {
    struct Case {
        GameMode mode;
        // Order matters here: the last pair names the tag that must be gone after LeaveBout when
        // losesLastTag is set, and must still be there when it is not.
        std::vector<std::pair<const char*, int>> saves;
        const char* scene;
        bool losesLastTag = false;
    };
    using enum GameMode;
    // These keys begin with the name of the current career fighter, which the loop sets to Ace.
    // Not every key does, as the heavyweight tournament's row shows. A key spelled differently
    // from the game's own would be missed, and the row would then test the route for a mode
    // without progress.
    constexpr const char* kLadder = "AceMY_Challange_Lightweight.txt?tag=Name";
    constexpr const char* kLadderStage = "AceChallenge_Stage_LW.txt?tag=Stage";
    constexpr const char* kFinals = "AceMy_CyberLeague_PlayOffs_Finals.txt?tag=A";
    // Progress decides as much as the mode does. In LW_Challenge no entry leads to Career, an
    // entry at stage 6 leads back to Ch_Tree, and stage 7 leads to MainMenu and removes the stage
    // tag. The tournament and the play-offs do the same at stage 3.
    const Case kCases[] = {
        {LW_Challenge, {}, "Career"},
        {LW_Challenge, {{kLadder, 1}, {kLadderStage, 6}}, "Ch_Tree"},
        {LW_Challenge, {{kLadder, 1}, {kLadderStage, 7}}, "MainMenu", true},
        {MW_Tournament, {{"AceMY_Tournament_Middleweight.txt?tag=Name", 1}}, "Tournament_Tree EVENT"},
        {HW_Tournament,
         {{"MY_Tournament_Heavyweight.txt?tag=Name", 1}, {"Tournament_Stage_HW.txt?tag=Stage", 3}},
         "MainMenu",
         true},
        {Prison_Challenge, {}, "Ch_Selection"},
        {CyberLeague_PlayOffs, {{kFinals, 1}}, "Tournament_Tree"},
        {CyberLeague_PlayOffs, {{kFinals, 1}, {"AceMy_Cyber_League.txt?tag=PlayOffStage", 3}}, "Career", true},
        {Cup, {{"Ace-Cup.txt?tag=A", 1}}, "Cup"},
        {QuickBrawl, {}, "CharacterScene"},
    };
    for (const Case& c : kCases) {
        Storage stores;
        stores.Obscured().Set("Current_Career_Fighter", "Ace");
        for (auto [address, value] : c.saves) stores.Saves().Set(address, value);
        EXPECT_EQ(LeaveBout(stores, c.mode).value().scene, c.scene) << NameOf(c.mode);
        // The test for empty saves must come first, since back() on an empty vector is undefined.
        // Rows without saves then compare false with the default of losesLastTag.
        EXPECT_EQ(!c.saves.empty() && !stores.Saves().Has(c.saves.back().first), c.losesLastTag) << NameOf(c.mode);
    }
}

TEST(ExitRoutes, RivalsAndTitleBoutsAreLeftOnce) {
    Storage stores;
    stores.Obscured().Set("Custom_Event", 1);
    stores.Obscured().Set("BeltFight_Exit", 1);
    // The three calls share one store, and each of the first two uses up the flag that led it.
    // Custom_Event wins while both are set and gives Rivals, BeltFight_Exit then gives Career, and
    // with both spent the mode's ordinary exit is left.
    for (const char* scene : {"Rivals", "Career", "CharacterScene"})
        EXPECT_EQ(LeaveBout(stores, GameMode::QuickFight)->scene, scene);
    // Leaving a title bout also sets this flag, which outlives the exit itself.
    EXPECT_EQ(stores.Obscured().Get("BeltFight_OpenUI", 0), 1);
}

TEST(ExitRoutes, ACareerAndATitleBoutHaveALockerRoom) {
    const std::tuple<GameMode, int, std::optional<std::string>> cases[] = {
        {GameMode::Career, 3, "LockerRoom"},
        {GameMode::Career, 100, "LockerRoom 1"},
        {GameMode::QuickFight, 3, "LockerRoom BELT"},
        {GameMode::QuickBrawl, 3, std::nullopt},
    };
    for (const auto& [mode, stage, scene] : cases) {
        Storage stores;
        stores.Obscured().Set("Current_Career_Fighter", "Ace");
        // LockerRoomScene takes no mode as an argument but reads it by name from the saves, so the
        // name stored must be the one NameOf gives. The career stage is stored for each row,
        // though only the two Career rows differ by it: 3 gives the first room and 100 another.
        stores.Saves().Set("Current_GameMode.txt?tag=Name", std::string(NameOf(mode)));
        stores.Saves().Set("AceCareer.txt?tag=CareerStage", stage);
        EXPECT_EQ(LockerRoomScene(stores), scene) << NameOf(mode);
    }
}

TEST(ExitRoutes, OnlyTheWonLastEventOfTheCareerLeadsToTheHallOfFame) {
    // The hall of fame needs both halves: stage 200 and a completed event of 1. Stage 200 with
    // event 2 or none, and stage 190 with event 1, lead to the ordinary celebration, while stage
    // 40 has a brawling one.
    const std::tuple<int, std::optional<int>, std::string> cases[] = {
        {40, std::nullopt, "Celebration BRAWLING"},
        {150, 1, "CelebrationScene"},
        {200, std::nullopt, "CelebrationScene"},
        {200, 1, "HOF Celebration"},
        {200, 2, "CelebrationScene"},
        {190, 1, "CelebrationScene"},
    };
    for (const auto& [stage, event, scene] : cases) {
        Storage stores;
        stores.Obscured().Set("Current_Career_Fighter", "Ace");
        stores.Saves().Set("AceCareer.txt?tag=CareerStage", stage);
        // Without an event the key stays absent instead of holding 0, so the rows with nullopt
        // test a career that has not stored one yet.
        if (event) stores.Obscured().Set("Completed_Event_Ace", *event);
        EXPECT_EQ(CareerCelebrationScene(stores), scene) << stage;
    }
    Storage noCareer;
    EXPECT_EQ(CareerCelebrationScene(noCareer), std::nullopt);
}

TEST(LoadLevel, WaitsInRealTimeBehindItsScreens) {
    struct Case {
        const char* flags;
        const char* call;
        float seconds;
    };
    for (auto [flags, call, seconds] : {Case{"{}", "LoadLevelFunc Gallery", 0.0f},
                                        {"{DelayBool: true, SelectionSceneBool: true}", "LoadLevelFunc Gallery", 1.75f},
                                        {"{DelayBool: true}", "LoadLevelFuncInstant Gallery", 1.7f},
                                        {"{BackBtn: true}", "LoadLevelFunc Elsewhere", 0.0f},
                                        {"{}", "Exit_InGame", 0.0f}}) {
        TestGame game;
        game.LoadText(fmt::format("- {{use: shell/scene_loader, LoadLevel: {}}}", flags));
        // MenuScene is the target of the two rows that do not name Gallery themselves: Exit_InGame
        // takes no scene, and with BackBtn set the name Elsewhere is passed over.
        game.Do("set plain MenuScene \"Gallery\"\ncall LoadLevel.SaveGameMode Journey");
        // At half speed a delay counted in game time would last twice as long, 3.5 real seconds
        // instead of 1.75, and fail the check below. The screens must therefore time themselves by
        // the real clock.
        game.World().Time().SetScale(0.5f);
        const double start = game.World().Time().RealNow();
        game.Do(fmt::format("call LoadLevel.{}\nuntil scene Gallery 3", call));
        EXPECT_NEAR(game.World().Time().RealNow() - start, seconds, 0.1) << flags << call;
    }
}

TEST(LoadLevel, TheFirstWayOutTakenWins) {
    // Two loaders in one scene, and a second load asked in the same frame or while the first one's screen holds.
    struct Case {
        const char* first;
        float between;
        const char* second;
    };
    for (auto [first, between, second] :
         {Case{"LoadLevelFunc Gallery", 0.0f, "Other:LoadLevel.LoadLevel2 EmptyScene"},
          {"LoadLevel2 Gallery", 0.0f, "Other:LoadLevel.LoadLevel2 EmptyScene"},
          {"LoadLevelFunc Gallery", 0.0f, "LoadLevel.LoadLevelFuncInstant EmptyScene"},
          {"LoadLevelFuncInstant Gallery", 1.0f, "Other:LoadLevel.LoadLevelFunc EmptyScene"},
          {"LoadLevelFuncInstant Gallery", 1.0f, "Other:LoadLevel.StartLoading EmptyScene"}}) {
        SCOPED_TRACE(fmt::format("{} then {}", first, second));
        TestGame game;
        game.LoadText("- use: shell/scene_loader\n- {use: shell/scene_loader, name: Other}");
        // The name before the colon picks the loader, as both objects carry a LoadLevel. A wait of
        // 0 puts both requests in one frame; a wait of 1 second places the second while the first
        // is still holding its screen.
        game.Do(fmt::format("call SceneLoader:LoadLevel.{}\nwait {}\ncall {}", first, between, second));
        EXPECT_FALSE(game.Find("Other/LoadingScreen").Active()) << "the dropped load covers nothing";
        // The scene is checked again 2 seconds after arrival, so that a second load which was
        // merely postponed, and not dropped, would be caught as well.
        game.Do("until scene Gallery 3\nwait 2\nexpect scene Gallery");
    }
}

TEST(LoadingScreen, TipsGoRoundAndKeepTheirPlace) {
    TestGame game;
    for (auto [stored, shown] :
         {std::pair{0, "If the fight is too hard"}, {41, "Forget to Block"}, {900, "Forget to Block"}}) {
        game.LoadText("- use: shell/scene_loader");
        // The tip is chosen when the screen is shown, so the number must be stored before Show. 41
        // gives the last tip, and 900, far past the end, gives the same one and not an error.
        game.Do(fmt::format("set obscured Tips {}", stored));
        game.Find("LoadingScreen").Show();
        EXPECT_TRUE(Contains(game.Do("texts"), shown)) << stored;
    }
    // Showing the last tip stores 0, so the next screen begins again with the first.
    game.Do("expect obscured Tips 0");
}

TEST(StartUp, ReachesTheMenuSignedOutAndWithADeadBackend) {
    for (const char* backend : {"off", "http://127.0.0.1:1"}) {
        TestGame game([backend](WorldConfig& config) { config.backend = backend; });
        game.Load("StartScene");
        // The short touch in the middle of the screen skips the intro. The limit of 7 seconds for
        // the menu is the real check: a backend that does not answer must not hold up the start.
        game.Do(
            "tap DECLINE\nuntil scene MovieScene 2\nwait 0.1\ntouch down 1 0.5 0.5\ntouch up 1 0.5 0.5\nuntil scene "
            "MainMenu 7");
    }
}

// A first start asks the privacy question first; the intro, which would play unseen under it, waits for the answer.
TEST(StartUp, TheIntroWaitsForThePrivacyAnswer) {
    TestGame game;
    game.Load("StartScene");
    game.Do("until scene MovieScene 3\nwait 2\nexpect text PRIVACY");
    const engine::VideoPlayer& intro = game.Get<engine::VideoPlayer>("Intro");
    // The 2 seconds waited above give the intro time to start wrongly. The same player is read
    // again after DECLINE, so it must begin in this scene without a reload.
    EXPECT_FALSE(intro.IsPlaying());
    game.Do("tap DECLINE\nwait 0.1");
    EXPECT_TRUE(intro.IsPlaying());
    game.Do("touch down 1 0.5 0.5\ntouch up 1 0.5 0.5\nuntil scene MainMenu 7");
}

TEST(StartUp, OnlyAPlayerWhoHasNotFinishedTheTutorialIsSentToItWhenTheBackendKnowsNoRecords) {
    // The built-in backend starts empty, as a lost or a new one would.
    for (const auto& [before, scene] :
         {std::pair{"wait 0", "Tutorial"}, {"set obscured CompletedTutorial 1", "MainMenu"}}) {
        SCOPED_TRACE(before);
        TestGame game([](WorldConfig& config) { config.backend = ""; });
        // The tutorial flag has to be in the save before StartScene loads. The other row runs a
        // command without effect, so that both follow the same path.
        game.Do(before);
        game.Load("StartScene");
        game.Do(
            fmt::format("wait 0.2\ntap DECLINE\nuntil scene MovieScene 2\nwait 0.1\ntouch down 1 0.5 0.5\n"
                        "touch up 1 0.5 0.5\nuntil scene {} 7",
                        scene));
    }
}

TEST(MainMenu, ResetAsksFirstAndThenStartsAfresh) {
    TestGame game;
    game.Load("StartScene");
    game.Do(
        "wait 0.2\ntap DECLINE\nload MainMenu\nset obscured Gold 777\ntap OptionsButton\nwait 0.5\ntap \"RESET "
        "PROGRESS\"\nwait 0.5");
    // The gold must survive the first button, which just opens the question; the second tap, on
    // the dialog's own RESET, is what clears it.
    game.Do("expect obscured Gold 777\ntap RESET\nuntil scene StartScene 1");
    EXPECT_NE(game.Do("get obscured Gold"), "777");
}

TEST(MainMenu, EscapeClosesAPanelFirstAndThenAsksBeforeTheGameEnds) {
    TestGame game;
    game.Load("MainMenu");
    game.Do("wait 1\ntap OptionsButton\nwait 0.5\nkey escape\nwait 0.5");
    // The throw stands for a text that is not on screen, since Do fails on an expectation that is
    // not met.
    EXPECT_THROW(game.Do("expect text \"QUIT THE GAME?\""), std::exception) << "the options close first";
    game.Do("key escape\nwait 0.5\nexpect text \"QUIT THE GAME?\"\ntap CANCEL\nwait 0.5");
    EXPECT_FALSE(game.World().QuitRequested());
    game.Do("key escape\nwait 0.5\ntap QUIT");
    EXPECT_TRUE(game.World().QuitRequested());
}

TEST(MainMenu, EachTilesCaptionAndLineStayInsideIt) {
    TestGame game;
    game.Load("MainMenu");
    game.Wait(1);
    for (const char* tile : {"CareerButton", "QuickFightButton", "QuickBrawlButton", "CompetitionsButton",
                             "OnlineButton", "MissionsButton", "EventsButton", "TutorialButton", "StoreButton"}) {
        const engine::Box box = engine::ScreenBoxOf(game.Find(tile));
        const std::string lettering = std::string(tile) + "/Lettering/";
        // Screen boxes grow upwards, so max.y is the upper edge and min.y the lower. The caption
        // may not rise above its tile, nor the detail line sink below it.
        EXPECT_LE(engine::ScreenBoxOf(game.Find(lettering + "Caption")).max.y, box.max.y) << tile;
        EXPECT_GE(engine::ScreenBoxOf(game.Find(lettering + "Detail")).min.y, box.min.y) << tile;
    }
}

}  // namespace
}  // namespace game
