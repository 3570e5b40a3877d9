/*
 * Feeds wins and losses to the result, run and title functions and checks what they leave in the
 * obscured keys and the save files. A test seeds those two stores, reports its bouts and reads the
 * stores back. GoogleTest builds a new fixture for each test, but the bouts within one test build
 * on each other's records, so their order is part of the case.
 */
#include <gtest/gtest.h>

#include "game/events/title_records.h"
#include "game/results/result_records.h"
#include "game/results/run_completion.h"

namespace game {
namespace {

using enum GameMode;

/// Keys are spelled out here, because other screens and stored games rely on exactly these.
class Competitions : public testing::Test {
protected:
    // The name begins the save files and ends several of the keys that the tests spell out, as in
    // AlCareer.txt and Pending_Event_Al.
    Competitions() { keys.Set("Current_Career_Fighter", "Al"); }

    // An absent entry reads as -1, so an expected 0 passes only where a 0 is really stored.
    int Key(std::string_view name) const { return keys.Get<int>(name, -1); }
    int Saved(std::string_view address) const { return saves.Get<int>(address, -1); }

    // The result is recorded before the run advances, and only the run's progress is returned.
    RunProgress Fight(GameMode mode, bool won) {
        RecordResult(stores, mode, won);
        return AdvanceRun(stores, mode, won, 1200.0f);
    }

    // Must stay declared before the two references, which are bound to it in declaration order.
    engine::Storage stores;
    engine::Store& keys = stores.Obscured();
    engine::SaveFiles& saves = stores.Saves();
};

TEST_F(Competitions, TheTenthCareerWinTurnsThePageAndRaisesTheGate) {
    saves.Set("Al.txt?tag=Name", "Al");
    // All three counters stand one short of ten; the loss that follows must leave the career stage
    // at 9.
    for (const char* tag : {"CareerStage", "MatchStage", "BeltFightCounter"}) saves.File("AlCareer.txt").Set(tag, 9);
    RecordResult(stores, Career, false);
    EXPECT_EQ(Saved("AlCareer.txt?tag=CareerStage"), 9);

    EXPECT_EQ(RecordResult(stores, Career, true).stageReached, 10);
    CloseCareerBout(stores, true);
    for (auto [tag, value] : {std::pair{"MatchStage", 0}, {"RoadMapStage", 1}, {"BeltFightCounter", 0}})
        EXPECT_EQ(saves.File("AlCareer.txt").Get(tag, -1), value) << tag;
    for (auto [tag, value] : {std::pair{"Career_Wins", 1}, {"Career_Loses", 1}, {"Career_TotalFights", 2}})
        EXPECT_EQ(saves.File("Al.txt").Get(tag, -1), value) << tag;
    for (auto [key, value] : {std::pair{"Pending_Event_Al", 1}, {"FinalStageMatch", 0}, {"Career_IsBelt", 1}})
        EXPECT_EQ(Key(key), value) << key;
}

// The stage is seeded under "MY" while the table is read under "My". Row 15 is the player's and
// row 3 that of the opponent chosen by the key: two wins and a loss give 4 points against 2.
TEST_F(Competitions, ALeagueBoutEntersBothRowsWhateverTheCaseOfTheFileName) {
    saves.Set("AlMY_Cyber_League.txt?tag=Stage", 4);
    keys.Set("League_OpponnentID", 3);
    Fight(CyberLeague, true);
    Fight(CyberLeague, false);
    Fight(CyberLeague, true);
    const engine::SaveFile table = saves.File("AlMy_Cyber_League_Opponents.txt");
    for (auto [tag, value] : {std::pair{"Points15", 4}, {"Points3", 2}, {"LostFights3", 2}, {"MatchesPlayed15", 3}})
        EXPECT_EQ(table.Get(tag, -1), value) << tag;
    // Lost bouts move the stage on too: 4 + 3 bouts = 7.
    EXPECT_EQ(Key("LeagueStage"), 7);
}

TEST_F(Competitions, PlayOffsPayByStageCanBeFoughtAgainAndEndWithTheirFiles) {
    keys.Set("LeaguePlayerStrength", 2000);
    saves.Set("AlMy_Standard_League_Opponents.txt?tag=Points15", 20);
    // Stage 1 pays 30 for a loss and still 40 for the win after it, but a second win there pays
    // nothing. The win at stage 2 ends the run.
    const std::tuple<int, bool, std::vector<int>> bouts[] = {
        {0, true, {}}, {1, false, {30}}, {1, true, {40}}, {1, true, {}}, {2, true, {60}}};
    for (const auto& [stage, won, prizes] : bouts) {
        keys.Set("My_Slected_Opponent_Stage_League", stage);
        EXPECT_EQ(Fight(StandardLeague_PlayOffs, won).prizes, prizes) << "stage " << stage;
    }
    EXPECT_FALSE(saves.Has("AlMy_Standard_League.txt") || saves.Has("AlMy_Standard_League_Opponents.txt"));
    EXPECT_EQ(Key("Completed_Event_Al"), 1);
}

TEST_F(Competitions, ALostEventPlayOffPaysConsolationAndReleasesTheHiredFighter) {
    keys.Set("Current_Hired_Fighter", "Bo");
    keys.Set("_LeagueMode", "PARAGON");
    saves.Set("_HIRED_Bo.txt?tag=Name", "Bo");
    // The braces make a list holding the one prize of 500.
    EXPECT_EQ(Fight(League_Event_PlayOffs, false).prizes, std::vector{500});
    EXPECT_FALSE(saves.Has("_HIRED_Bo.txt") || saves.Has("Bo_League_Event_PARAGON.txt"));
}

TEST_F(Competitions, ACupRunsFromItsGroupToItsFinal) {
    keys.Set("Current_Cup", "Iron");
    keys.Set("Current_Cup_Group", "B");
    keys.Set("Current_Cup_FighterID", 3);
    Fight(Cup, true);
    // A group win is worth 1 point here, not 2 as in the league. No opponent is chosen, and the
    // defeat goes to row 0.
    EXPECT_EQ(Saved("Al-CupIron.txt?tag=GroupB_Opponent_Points3"), 1);
    EXPECT_EQ(Saved("Al-CupIron.txt?tag=GroupB_Opponent_Defeats0"), 1);

    saves.Set("Al-CupIronPlayOffs.txt?tag=Stage", 0);
    // The loss between does not end the run; it completes with the third win, in the fourth bout.
    for (const bool won : {true, false, true}) EXPECT_FALSE(Fight(Cup_PlayOffs, won).completed);
    EXPECT_TRUE(Fight(Cup_PlayOffs, true).completed);
    EXPECT_FALSE(saves.Has("Al-CupIron.txt") || keys.Has("Current_Cup_Group"));
}

TEST_F(Competitions, OnlyAWinCompletesALadderOrTournament) {
    struct Case {
        GameMode mode;
        const char* stageAddress;
        int lastStage;
        int prize;
    };
    for (const Case& run : {Case{LW_Tournament, "AlTournament_Stage_LW.txt?tag=Stage", 2, 65},
                            {HW_Tournament, "Tournament_Stage_HW.txt?tag=Stage", 2, 87},
                            {LW_Challenge, "AlChallenge_Stage_LW.txt?tag=Stage", 6, 131},
                            {Prison_Challenge, "Challenge_Stage_Prison.txt?tag=Stage", 6, 175}}) {
        SCOPED_TRACE(NameOf(run.mode));
        saves.Set(run.stageAddress, run.lastStage);
        keys.Set("My_Slected_Opponent_Stage", run.lastStage);
        // Both stage keys are set, so that one loop serves tournaments and challenges alike.
        keys.Set("My_Slected_Opponent_Stage_Tournament", run.lastStage);
        EXPECT_FALSE(Fight(run.mode, false).completed);
        // After a loss the stage is kept, so the last bout can be won next; that win removes the
        // stage.
        EXPECT_EQ(Saved(run.stageAddress), run.lastStage);

        const RunProgress progress = Fight(run.mode, true);
        EXPECT_EQ(progress.tablePrize, run.prize);
        EXPECT_EQ(progress.bank, run.mode == Prison_Challenge ? 2 * 29 : 0);
        EXPECT_FALSE(saves.Has(run.stageAddress));
    }
}

TEST_F(Competitions, ALostDefenceIsForgottenExceptForTheTopBelt) {
    for (const std::string category : {"Bronze", "PARAGON"}) {
        keys.Set("BeltFight_Category", category);
        RecordTitleWin(stores, "Bo");
        keys.Set("BeltFight_Defense_" + category + "Al", 1);
        RecordTitleLoss(stores);
        const bool top = category == "PARAGON";
        // Losing the Bronze defence clears its status and leaves the belt at 1, while PARAGON
        // keeps "LOST" and its belt drops to 0.
        EXPECT_EQ(keys.Get<std::string>("BeltFight_Defense_Status" + category + "Al", ""), top ? "LOST" : "");
        EXPECT_EQ(Saved("Al_BeltFight_Belts.txt?tag=" + category), top ? 0 : 1);
    }
}

}  // namespace
}  // namespace game
