/*
 * Tests the ladder and bracket screens of a run, from the way in to the fight, the cash-out and
 * the end. A run lives in save files for its entrant, stage and opponents and in a few keys beside
 * them, so the tests write those first, choose a mode and then load the scene that reads them.
 * Afterwards they check both what the screen shows and what the files hold. The last tests go
 * through a server with two devices, or kill the game as a process and open its profile, to see
 * that records which belong together moved together.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/core/game_mode.h"
#include "game/core/mode_table.h"
#include "game/economy/buffs.h"
#include "game/economy/wallet.h"
#include "game/events/challenge_script.h"
#include "game/events/challenge_selection.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/leagues/league_records.h"
#include "game/results/result_records.h"
#include "game/results/run_completion.h"
#include "game/training/training_records.h"
#include "server/server.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/run_screens.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using enum GameMode;

// The draw of the rumble ladder. Its tags count from zero, so Opponent3 is the man of the fourth
// bout.
constexpr const char* kRumbleLadder = "MY_Challenge_Rumble_Opponents.txt";

// Adds access to the tree's script to the helpers of RunScreens, with which the tests write a
// run's files and open its scene.
class EventTree : public RunScreens {
protected:
    // Looked up anew at each call, so it answers for the scene that is loaded now and not for one
    // a test has left.
    ChallengeScript& Tree() { return game.Get<ChallengeScript>(); }
};

TEST_F(EventTree, AStreetLadderDrawsItsOpponentsOnceAndPaysItsBankOutWhole) {
    // Stage 3 is one of the two at which the cash-out is offered, so the missing button below is
    // due to the missing bank and not to the stage.
    EnterRumbleLadder(3);
    Visit(Rumble_Challenge, "Ch_Tree");
    const std::vector<std::string> drawn = File(kRumbleLadder).Tags();
    ASSERT_EQ(drawn.size(), 7u);
    ASSERT_EQ(File("Challenge_Standard_Rings.txt").Tags().size(), 7u);
    const std::string fourth = File(kRumbleLadder).Get<std::string>("Opponent3");
    EXPECT_EQ(Tree().Ladder()[3]->Name, fourth);
    // No bank, no button: a case that pays nothing is not offered.
    EXPECT_FALSE(game.Find("TakeGoldButton").Active());
    // Calls the method past the hidden button: with nothing banked it must leave the player in the
    // tree and not end the run.
    game.Do("call ChallengeScript.TakeTheGold\n wait 1");
    EXPECT_EQ(game.World().SceneName(), "Ch_Tree");

    Wallet(Stores()).Set(Currency::Gold, 1000);
    // Cleared so that the 1 read at the end can come from the cash-out alone.
    kChangedData(Stores()).Set(0);
    Stores().Obscured().Set("Rumble_Challenge_StoredGold", 750);
    Visit(Rumble_Challenge, "Ch_Tree");
    EXPECT_EQ(File(kRumbleLadder).Get<std::string>("Opponent3"), fourth) << "the same ladder on every visit";
    game.Do("expect text 750\n tap \"TAKE THE GOLD\"\n until scene TournamentSelection 3");
    // The bank is paid out whole, 1000 + 750 = 1750. The key, the entrant, the stage and the draw
    // must all go with it, or a later visit could find a run whose gold has been paid already.
    EXPECT_EQ(Wallet(Stores()).Balance(Currency::Gold), 1750);
    EXPECT_FALSE(Stores().Obscured().Has("Rumble_Challenge_StoredGold"));
    EXPECT_FALSE(File("MY_Challange_Rumble.txt").Has("Name"));
    EXPECT_FALSE(File("Challenge_Stage_Rumble.txt").Exists());
    EXPECT_FALSE(File(kRumbleLadder).Exists());
    EXPECT_EQ(kChangedData(Stores()).Get(), 1);
}

TEST_F(EventTree, TheCashOutShowsOnlyBeforeTheFourthAndTheSeventhBout) {
    // A bank is there at every stage, which leaves the stage alone to decide. Stages count from
    // zero, so 3 and 6 stand before the fourth and the seventh bout.
    Stores().Obscured().Set("Rumble_Challenge_StoredGold", 100);
    for (int stage = 0; stage < 7; ++stage) {
        EnterRumbleLadder(stage);
        Visit(Rumble_Challenge, "Ch_Tree");
        EXPECT_EQ(game.Find("TakeGoldButton").Active(), stage == 3 || stage == 6) << stage;
    }
}

TEST_F(EventTree, ATreeReachedWithoutARunOffersNoFight) {
    // A cup's play-offs have a tree of their own, but one left stored may meet this one.
    for (const GameMode mode : {Cup, Cup_PlayOffs, Rumble_Challenge}) {
        // No entrant has been written for any of these modes, so the screen must put its notice in
        // place of both buttons.
        Visit(mode, "Ch_Tree");
        EXPECT_FALSE(game.Find("FightButton").Active()) << NameOf(mode);
        EXPECT_FALSE(game.Find("ResetButton").Active()) << NameOf(mode);
        EXPECT_TRUE(game.Find("EmptyNotice").Active()) << NameOf(mode);
    }
}

TEST_F(EventTree, TheMenusRunsSwitchByTabsThatOnlyTheyShow) {
    // A run needs its entrant on file to open as a run; the check on the tabs is then about the
    // prison mode itself.
    File("MY_Challange_Prison.txt").Set("Name", std::string(kMyLightweight));
    Visit(Prison_Challenge, "Ch_Tree");
    EXPECT_FALSE(game.Find("ModeTabs").Active()) << "the prison ladder has no tab";

    // Without a tournament on, its tab leads to the entry screen in that mode; with one, to its bracket.
    EnterRumbleLadder(1);
    Visit(Rumble_Challenge, "Ch_Tree");
    EXPECT_TRUE(game.Find("ModeTabs").Active());
    EXPECT_TRUE(game.Find("LadderTab/Mark").Active());
    EXPECT_FALSE(game.Find("TournamentTab/Mark").Active());
    game.Do(
        "tap \"RUMBLE TOURNAMENT\"\n until scene TournamentSelection 3\n tap START\n until scene Tournament_Tree 3");
    EXPECT_EQ(CurrentGameMode(Stores()), Rumble_Tournament);
    EXPECT_TRUE(game.Find("TournamentTab/Mark").Active());
    // The ladder has kept its place while the tournament was entered: stage 1, counted from zero,
    // reads as 2/7.
    game.Do("tap \"WAR ZONE LADDER\"\n until scene Ch_Tree 3\n expect text 2/7");
    EXPECT_EQ(CurrentGameMode(Stores()), Rumble_Challenge);
}

TEST_F(EventTree, TheFightButtonHandsTheRunsOpponentOverAfterAPause) {
    EnterRumbleLadder(2);
    Visit(Rumble_Challenge, "Ch_Tree");
    // Copied out of the script, since the scene it comes from is left before the name is compared.
    const std::string third = Tree().Ladder()[2]->Name;
    // The tapped step does not matter, and leaving within the pause writes nothing.
    game.Do("call ChallengeScript.StartChallenge 5\n wait 2\n load MainMenu\n wait 1");
    EXPECT_FALSE(File("MY_Challange_Rumble.txt").Has("MyOpponent"));

    Visit(Rumble_Challenge, "Ch_Tree");
    // The second tap falls into the pause that the first one started and must not disturb it. The
    // bout gets the opponent of the run's stage, 2, which is the third in the ladder.
    game.Do("tap FIGHT\n tap FIGHT\n until scene MMA_GameScene 4");
    EXPECT_EQ(File("MY_Challange_Rumble.txt").Get<std::string>("MyOpponent"), third);
    EXPECT_EQ(kPlayer2(Stores()).Get(), third);
    EXPECT_EQ(kPlayer1(Stores()).Get(), kMyLightweight);
    EXPECT_EQ(kSelectedChallengeStage(Stores()).Get(), 2);
}

TEST_F(EventTree, ACareerBracketIsDrawnFromItsEventOnceAndItsOpponentIsRaisedOnce) {
    kCurrentEventId(Stores()).Set(2);  // the career's first tournament
    const std::string owner(kMyLightweight);
    kPermanentBoost(Stores(), owner).Set(10);
    Visit(LW_Tournament, "Tournament_Tree");
    const engine::SaveFile draw = File(owner + "MY_Tournament_Lightweight_Opponents.txt");
    // The player takes the first of the eight places himself, and the other seven are drawn.
    EXPECT_EQ(draw.Get<std::string>("Name0"), owner);
    EXPECT_EQ(draw.Tags().size(), 8u);
    EXPECT_EQ(File(owner + "Tournament_Stage_LW.txt").Find<int>("Stage"), 0);
    EXPECT_EQ(File(owner + "MY_Tournament_Lightweight.txt").Get<std::string>("Name"), owner);

    // Keeps the opponent of the current bout together with the totals of both sides. The totals
    // are read now and again after the second visit, which must leave them as they are.
    const engine::SaveFile cache = File("My_LW_Tournament_Current_Opponent" + owner + ".txt");
    const float ourTotal = cache.Get<float>("OurTotal");
    const float total = cache.Get<float>("Total");
    // 240 in each attribute, raised by a tenth once.
    EXPECT_FLOAT_EQ(ourTotal, 5 * 264.0f);
    // Coming back neither raises the player again nor draws the opponent anew.
    game.Do("call ChallengeScript.CheckGameMode LW_Tournament");
    Visit(LW_Tournament, "Tournament_Tree");
    // Five attributes of 264 make 1320. A second raise by a tenth would make each 290.4 and the
    // total 1452.
    EXPECT_FLOAT_EQ(cache.Get<float>("OurTotal"), ourTotal);
    EXPECT_FLOAT_EQ(cache.Get<float>("Total"), total);
    // The opponent in the player's quarter-final is the one in the draw's second place, still the
    // same after coming back.
    EXPECT_EQ(Tree().Bracket()->quarter[1]->Name, draw.Get<std::string>("Name1"));
}

TEST_F(EventTree, TheComparisonShowsEachSidesAttributesAsTheBoutWillMeetThem) {
    const auto shown = [&](const std::string& side, const std::string& text) {
        return game.Get<engine::Text>("Comparison/" + side + "/" + text).Shown();
    };
    // A street opponent is sized to the player only as the bout starts: nothing of his is known yet.
    EnterRumbleLadder(0);
    Visit(Rumble_Challenge, "Ch_Tree");
    EXPECT_EQ(shown("Ours", "Health"), "240");
    for (const char* text : {"Health", "Power", "Speed", "Stamina", "Defense", "Total"})
        EXPECT_EQ(shown("Theirs", text), "?") << text;

    // An event bracket's opponent is shown as the bout will raise him, beside the player as his boost raises him.
    kCurrentEventId(Stores()).Set(2);
    // A boost of 10 adds a tenth, so a health of 240 must read 264 on the player's side.
    kPermanentBoost(Stores(), std::string(kMyLightweight)).Set(10);
    Visit(LW_Tournament, "Tournament_Tree");
    EXPECT_EQ(shown("Ours", "Health"), "264");
    // The cached opponent is the measure for the other side: each number on the screen must be his
    // cached value, formatted in the same way.
    const engine::SaveFile cache = File("My_LW_Tournament_Current_Opponent" + std::string(kMyLightweight) + ".txt");
    for (const char* attribute : {"Health", "Power", "Speed", "Stamina", "Defense"})
        EXPECT_EQ(shown("Theirs", attribute), FormatFixed(cache.Get<float>(attribute))) << attribute;
}

TEST_F(EventTree, AResetOfTheWeeklyLadderEndsTheRunUnderEitherName) {
    const std::string owner(kMyLightweight);
    // The weekly run's files may lie under the owner's prefix or under the plain name, so both are
    // filled. A reset that cleared one alone would leave a stage of 4 behind under the other.
    for (const std::string& prefix : {owner, std::string()}) {
        File(prefix + "MY_Challange_Middleweight.txt").Set("Name", owner);
        File(prefix + "Challenge_Stage_MW.txt").Set("Stage", 4);
    }
    Visit(MW_Challenge, "Ch_Tree EVENT");
    // Stage 4 reads as bout 5 of 7, and after the reset the same screen must go back to the first
    // bout without being loaded again.
    game.Do("expect text 5/7\n call ChallengeScript.Reset_Challenge\n wait 0.1\n expect text 1/7");
    for (const std::string& prefix : {owner, std::string()})
        EXPECT_FALSE(File(prefix + "Challenge_Stage_MW.txt").Has("Stage")) << prefix;
    EXPECT_FALSE(File("MY_Challange_Middleweight.txt").Has("Name"));
}

TEST_F(EventTree, TheEventsScreenShowsHowFarEachWeeklyRunHasComeAndOpensItsTree) {
    const auto shown = [&](const std::string& path) { return game.Get<engine::Text>(path).Shown(); };
    const std::string owner(kMyLightweight);
    // Nothing has been entered yet, so both cards must show and say so, and the button offers to
    // enter.
    game.Load("Events");
    game.Wait(0.2f);
    for (const char* card : {"Run1", "Run2"}) {
        EXPECT_EQ(shown(std::string(card) + "/Standing/Progress"), "NOT STARTED") << card;
        EXPECT_TRUE(game.Find(card).ActiveSelf()) << card;
    }
    EXPECT_EQ(shown("EnterRun0/Caption"), "ENTER");

    // Both weekly runs are put on file by hand. Stage 3 of the ladder reads as bout 4 of 7, and
    // stage 1 of the bracket, the second of its three rounds, as the semi-final.
    File(owner + "MY_Challange_Middleweight.txt").Set("Name", owner);
    File(owner + "Challenge_Stage_MW.txt").Set("Stage", 3);
    File(owner + "MY_Tournament_Middleweight.txt").Set("Name", owner);
    File(owner + "Tournament_Stage_MW.txt").Set("Stage", 1);
    // Loaded a second time, so that the cards take up the files written since the first visit.
    game.Load("Events");
    game.Wait(0.2f);
    EXPECT_EQ(shown("Run1/Standing/Progress"), "BOUT 4 OF 7");
    EXPECT_EQ(shown("Run2/Standing/Progress"), "SEMI-FINAL");
    EXPECT_EQ(shown("EnterRun1/Caption"), "CONTINUE");
    EXPECT_FALSE(game.Find("Runs").Active()) << "from the menu, the rivals are on show";

    // The way in marks the weekly event as the running one; the way back leads to the runs.
    game.Do("tap \"STREET RUNS\"\n tap EnterRun1\n until scene \"Tournament_Tree EVENT\" 3\n wait 0.2");
    // The cards count from one and the buttons from zero: EnterRun1 belongs to the card Run2, and
    // its event is stored under number 1.
    EXPECT_EQ(CurrentGameMode(Stores()), MW_Tournament);
    EXPECT_EQ(kCurrentCustomEventId(Stores()).Get(), 1);
    EXPECT_EQ(kCurrentCustomEventName(Stores()).Get(), "Harbour Knockout");
    EXPECT_EQ(kCustomEvent(Stores()).Get(), 1);
    // The stage set on file has reached the tree, so the way in continues the run and does not
    // start it afresh.
    EXPECT_EQ(Tree().YourStageInt, 1);
    game.Do("tap BackButton\n until scene Events 3\n wait 0.2");
    // Coming back from a tree, the screen opens on the runs, where the way in from the menu opened
    // on the week.
    EXPECT_TRUE(game.Find("Runs").Active());
    EXPECT_FALSE(game.Find("Week").Active());
}

TEST_F(EventTree, AWeeklyRunThatEndsLeavesOnItsCardHowFarItCame) {
    // Loads the Events screen anew at each call, so the answer reflects what the files hold at
    // that moment. It also leaves the test on that screen, from which enter can tap its way on.
    const auto progress = [&](const char* card) {
        game.Load("Events");
        game.Wait(0.2f);
        return game.Get<engine::Text>(std::string(card) + "/Standing/Progress").Shown();
    };
    const auto lose = [&](GameMode mode) {
        // The result as the fight scene settles it, then the board's way out, which closes the run again.
        SetGameMode(Stores(), mode);
        RecordResult(Stores(), mode, false);
        AdvanceRun(Stores(), mode, false, 0.0f);
        // AdvanceRun has closed the lost run already. This second close must leave the record of
        // how far it came untouched.
        RunFiles::Of(Stores(), mode)->Close(RunFiles::Outcome::Lost);
    };
    // Needs the Events screen to be open, which each call of progress before it provides.
    const auto enter = [&](const char* button, const char* tree) {
        game.Do(fmt::format("tap \"STREET RUNS\"\n tap {}\n until scene \"{}\" 3\n wait 0.2", button, tree));
    };
    ASSERT_EQ(progress("Run1"), "NOT STARTED");
    enter("EnterRun0", "Ch_Tree EVENT");
    // Used for a later run of the same ladder too, since it stands for the run's files and not for
    // one entry into it.
    const RunFiles ladder = *RunFiles::Of(Stores(), MW_Challenge);
    ladder.Stage().Set(2);
    // The stage is kept twice, in the run's file and in the key that the fight button writes, so
    // both are set here as a started bout would leave them. Stage 2 is then told as bout 3 of 7.
    kSelectedChallengeStage(Stores()).Set(2);
    lose(MW_Challenge);
    ASSERT_FALSE(ladder.Entrant().Exists()) << "one loss ends the run";
    EXPECT_EQ(progress("Run1"), "LAST RUN: LOST AT BOUT 3 OF 7");
    EXPECT_EQ(game.Get<engine::Text>("EnterRun0/Caption").Shown(), "ENTER");

    // A new run shows its own progress, and its end replaces the old record.
    enter("EnterRun0", "Ch_Tree EVENT");
    EXPECT_EQ(progress("Run1"), "BOUT 1 OF 7");
    // The stage of the new run has not moved, so the loss is told at bout 1 and must replace the
    // record that says bout 3.
    lose(MW_Challenge);
    EXPECT_EQ(progress("Run1"), "LAST RUN: LOST AT BOUT 1 OF 7");

    // The knockout keeps its own.
    enter("EnterRun1", "Tournament_Tree EVENT");
    // The bracket has three bouts, so stage 1 is told as bout 2 of 3. The ladder's card is read
    // afterwards as well, to see that the two records stay apart.
    RunFiles::Of(Stores(), MW_Tournament)->Stage().Set(1);
    kSelectedTournamentStage(Stores()).Set(1);
    lose(MW_Tournament);
    EXPECT_EQ(progress("Run2"), "LAST RUN: LOST AT BOUT 2 OF 3");
    EXPECT_EQ(progress("Run1"), "LAST RUN: LOST AT BOUT 1 OF 7");

    // A ladder won to its top says so.
    enter("EnterRun0", "Ch_Tree EVENT");
    // Stage 6 is the last of seven, so a win there completes the run where a win lower down would
    // move it on.
    ladder.Stage().Set(6);
    kSelectedChallengeStage(Stores()).Set(6);
    RecordResult(Stores(), MW_Challenge, true);
    // Stops the test if the win did not complete the run, as the card could not speak of a won
    // ladder then.
    ASSERT_TRUE(AdvanceRun(Stores(), MW_Challenge, true, 0.0f).completed);
    EXPECT_EQ(progress("Run1"), "LAST RUN: WON");
}

TEST_F(EventTree, EachWeeklyRunsCardSaysWhetherOneLossEndsTheRun) {
    game.Load("Events");
    game.Wait(0.2f);
    for (const auto& [card, mode] : {std::pair{"Run1", MW_Challenge}, std::pair{"Run2", MW_Tournament}}) {
        const std::string detail = game.Get<engine::Text>(std::string(card) + "/Detail").Shown();
        // Compares the two as truth values, so it fails either way: when the sentence stands on
        // the card of a mode without sudden death, and when it is missing from one that has it.
        EXPECT_EQ(detail.find("Lose once and it is over.") != std::string::npos, TraitsOf(mode).suddenDeath)
            << card << ": " << detail;
    }
}

TEST_F(EventTree, TheWeeklyLaddersStrengthCurveIsItsOwnAndNotACareerLaddersOfTheSameFighter) {
    const std::string owner(kMyLightweight);
    // The career fighter stands at a career ladder too.
    kCurrentEventName(Stores()).Set("Plaza Ladder");
    game.Load("Events");
    game.Wait(0.2f);
    game.Do("tap \"STREET RUNS\"\n tap EnterRun0\n until scene \"Ch_Tree EVENT\" 3\n wait 0.2");
    // The curve's file is named after its owner and an event. The weekly event is Harbour Ladder;
    // had the career's current event name been used, the curve would have gone to the file of
    // Plaza Ladder.
    EXPECT_TRUE(File(owner + "Harbour Ladder.txt").Has("OpponentMultiplier0"));
    EXPECT_FALSE(File(owner + "Plaza Ladder.txt").Exists());
}

TEST_F(EventTree, TheEntryScreenEntersTheShownFighterAndDrawsSevenAnew) {
    // The mode is set before the entry screen is loaded, as the screen serves several modes and
    // goes by the stored one.
    SetGameMode(Stores(), Rumble_Tournament);
    game.Load("TournamentSelection");
    game.Wait(0.2f);
    const engine::SaveFile opponents = File("MY_Tournament_Rumble_Opponents.txt");
    // Fills eight places with one name as an old draw. The new draw has seven, so an eighth tag
    // can be nothing but a leftover, and a first place that still says Tank would mean that the
    // old names were kept.
    for (int slot = 1; slot <= 8; ++slot) opponents.Set(fmt::format("Name{}", slot), std::string("Tank"));
    game.Do("tap START\n until scene Tournament_Tree 3\n wait 0.2");
    EXPECT_EQ(File("MY_Tournament_Rumble.txt").Get<std::string>("Name"), kMyLightweight);
    EXPECT_EQ(opponents.Tags().size(), 7u) << "the old draw is gone";
    EXPECT_FALSE(opponents.Has("Name8"));
    EXPECT_NE(opponents.Get<std::string>("Name1"), "Tank");
    // The bracket must come out of the new draw on the first visit to the tree.
    EXPECT_TRUE(Tree().Bracket().has_value());

    // The heavyweight runs offer no fighter of the player's, and so nothing to start.
    SetGameMode(Stores(), HW_Tournament);
    game.Load("TournamentSelection");
    game.Wait(0.2f);
    EXPECT_FALSE(game.Find("StartButton").Active());
    EXPECT_TRUE(game.Find("NoFighter").Active());
}

TEST_F(EventTree, ALeaguesPlayOffsSeedThePlayerFirstAndTheFinalIsForTheBelt) {
    const std::string owner(kMyLightweight);
    // The places of the league's top eight, counted from zero in the file. The player stands at
    // index 4, which makes him fifth.
    const std::array<std::string, 8> topEight{"Tank", "Voskel",       "King",          "Ebbo",
                                              owner,  "Dorvan Karst", "KaizanGeneric", "DorranGeneric"};
    const engine::SaveFile finals = File(owner + "My_CyberLeague_PlayOffs_Finals.txt");
    for (int place = 0; place < 8; ++place) finals.Set(fmt::format("Opponent{}", place), topEight[place]);
    File(owner + "My_Cyber_League_Opponents.txt").Set("Opponent15", owner);
    Visit(CyberLeague_PlayOffs, "Tournament_Tree");

    // The player, fifth, changes places with the first.
    EXPECT_EQ(finals.Get<std::string>("Opponent0"), owner);
    EXPECT_EQ(finals.Get<std::string>("Opponent4"), "Tank");
    // Refers into the scene that is loaded now, so it is not used after the next Visit; the later
    // lines ask Tree() again.
    const TreeBracket& bracket = *Tree().Bracket();
    // After the exchange the places read: the player, Voskel, King, Ebbo, Tank, Dorvan Karst,
    // KaizanGeneric, DorranGeneric. Neighbouring slots meet, so slots 0 and 1 hold first and
    // eighth, 2 and 3 fourth and fifth, 4 and 5 third and sixth, 6 and 7 second and seventh.
    const auto nameAt = [&](int slot) { return bracket.quarter[slot]->Name; };
    // Player v 8, 4 v 5, 3 v 6, 2 v 7.
    EXPECT_EQ(nameAt(1), "DorranGeneric");
    EXPECT_EQ(nameAt(2), "Ebbo");
    EXPECT_EQ(nameAt(3), "Tank");
    EXPECT_EQ(nameAt(4), "King");
    EXPECT_EQ(nameAt(5), "Dorvan Karst");
    EXPECT_EQ(nameAt(6), "Voskel");
    EXPECT_EQ(nameAt(7), "KaizanGeneric");
    EXPECT_TRUE(File(owner + "My_Cyber_League_PlayOffs_Current_Opponent.txt").Has("RNG"));

    // A second visit finds the player first already and draws the same bracket.
    Visit(CyberLeague_PlayOffs, "Tournament_Tree");
    // Exchanging the places a second time would send the player back to fifth and change his
    // opponent.
    EXPECT_EQ(Tree().Bracket()->quarter[1]->Name, "DorranGeneric");

    // Stage 2 is the final, after the quarter-final and the semi-final.
    kLeaguePlayOffStage(Stores(), owner, "Cyber").Set(2);
    kPermanentBoost(Stores(), owner).Set(50);
    Visit(CyberLeague_PlayOffs, "Tournament_Tree");
    const std::string finalist = Tree().Bracket()->final[1]->Name;
    // Taken before the tap, since the tree and its entrant are gone once the fight scene is
    // loaded. It is read after the boost of 50 was set, so the boost is part of it.
    const float entrantTotal = Tree().Entrant().Total();
    game.Do("tap FIGHT\n until scene MMA_GameScene 10");
    EXPECT_EQ(kPlayer2(Stores()).Get(), finalist);
    EXPECT_EQ(kSelectedPlayOffStage(Stores()).Get(), 2);
    EXPECT_EQ(kBeltPending(Stores()).Get(), 1);
    // The play-offs' gold is a share of the strength that the bout was launched with, boost and all.
    EXPECT_GT(entrantTotal, 0.0f);
    // One and a half times the entrant's total, rounded: a total of 1000 would be stored as 1500.
    // The check above keeps a total of 0 from passing here unnoticed.
    EXPECT_EQ(kLeaguePlayerStrength(Stores()).Get(), RoundToInt(entrantTotal * 1.5f));
}

TEST_F(EventTree, AHiredFightersPlayOffsAreFoughtByTheHireThoughThePlayerOwnsThemNot) {
    kHiredFighter(Stores()).Set("Voskel");
    kLeagueMode(Stores()).Set("PARAGON");
    // A copy of the template, so the changed health goes to the hire's file and leaves the
    // template as it was.
    FighterStats hired = *FindFighterTemplate(game.Service<Resources>(), "Voskel");
    // Written to the hire's file and not to the template, so reading 4321 in the tree shows which
    // of the two the entrant was loaded from.
    hired.Health = 4321.0f;
    FighterFile::Hired(Stores(), "Voskel").Write(hired, kWriteHired);
    // The league's files carry the hire's name and the league mode, not the career fighter's name,
    // so the bracket can be found only through the hire.
    const engine::SaveFile finals = File("Voskel_Event_League_PARAGON_PlayOffs_Finals.txt");
    const std::array<std::string, 8> topEight{"Voskel",       "Tank",          "King",          "Ebbo",
                                              "Dorvan Karst", "KaizanGeneric", "DorranGeneric", "MbaloGeneric"};
    for (int place = 0; place < 8; ++place) finals.Set(fmt::format("Opponent{}", place), topEight[place]);
    File("Voskel_Event_League_PARAGON_Opponents.txt").Set("Opponent15", std::string("Voskel"));
    Visit(League_Event_PlayOffs, "Tournament_Tree League Event PlayOff");
    ASSERT_TRUE(Tree().Bracket().has_value());
    EXPECT_EQ(Tree().Entrant().Name, "Voskel");
    EXPECT_EQ(Tree().Entrant().Health, 4321.0f);

    // Between the play-offs' bouts the hire arms a buff from the shared stock.
    BuffInventory(Stores()).Add("Deflector", 1);
    game.Do("tap BuffsButton\n wait 0.3\n tap DeflectorTile\n wait 0.2");
    // The stock is shared but a buff is armed for one fighter by name. It must land on the hire
    // who is about to fight, and not on the career fighter.
    EXPECT_EQ(kArmedBuff(Stores(), "Voskel").Find(), "Deflector");
    EXPECT_FALSE(kArmedBuff(Stores(), kCareerFighter(Stores()).Get()).Exists());
}

/// The career's gates, with the welcome and the explainers behind the player.
class CareerGate : public EventTree {
protected:
    // The two marks are set before the career screen is loaded, so that it opens on the career
    // itself.
    CareerGate() {
        kWelcomePackReceived(Stores()).Set(true);
        kCareerExplained(Stores()).Set(true);
        game.Load("Career");
        game.Wait(0.4f);
    }

    // Puts the career at a stage with its event still pending. The marks are written first and the
    // scene loaded after them, since the screen is built from what is stored when it opens.
    void StandAtGate(int stage) {
        const CareerFile career(Stores());
        career.Stage().Set(stage);
        career.PendingEvent().Set(true);
        game.Load("Career");
        game.Wait(0.4f);
    }
};

TEST_F(CareerGate, EachKindOfEventOpensItsScreen) {
    // The gates used in this test stand at stages 10, 20, 30 and 40 and lead to a cup, a ladder, a
    // tournament and a league, in that order.
    StandAtGate(20);
    game.Do("tap \"TO THE EVENT\"\n until scene Ch_Tree 3\n wait 0.2");
    EXPECT_EQ(CurrentGameMode(Stores()), LW_Challenge);
    EXPECT_EQ(kCurrentEventId(Stores()).Get(), 1);
    EXPECT_EQ(Stores().Obscured().Get<std::string>("Current_Event"), "LW_Challenge");
    EXPECT_EQ(Tree().Ladder().Count(), 7);

    // The first tournament passes the coach's word on the events first.
    StandAtGate(30);
    game.Do("tap \"TO THE EVENT\"\n until scene \"Coach Hints EVENTS\" 3");
    // With the coach's word marked as heard, the same gate leads straight to the bracket.
    kEventsExplained(Stores()).Set(1);
    StandAtGate(30);
    game.Do("tap \"TO THE EVENT\"\n until scene Tournament_Tree 3");

    StandAtGate(10);
    game.Do("tap \"TO THE EVENT\"\n until scene Cup 3");
    EXPECT_EQ(kCurrentCup(Stores()).Get(), "Hillside Cup");

    StandAtGate(40);
    game.Do("tap \"TO THE EVENT\"\n until scene League 3");
    EXPECT_EQ(CurrentGameMode(Stores()), CyberLeague);
}

TEST_F(CareerGate, AWonEventsPackIsClaimedBeforeTheNextBout) {
    const CareerFile career(Stores());
    career.Stage().Set(20);
    career.CompletedEvent().Set(EventProgress::Won);
    game.Load("Career");
    game.Wait(0.4f);
    // Starting the next bout is enough to claim the pack: the event's progress moves on from Won,
    // with no tap on the pack itself.
    game.Do("call CareerStageSwiping.StartFight\n wait 0.2");
    EXPECT_EQ(career.CompletedEvent().Get(), EventProgress::PackClaimed);
}

TEST_F(CareerGate, TheBoutAfterAnEventClosesNoPage) {
    // A won event marks its closing bout for the big celebration; left by CONTINUE, the mark must not reach the
    // career's next bout, which would celebrate a page it does not close.
    const CareerFile career(Stores());
    career.Stage().Set(20);
    career.CompletedEvent().Set(EventProgress::Won);
    kFinalStageMatch(Stores()).Set(1);
    game.Load("Career");
    game.Wait(0.4f);
    game.Do("call CareerStageSwiping.StartFight\n wait 0.2");
    EXPECT_EQ(kFinalStageMatch(Stores()).Get(), 0);
}

/// A kill at any moment of a cash-out keeps either the bank or the gold it became, never both and never neither.
TEST(EventTreeCloud, ACashOutSendsTheNewBalanceBeforeTheEntryScreenOpens) {
    // Declared before the server that keeps its data here, so the folder is removed after the
    // server is gone.
    TempDir data;
    server::Server backend(server::ServerOptions{.data = data.Path()});
    // Each device is a new install signed in to the same account.
    const auto device = [&](TempDir& profile) {
        // Written before the game is built, so that each device starts with the same account and
        // the two share one record on the server.
        profile.Write("account.yaml", "playerId: \"000102030405060708090a0b0c0d0e0f\"\ndisplayName: No records");
        auto game = std::make_unique<TestGame>([&](engine::WorldConfig& config) {
            config.profileDir = profile.Path();
            config.backend = backend.Address();
        });
        CreateLightweight(game->World());
        game->LoadText("[{name: SignIn, PlayLogin: {}}, {use: backend/database}]");
        return game;
    };
    TempDir first;
    const std::unique_ptr<TestGame> game = device(first);
    Storage& stores = game->Service<Storage>();
    Wallet(stores).Set(Currency::Gold, 1000);
    // Sends the old balance of 1000 up first. The server then holds a wrong answer for the end of
    // the test, and 1750 can get there only through the cash-out's own upload.
    game->Do("call UploadDB.SaveToDatabase\nwait 0.5");

    stores.Saves().File("MY_Challange_Rumble.txt").Set("Name", std::string(kMyLightweight));
    stores.Saves().File("Challenge_Stage_Rumble.txt").Set("Stage", 3);
    stores.Obscured().Set("Rumble_Challenge_StoredGold", 750);
    SetGameMode(stores, Rumble_Challenge);
    game->Load("Ch_Tree");
    // Waits for the entry screen and makes no call to upload, so the new balance has to be on the
    // server by the time that screen opens.
    game->Do("wait 0.5\ntap \"TAKE THE GOLD\"\nuntil scene TournamentSelection 5");

    // A second device with a profile of its own. It never took part in the cash-out, so the 1750
    // it ends with must have come down from the server.
    TempDir second;
    const std::unique_ptr<TestGame> newcomer = device(second);
    newcomer->Do("call UploadDB.SynchronizeWithDB\nwait 0.5");
    EXPECT_EQ(Wallet(newcomer->Service<Storage>()).Balance(Currency::Gold), 1750);
}

TEST(EventTreeKill, ACashOutIsWholeWheneverTheGameIsKilled) {
    // Collected over all the kills. Each kill by itself may end in either state, but the list must
    // have produced both.
    bool keptTheBank = false, paid = false;
    // The times reach from at once to well past the cash-out, and each gets a new profile so that
    // one kill's remains do not colour the next.
    for (const int killAfterMs : {0, 100, 150, 200, 250, 300, 350, 400, 800, 2000}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), 1);
        ASSERT_TRUE(
            SetUpProfile(flags, FirstStartToTheMenu("set obscured Gold 1000\n"
                                                    "set obscured Rumble_Challenge_StoredGold 750\n"
                                                    "set saves MY_Challange_Rumble.txt?tag=Name \"My_LW_Fighter\"\n"
                                                    "set saves Challenge_Stage_Rumble.txt?tag=Stage 3\n"
                                                    "wait 0.2")));
        {
            // The object lives in a block of its own, so it is gone before the profile is opened
            // for reading below.
            KilledGame game(flags);
            ASSERT_TRUE(
                game.Ask("until scene MainMenu 60\nset saves Current_GameMode.txt?tag=Name \"Rumble_Challenge\"\n"
                         "load Ch_Tree\nwait 0.5"));
            // The clock is started before the cash-out is called, so that the kill can fall into
            // the middle of it.
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // The game runs ahead of the clock, and its saves reach the disk on a beat of real time: it plays on until
            // the kill comes.
            game.Ask("call ChallengeScript.TakeTheGold");
            // Ask fails once the game is dead, and that ends the loop.
            while (game.Ask("wait 0.05")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        Storage stores(std::filesystem::path(profile.Path()));
        const int gold = stores.Obscured().Get<int>("Gold");
        const bool banked = stores.Obscured().Has("Rumble_Challenge_StoredGold");
        const bool running = stores.Saves().Has("MY_Challange_Rumble.txt?tag=Name");
        keptTheBank |= banked;
        paid |= gold == 1750;
        // Just two states are whole: 1000 Gold with the bank and the run still there, or 1750 with
        // both gone. With 1750 and a bank the gold could be taken twice; with 1000 and no bank the
        // 750 would be lost.
        EXPECT_TRUE((gold == 1000 && banked && running) || (gold == 1750 && !banked && !running))
            << "killed after " << killAfterMs << " ms: Gold " << gold << (banked ? ", banked" : "")
            << (running ? ", running" : "");
    }
    EXPECT_TRUE(keptTheBank && paid) << "the kills fell only before, or only after, the cash-out";
}

/// A kill at any moment of a ladder bout leaves the stage and the bank as they were, or both moved on by the win.
TEST(EventTreeKill, ABoutsWinMovesTheStageAndTheBankTogether) {
    // The last kill falls well after the verdict, however long this machine takes to reach it.
    constexpr int kAfterTheVerdict = -1;
    bool before = false, after = false;
    for (const int killAfterMs : {5, 40, 80, 120, 160, 200, 250, 400, kAfterTheVerdict}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), 1);
        // The fighter gets 9000 Power, 3000 Health and a boost of 200, since the check at the end
        // needs at least one bout that was won and saved. The run starts at stage 0 with nothing
        // banked.
        ASSERT_TRUE(
            SetUpProfile(flags, FirstStartToTheMenu("set saves My_LW_Fighter.txt?tag=Power 9000\n"
                                                    "set saves My_LW_Fighter.txt?tag=Health 3000\n"
                                                    "set obscured PermanentBoostMy_LW_Fighter 200\n"
                                                    "set saves MY_Challange_Rumble.txt?tag=Name \"My_LW_Fighter\"\n"
                                                    "set saves Challenge_Stage_Rumble.txt?tag=Stage 0\n"
                                                    "wait 0.2")));
        {
            KilledGame game(flags);
            ASSERT_TRUE(
                game.Ask("until scene MainMenu 60\nset saves Current_GameMode.txt?tag=Name \"Rumble_Challenge\"\n"
                         "load Ch_Tree\nwait 0.5\ntap FIGHT\nuntil scene MMA_GameScene 10\nbot on"));
            // The marker is no time to wait. For it the bout is played until its result is
            // settled, and the kill then comes 1500 ms later, which leaves the saves time to reach
            // the disk. The other times count from the moment the bot starts to fight.
            if (killAfterMs == kAfterTheVerdict) {
                ASSERT_TRUE(game.PlayUntil("StartScript.resultSettled", 1000));
            }
            game.KillAfter(std::chrono::milliseconds(killAfterMs == kAfterTheVerdict ? 1500 : killAfterMs));
            // Keeps the bout going in small waits until the kill makes Ask fail.
            while (game.Ask("wait 0.05")) {
            }
            EXPECT_TRUE(game.Killed());
        }
        Storage stores(std::filesystem::path(profile.Path()));
        // The profile is read directly from the disk, so it shows what had been saved when the
        // kill came and nothing that was still in the game's memory.
        const int stage = stores.Saves().Get<int>("Challenge_Stage_Rumble.txt?tag=Stage");
        const bool banked = stores.Obscured().Has("Rumble_Challenge_StoredGold");
        before |= stage == 0;
        after |= stage == 1;
        // A win moves the stage from 0 to 1 and banks gold. Stage 1 without a bank would be a win
        // left unpaid, and stage 0 with a bank would let the same bout be paid again.
        EXPECT_TRUE((stage == 0 && !banked) || (stage == 1 && banked))
            << "killed after " << killAfterMs << " ms: stage " << stage << (banked ? ", banked" : "");
    }
    EXPECT_TRUE(before && after) << "the kills fell only before, or only after, the result";
}

}  // namespace
}  // namespace game
