#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/events/challenge_script.h"
#include "game/events/event_records.h"
#include "game/events/league_playoffs.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/shell/exit_routes.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/run_screens.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using enum GameMode;

const std::vector<std::string> kBracketField{"Sarge Holloran", "Flint Okonda",   "Tracer Valdemar", "Mortar Zelenko",
                                             "Ghost Rahmadi",  "Cobra Santillo", "Bunker Dragomir"};

/// The runs board, with runs of the menus written as their entry screens do.
class RunsBoard : public RunScreens {
protected:
    League_PlayOffs& Board() { return game.Get<League_PlayOffs>(); }

    void EnterBracket(const std::vector<std::string>& field, int stage) {
        File("MY_Tournament_Rumble.txt").Set("Name", std::string(kMyLightweight));
        File("Tournament_Stage_Rumble.txt").Set("Stage", stage);
        for (size_t slot = 0; slot < field.size(); ++slot)
            File("MY_Tournament_Rumble_Opponents.txt").Set(fmt::format("Name{}", slot + 1), field[slot]);
    }
    std::vector<std::string> LadderNames() {
        std::vector<std::string> names;
        for (const FighterStats* fighter : Board().Ladder()) names.push_back(fighter->Name);
        return names;
    }
};

TEST_F(RunsBoard, ALadderIsTheListByStrengthWithTheEntrantStoodInForAndStartsAtAnyStep) {
    // The entrant is one of the ladder's own: the placeholder comes in for him, and the order is by strength.
    EnterRumbleLadder(5, "Sarge Holloran");
    Visit(Rumble_Challenge);
    const std::vector<std::string> names = LadderNames();
    ASSERT_EQ(names.size(), 7u);
    EXPECT_THAT(names, testing::Not(testing::Contains("Sarge Holloran")));
    EXPECT_THAT(names, testing::Contains("KaizanGeneric"));
    for (size_t step = 1; step < names.size(); ++step)
        EXPECT_LE(int(Board().Ladder()[step - 1]->Total()), int(Board().Ladder()[step]->Total())) << step;
    EXPECT_EQ(Board().YourStageInt, 5);

    // Past the third step the bout still starts: the sixth opponent, through the ladder's versus screen.
    game.Do("tap \"NEXT BOUT\"\n tap \"NEXT BOUT\"\n until scene Ch_Show_Fighter 3");
    EXPECT_EQ(File("MY_Challange_Rumble.txt").Get<std::string>("MyOpponent"), names[5]);
    EXPECT_EQ(kSelectedChallengeStage(Stores()).Get(), 5);
    game.Do("expect text 6/7\n tap FIGHT\n until scene MMA_GameScene 4");
    EXPECT_EQ(kPlayer1(Stores()).Get(), "Sarge Holloran");
    EXPECT_EQ(kPlayer2(Stores()).Get(), names[5]);
    EXPECT_EQ(kBoardBout(Stores()).Get(), 1);
}

TEST_F(RunsBoard, TheBoardAndTheTreeShowOneRunAlike) {
    // A fresh ladder on the board, then the tree draws its own: the same opponent at every step.
    EnterRumbleLadder(0);
    Visit(Rumble_Challenge);
    const std::vector<std::string> board = LadderNames();
    Visit(Rumble_Challenge, "Ch_Tree");
    std::vector<std::string> tree;
    for (const FighterStats* fighter : game.Get<ChallengeScript>().Ladder()) tree.push_back(fighter->Name);
    EXPECT_EQ(board, tree);
    // A run the tree drew in another order is climbed on the board as it was drawn.
    File("MY_Challenge_Rumble_Opponents.txt").Set("Opponent0", std::string("Bunker Dragomir"));
    File("MY_Challenge_Rumble_Opponents.txt").Set("Opponent6", board[0]);
    Visit(Rumble_Challenge);
    EXPECT_EQ(LadderNames().front(), "Bunker Dragomir");

    // A bracket: both screens' builders decide the same bouts.
    EnterBracket(kBracketField, 2);
    Visit(Rumble_Tournament);
    const std::string finalist = Board().Bracket()->OpponentAt(2).Name;
    Visit(Rumble_Tournament, "Tournament_Tree");
    EXPECT_EQ(game.Get<ChallengeScript>().Bracket()->OpponentAt(2).Name, finalist);
}

TEST_F(RunsBoard, TheBoardItsVersusScreenAndTheTreeGiveTheBoutsFightersOneStrength) {
    const auto total = [&](const std::string& card) { return game.Get<engine::Text>(card + "/Total").Shown(); };
    kPermanentBoost(Stores(), std::string(kMyLightweight)).Set(10);
    EnterBracket(kBracketField, 0);
    Visit(Rumble_Tournament, "Tournament_Tree");
    const std::string entrant = total("EntrantTag");
    EXPECT_EQ(entrant, "1320");
    Visit(Rumble_Tournament);
    EXPECT_EQ(total("EntrantTag"), entrant);
    // The bout sizes this opponent as it starts: the versus screen knows no more of him than the tree.
    game.Do("tap \"NEXT BOUT\"\n until scene TournamentShow 3\n wait 0.2");
    EXPECT_EQ(total("OurCard"), entrant);
    EXPECT_EQ(total("TheirCard"), "?");
}

TEST_F(RunsBoard, ABracketStandsInForTheEntrantAndItsFinalIsTheCareerFightersFinalStage) {
    // The entrant named among his own opponents: the lightweight placeholder comes in after the other six.
    std::vector<std::string> field = kBracketField;
    field[0] = std::string(kMyLightweight);
    EnterBracket(field, 2);
    const FighterFile career(Stores(), kMyLightweight);
    career[fighter_tag::kIsFinalStageMatch].Set(0);
    Visit(Rumble_Tournament);
    ASSERT_TRUE(Board().Bracket());
    EXPECT_EQ(Board().Bracket()->quarter[7]->Name, "KaizanGeneric");
    EXPECT_EQ(Board().Bracket()->quarter[1]->Name, "Flint Okonda");
    const std::string finalist = Board().Bracket()->OpponentAt(2).Name;
    game.Do("expect text FINAL\n tap \"NEXT BOUT\"\n until scene TournamentShow 3");
    EXPECT_EQ(career[fighter_tag::kIsFinalStageMatch].Get(), 1);
    EXPECT_EQ(File("MY_Tournament_Rumble.txt").Get<std::string>("MyOpponent"), finalist);
    EXPECT_EQ(kSelectedTournamentStage(Stores()).Get(), 2);
    // Back out of the versus screen: the board again, nothing fought.
    game.Do("tap BackButton\n until scene Rumble_Board 3");
    EXPECT_FALSE(kBoardBout(Stores()).Exists());
}

TEST_F(RunsBoard, ATabWithoutARunLeadsToItsEntryScreenInThatMode) {
    EnterRumbleLadder(2);
    Visit(Rumble_Challenge);
    game.Do("tap \"RUMBLE TOURNAMENT\"\n until scene TournamentSelection 3");
    EXPECT_EQ(CurrentGameMode(Stores()), Rumble_Tournament);

    // With a run, the tab draws it on the spot, from its first stage's files.
    EnterBracket(kBracketField, 1);
    Visit(Rumble_Challenge);
    game.Do("tap \"RUMBLE TOURNAMENT\"\n wait 0.2\n expect text SEMI-FINAL");
    EXPECT_EQ(game.World().SceneName(), "Rumble_Board");
    EXPECT_EQ(CurrentGameMode(Stores()), Rumble_Tournament);
    EXPECT_TRUE(Board().Bracket());
}

TEST_F(RunsBoard, AResetEndsTheRunAndTheBoardOffersNoBout) {
    EnterBracket(kBracketField, 1);
    Visit(Rumble_Tournament);
    game.Do("tap \"RESET RUN\"\n wait 0.3\n tap RESET\n wait 0.3");
    EXPECT_FALSE(File("MY_Tournament_Rumble.txt").Has("Name"));
    EXPECT_FALSE(File("Tournament_Stage_Rumble.txt").Has("Stage"));
    EXPECT_TRUE(game.Find("EmptyNotice").Active());
    EXPECT_FALSE(game.Find("FightButton").Active());
    // A versus screen reached without a bout handed over offers no fight.
    Visit(Rumble_Tournament, "TournamentShow");
    EXPECT_FALSE(game.Find("FightButton").Active());
}

TEST_F(RunsBoard, ABoutStartedFromTheBoardLeadsBackThereWhileTheRunGoesOn) {
    EnterRumbleLadder(2);
    kBoardBout(Stores()).Set(1);
    EXPECT_EQ(LeaveBout(Stores(), Rumble_Challenge)->scene, "Rumble_Board");
    EnterBracket(kBracketField, 1);
    EXPECT_EQ(LeaveBout(Stores(), Rumble_Tournament)->scene, "Rumble_Board");
    // Once the run is over it ends in the menu, as from the tree.
    File("Tournament_Stage_Rumble.txt").Set("Stage", 3);
    EXPECT_EQ(LeaveBout(Stores(), Rumble_Tournament)->scene, "MainMenu");

    // A bout from the tree clears the mark: its run goes back to the tree.
    Visit(Rumble_Challenge, "Ch_Tree");
    game.Do("tap FIGHT\n until scene MMA_GameScene 4");
    EXPECT_EQ(LeaveBout(Stores(), Rumble_Challenge)->scene, "Ch_Tree");
}

/// A kill at any moment of a reset leaves the run whole or gone, never an entrant without a stage.
TEST(RunsBoardKill, AResetIsWholeWheneverTheGameIsKilled) {
    bool kept = false, gone = false;
    for (const int killAfterMs : {0, 100, 200, 300, 400, 600, 2000}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), 1);
        ASSERT_TRUE(
            SetUpProfile(flags, FirstStartToTheMenu("set saves MY_Challange_Rumble.txt?tag=Name \"My_LW_Fighter\"\n"
                                                    "set saves Challenge_Stage_Rumble.txt?tag=Stage 4\n"
                                                    "set saves Current_GameMode.txt?tag=Name \"Rumble_Challenge\"\n"
                                                    "wait 0.2")));
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("until scene MainMenu 60\nload Rumble_Board\nwait 0.5"));
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            game.Ask("call League_PlayOffs.Reset_Challenge");
            while (game.Ask("wait 0.05")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        Storage stores(std::filesystem::path(profile.Path()));
        const bool entrant = stores.Saves().Has("MY_Challange_Rumble.txt?tag=Name");
        const bool stage = stores.Saves().Has("Challenge_Stage_Rumble.txt?tag=Stage");
        kept |= entrant;
        gone |= !entrant;
        EXPECT_EQ(entrant, stage) << "killed after " << killAfterMs << " ms";
        EXPECT_EQ(stores.Saves().Get<int>("Challenge_Stage_Rumble.txt?tag=Stage", 4), 4)
            << "no stage but the one it had";
    }
    EXPECT_TRUE(kept && gone) << "the kills fell only before, or only after, the reset";
}

}  // namespace
}  // namespace game
