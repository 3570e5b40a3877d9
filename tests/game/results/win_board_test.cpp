/*
 * A staged bout ends and the result board is shown, then the tests check what was paid, which
 * texts appear and where each way out leads. ShowBoard writes the punch counts and the win flags
 * into the running scene before it shows the board, so a test has to store its balances, saves and
 * listeners before calling it. Scripted commands then drive the screen and read the stores, while
 * the receipt kept by Ending tells what was settled.
 */
#include "game/results/win_board.h"

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/combat/input_script.h"
#include "game/core/notices.h"
#include "game/events/event_records.h"
#include "game/events/run_files.h"
#include "game/fight/spawn_script.h"
#include "game/results/ending.h"
#include "game/services/house_ads.h"
#include "support/live_bout.h"

namespace game {
namespace {

/// Opens the board on an even bout in which player 1 landed 40 of 50 punches.
void ShowBoard(LiveBout& live, bool won) {
    live.FaceDummy();
    live.Get<SpawnScript>().TotalStrengthP1 = live.Get<SpawnScript>().TotalStrengthP2 = 1000.0f;
    // 40 landed of 50 started is the 80% that the career test expects on the board.
    live.human.attacks.TotalPunches = 40;
    live.computer.attacks.TotalPunches = 30;
    live.human.attacks.TotalPunchesStarted = live.computer.attacks.TotalPunchesStarted = 50;
    // One flag sets both fields, so a won bout here is always a knockout and a lost one never is.
    live.Get<Ending>().Player1WinsBool = live.Get<Ending>().KO_Bool = won;
    live.Find("WinBoard").Show();
}

TEST(WinBoard, ACareerWinPaysOnceDropsABagAndLeadsBackToTheCareer) {
    LiveBout live({.mode = GameMode::Career, .careerStage = 3});
    // The 999 plays the leftover of an earlier board. Settling has to remove it, or a later double
    // reward ad would be paid from the wrong bout.
    live.Do("set obscured Silver 0\nset obscured Gold 0\nset obscured AdPoints_Gold 999");
    live.Do(R"(set saves "King.txt?tag=Name" "King")");
    ShowBoard(live, true);
    // AdPoints_Silver must equal the cash just paid, because the DoubleReward ad later pays that
    // amount a second time.
    live.Do(R"(until text "MISSION COMPLETE" 5
               until text CONTINUE 5
               expect text WIN
               expect text 80%
               expect obscured Silver 238
               expect obscured AdPoints_Silver 238
               expect obscured Experience 24
               expect saves "King.txt?tag=Reputation" 24
               expect obscured _BattlePassPoints 1
               expect obscured _SeasonWonBouts 1
               expect obscured _Reward1StatusKing "Unlockable"
               expect obscured Gold 25)");
    // The key is gone rather than overwritten, although this bout left 25 Gold in the wallet.
    EXPECT_EQ(live.Do("get obscured AdPoints_Gold"), "absent");

    // Silver is read again after leaving, since the way out must not pay the bout a second time.
    live.Do("tap QuitGO\nuntil scene Career 5\nexpect obscured Silver 238");
}

TEST(WinBoard, EveryMissionCompletedIsReadInFullWithNoAdOverIt) {
    // The least time that each mission's note has to stay in view, so two missions need three
    // seconds between them.
    constexpr float kNoteSeconds = 1.5f;
    // The bout's ad served and closed as soon as it lets itself be, failing to load, and never answering.
    for (const char* serve : {"0", "1", "2"}) {
        LiveBout live({.mode = GameMode::Career, .careerStage = 3}, 1, LiveBout::Ads::Served);
        live.Do(std::string("set obscured _AdServe ") + serve);
        ShowBoard(live, true);
        const Object& note = *live.Get<WinBoard>().MissionBorderGO;
        const HouseAds& ads = live.Service<HouseAds>();
        float adSeconds = 0.0f, underAd = 0.0f, inView = 0.0f;
        // The loop runs 720 steps and sums the real delta of each one, so the totals are measured
        // time and not a count of frames.
        for (int frame = 0; frame < 12 * 60; ++frame) {
            live.Step();
            const float delta = live.World().Time().RealDelta();
            if (ads.Showing()) adSeconds += delta;
            // Time with the note up goes to one of two sums, depending on whether an ad covers it
            // at that step.
            if (note.Active()) (ads.Showing() ? underAd : inView) += delta;
            // The ad is tapped away just after its full length. The sum is not reset, so a second
            // ad in the same run would be closed at once.
            if (ads.Showing() && adSeconds > HouseAds::kInterstitialSeconds + 0.1f) live.Do("tap CloseButton");
        }
        const std::size_t missions = live.Get<Ending>().Settled().value().missions.size();
        ASSERT_GE(missions, 1u);
        // Ad time may only build up when the ad is really served, which is the round with 0.
        EXPECT_EQ(adSeconds > 0.0f, *serve == '0') << serve;
        EXPECT_EQ(underAd, 0.0f) << serve;
        // The 0.05 seconds allow for the frames at which a note comes and goes.
        EXPECT_GE(inView, kNoteSeconds * missions - 0.05f) << serve;
    }
}

TEST(WinBoard, AWayOnActsAsSoonAsItShowsAndEndsWhatStillCounts) {
    LiveBout live({.mode = GameMode::QuickFight});
    ShowBoard(live, true);
    live.Do("until text CONTINUE 5");
    Text& cash = *live.Get<WinBoard>().TotalPointsText;
    // A ten second count is far from its end when the button is tapped, so only the tap can bring
    // it to its last value.
    cash.CountTo(0, 5000, 10.0f);
    live.Do("tap CONTINUE");
    // No wait comes between the tap and this check: the count must be finished by the tap itself.
    // The dot groups the thousands.
    EXPECT_EQ(cash.Shown(), "5.000");
    live.Do("until scene CharacterScene 5");
}

TEST(WinBoard, TheBoutIsSettledAndToldOnceHoweverOftenItIsAskedFor) {
    // Declared before the bout, so the list outlives the world whose listener writes into it.
    std::vector<Receipt> heard;
    LiveBout live({.mode = GameMode::Career, .careerStage = 3});
    // The listener must be in place before ShowBoard, or the first notice would go unheard and the
    // count would prove nothing.
    Notices<BoutSettled>::Of(live.World()).Listen([&](const BoutSettled& settled) {
        heard.push_back(settled.receipt);
    });
    live.Do("set obscured Silver 0");
    ShowBoard(live, true);
    live.Wait(1);
    // Hiding and showing the board, calling Settle directly and leaving for the menu each give the
    // bout another chance to be settled. All of them must leave one notice and one payment.
    live.Find("WinBoard").Hide();
    live.Find("WinBoard").Show();
    live.Get<Ending>().Settle();
    live.Do("load MainMenu\nexpect obscured Silver 238");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].pay.cash, 238);
}

TEST(WinBoard, AWonOnlineBeltIsCelebratedOnItsOwnScreen) {
    LiveBout live({.mode = GameMode::Multiplayer});
    // The belt's flag and name have to be stored before the board opens, as they turn the usual
    // way out into CELEBRATE.
    live.Do(
        "set obscured _Multiplayer_BeltFight 1\nset obscured _Multiplayer_BeltName \"Viper Belt\"\n"
        "set obscured Player1 \"My_Multiplayer_Fighter\"");
    ShowBoard(live, true);
    live.Do(R"(until text CELEBRATE 10
               tap CELEBRATE
               until scene "Celebration ONLINE" 5
               wait 1
               expect text "Viper Belt"
               tap CONTINUE
               until scene Multiplayer 5)");
}

TEST(WinBoard, AWinThatPaysGoldShowsItsCashBesideIt) {
    LiveBout live({.mode = GameMode::Multiplayer});
    live.Do("set obscured Player1 \"My_Multiplayer_Fighter\"");
    ShowBoard(live, true);
    live.Do("until text CONTINUE 8");
    WinBoard& board = live.Get<WinBoard>();
    // Ends the running counts, so the texts below can be compared with the final amounts of the
    // receipt.
    board.FinishShowing();
    const Receipt& paid = live.Get<Ending>().Settled().value();
    // These two checks stop the test before back() is called on an empty list, and make sure there
    // is cash to look for.
    ASSERT_FALSE(paid.gold.empty());
    ASSERT_GT(paid.pay.cash, 0);
    EXPECT_EQ(board.TotalGoldText->Shown(), std::to_string(paid.gold.back()));
    EXPECT_TRUE(board.TotalPointsText->Owner().Parent()->Active());
    // A plain number has no grouping dot, so this comparison fits amounts below 1000; 5000 would
    // be shown as 5.000.
    EXPECT_EQ(board.TotalPointsText->Shown(), std::to_string(paid.pay.cash));
}

TEST(WinBoard, LeavingALostLadderBoutEndsTheRun) {
    LiveBout live({.mode = GameMode::HW_Challenge});
    live.Do(R"(set saves "Challenge_Stage_HW.txt?tag=Stage" 6
               set obscured My_Slected_Opponent_Stage 6)");
    ShowBoard(live, false);
    live.Do("until text CONTINUE 8\nexpect text LOST\ncall WinBoard.HandleLooseAfterFight");
    // The stage key must be deleted and not set back to zero, because a run without a stage is one
    // that has not begun.
    EXPECT_EQ(live.Do(R"(get saves "Challenge_Stage_HW.txt?tag=Stage")"), "absent");
    EXPECT_TRUE(live.Get<Ending>().Settled().value().gold.empty());
}

TEST(WinBoard, TheBoutThatEndsAWeeklyRunSaysWhereItEnded) {
    struct Case {
        GameMode mode;
        // Bouts won before this one. Two won and then a loss reads as bout 3, and six won and then
        // a win completes the seven. No value means that no stage was ever stored.
        std::optional<int> wonSoFar;
        bool won;
        /// What the board says, and then the run's card; nothing while the run goes on.
        const char* board;
        const char* card;
    };
    const Case cases[] = {
        {GameMode::MW_Challenge, 2, false, "RUN OVER: LOST AT BOUT 3 OF 7", "LAST RUN: LOST AT BOUT 3 OF 7"},
        // A first bout lost leaves the run for the board's way out to close.
        {GameMode::MW_Tournament, std::nullopt, false, "RUN OVER: LOST AT BOUT 1 OF 3",
         "LAST RUN: LOST AT BOUT 1 OF 3"},
        {GameMode::MW_Challenge, 6, true, "RUN WON", "LAST RUN: WON"},
        {GameMode::MW_Tournament, 2, true, "RUN WON", "LAST RUN: WON"},
        {GameMode::MW_Challenge, 2, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)) + (c.won ? " won" : " lost"));
        LiveBout live({.mode = c.mode, .careerStage = 3});
        auto& stores = live.Service<engine::Storage>();
        const RunFiles run = *RunFiles::Of(stores, c.mode);
        run.Entrant().Set("King");
        if (c.wonSoFar) {
            // The stage goes both into the run's own file and into the selected stage, so the bout
            // and the run agree on where the player stands.
            run.Stage().Set(*c.wonSoFar);
            (IsChallenge(c.mode) ? kSelectedChallengeStage : kSelectedTournamentStage)(stores).Set(*c.wonSoFar);
        }
        ShowBoard(live, c.won);
        live.Do(c.won ? "until text WIN 5" : "until text LOST 5");
        const Text& line = *live.Get<WinBoard>().runEndText;
        // The line has to be hidden while the run goes on, as after a third win of seven.
        ASSERT_EQ(line.Owner().Active(), c.board != nullptr);
        if (!c.board) continue;
        EXPECT_EQ(line.Shown(), c.board);

        // The same handler is called after won runs too, and the Events screen is loaded
        // afterwards so that its cards read the closed run.
        live.Do("call WinBoard.HandleLooseAfterFight\nload Events\nwait 0.2");
        EXPECT_EQ(live.Get<Text>(IsChallenge(c.mode) ? "Run1/Standing/Progress" : "Run2/Standing/Progress").Shown(),
                  c.card);
    }
}

}  // namespace
}  // namespace game
