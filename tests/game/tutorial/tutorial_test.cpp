// The course's straight path is the journey new_player.txt; these are the ways off it.

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/machine.h"
#include "engine/render/camera.h"
#include "engine/render/post_effects.h"
#include "engine/ui/rect.h"
#include "game/combat/corner_mini_game.h"
#include "game/core/bout_keys.h"
#include "game/economy/wallet.h"
#include "game/shell/languages.h"
#include "game/shell/localization.h"
#include "game/tutorial/checklist.h"
#include "game/tutorial/tutorial_records.h"
#include "game/tutorial/tutorial_script.h"
#include "game/tutorial/tutorial_send.h"
#include "support/test_game.h"

namespace game {
namespace {

using Lesson = TutorialScript::Lesson;

// Runs the tutorial in a game of its own for each test. TestGame is a base class here, so the
// tests call Load, Do, Find and WaitUntil without naming a game object.
class Tutorial : public testing::Test, public TestGame {
protected:
    Storage& Stores() { return Service<Storage>(); }
    bool Shown(const std::string& name) { return Find(name).Active(); }

    /// Enters the course past its language and welcome panels.
    TutorialScript& Enter() {
        // Written before the scene loads, so that the course does not open with the question of
        // language.
        kLanguageAsked(Stores()).Set(1);
        Load("Tutorial");
        Find("Welcome_Border").Hide();
        // The script belongs to the scene just loaded. A test that enters again has to use the new
        // reference and drop the old one.
        return Get<TutorialScript>();
    }

    void ReadHint(const std::string& hint, float within) {
        // A failed ASSERT leaves only this function, so the calling test carries on with its next
        // line.
        ASSERT_TRUE(WaitUntil([&] { return Shown(hint); }, within)) << hint;
        // A hint stops the world's time altogether, unlike FreezeTime, which slows it to 0.7. The
        // button has to work all the same.
        EXPECT_EQ(World().Time().Scale(), 0.0f) << hint;
        Do("wait 0.5\ntap \"GOT IT\"");
    }

    /// Two taps a second, which anyone can manage.
    void StruggleSlowly() {
        // Ends as soon as no struggle is running, or after 40 taps, which is about 20 seconds. The
        // caller has to check how the struggle ended.
        for (int tap = 0; tap < 40 && Get<CornerMiniGame>().Running() != Struggle::None; ++tap)
            Do("tap \"TAP FAST\"\nwait 0.5");
    }

    void StartBout(std::optional<RuleSet> booked) {
        kOptionsOffered(Stores()).Set(1);
        // Without a rule set a Street bout is booked and the bookings are ended at once, so the
        // bout that follows must be an ordinary one even though a booking was made before it.
        BookTutorialBout(Stores(), booked.value_or(RuleSet::Street));
        if (!booked) EndTutorialBouts(Stores());
        Load(std::string(kFightScene));
        // The fight is started by calling its script directly, and the wait lets the opening pass
        // before a test looks at the bout.
        Do("call StartScript.FirstStartFight\nwait 4.5");
    }

    /// Shows a card of the coach's and fails where its window hides the player's boxer, from his feet to his head.
    void ExpectBoxerInView(const std::string& card) {
        Find(card).Show();
        // Two frames let the newly shown card take its place before its box is measured.
        Step(2);
        const engine::Camera& camera = *engine::Camera::Main(World());
        const engine::Vec3 feet = Find("Player1").Position();
        const engine::Box window = engine::ScreenBoxOf(Find(card + "/Window"));
        // Three points stand for the whole boxer: his feet, his middle at 0.8 m and his head at
        // 1.6 m.
        for (const float height : {0.0f, 0.8f, 1.6f}) {
            const engine::Vec3 point = camera.WorldToScreen(feet + engine::Vec3(0.0f, height, 0.0f));
            EXPECT_FALSE(window.Contains({point.x, point.y})) << card << " covers the boxer at " << height << " m";
        }
        // Hidden again so that the next card is measured alone.
        Find(card).Hide();
    }
};

TEST_F(Tutorial, AsksForTheLanguageAndPaysTheRewardOnlyTheFirstTime) {
    // Both passes use the same stores, so the second one meets the records left by the first.
    for (const bool first : {true, false}) {
        Load("Tutorial");
        EXPECT_EQ(Shown("LanguagePanel"), first);
        if (first) Do("wait 0.5\ntap CONTINUE");
        EXPECT_TRUE(Shown("Welcome_Border"));

        // Called directly, because the reward depends on the end of the course and not on the
        // lessons before it.
        Get<TutorialScript>().END_TUTORIAL();
        EXPECT_EQ(Shown("Completed_10K_COins_GO"), first);
        // The balance is the same after both passes: the first pays 2500, and the second must add
        // nothing.
        EXPECT_EQ(Wallet(Stores()).Balance(Currency::Silver), 2500);
    }
}

TEST_F(Tutorial, TheCoachsCardsLeaveThePlayersBoxerInView) {
    kLanguageAsked(Stores()).Set(1);
    Load("Tutorial");
    Wait(1);
    for (const char* card : {"Welcome_Border", "Session1_Border_GO_2", "Next_Event_Block_GO"}) ExpectBoxerInView(card);
}

// A hint comes up over its lesson's checklist, and the closing card over the pause button and the stick; none of them
// points at those. The hints' texts differ in length from language to language.
TEST_F(Tutorial, TheCoachsCardsCoverNoControlTheyDoNotPointAt) {
    struct Over {
        const char* card;
        std::vector<const char*> controls;
    };
    const std::vector<Over> cases{
        {"NextEvent_ClinchGO_Hint", {"Special_Clinch_Objectives/List"}},
        {"KNee_CLinch_Hints_GO", {"KneeGoals/List"}},
        {"TakeDownHints_GO", {"GroundGrp/List"}},
        {"GroundHints_GO", {"GroundGrp/List"}},
        {"AI_Tackled_Event_GO", {"GroundGrp/List"}},
        {"Submission_Hints_GO", {"GroundGrp/List"}},
        {"Ground_Bottom_Hints", {"BottomGoals/List"}},
        {"Free_Ground_Bottom_Clinch_Hints_GO", {"BottomGoals/List"}},
        {"End_TutoriaL_GO", {"PauseButton", "JoyStickGO"}},
    };
    // The files are read before the first language is selected from them.
    Service<Localization>().ReadLocalizationFiles();
    for (int language = 0; language < std::ssize(kLanguages); ++language) {
        Service<Localization>().SelectLanguage(language);
        // The scene is loaded anew for each language, after the selection, so its texts are laid
        // out in that language from the start.
        Enter();
        for (const Over& over : cases) {
            for (const char* control : over.controls) {
                // A control is not seen while its parent is hidden, so the parent is shown first.
                Find(control).Parent()->Show();
                Find(control).Show();
            }
            Find(over.card).Show();
            // Leaves time for the window to take the size its text needs, since that size decides
            // whether it reaches the control.
            Wait(0.3f);
            const engine::Box window = engine::ScreenBoxOf(Find(std::string(over.card) + "/Window"));
            for (const char* control : over.controls)
                EXPECT_TRUE(window.Overlap(engine::ScreenBoxOf(Find(control))).IsEmpty())
                    << over.card << " covers " << control << " in language " << language;
            Find(over.card).Hide();
        }
    }
}

TEST_F(Tutorial, TheCoachsCardsInTheTwoBoutsLeaveThePlayersBoxerInView) {
    struct Cards {
        RuleSet rules;
        std::vector<const char*> shown;
    };
    for (const Cards& bout :
         {Cards{RuleSet::Street, {"tutorialBrawlingRules", "tutorialAboutMoveKO", "tutorialSwitchMode"}},
          Cards{RuleSet::Ring,
                {"tutorialParagonRules", "tutorialAboutMoveKO", "tutorialFinishedParagonFight",
                 "tutorialFinishedTutorialFights"}}}) {
        // Each rule set has its own cards, so the bout is booked for it and loaded before its
        // cards are shown.
        StartBout(bout.rules);
        for (const char* card : bout.shown) ExpectBoxerInView(card);
    }
}

TEST_F(Tutorial, TheStreetBoutsClosingCardSaysWhoWon) {
    for (const bool won : {true, false}) {
        // Leaves the bout of the pass before, so that the second one starts afresh.
        Load("MainMenu");
        StartBout(RuleSet::Street);
        // One blow ends it: the bot's, or the opponent's on a player who stands still.
        Do(fmt::format("tap \"GOT IT\"\nfield Player{}:HealthScript.life 1", won ? 2 : 1));
        // For a win player 2 is down to his last point of life and the bot fights for the player.
        // For a loss it is player 1, and nobody acts for him.
        if (won) Do("bot on");
        ASSERT_TRUE(WaitUntil([&] { return Shown("tutorialSwitchMode"); }, 60)) << won;
        // Switched off after either result, so the pass that must lose does not inherit a fighting
        // bot.
        Do("bot off");
        // Exactly one of the two lines may show: the one for the result just fought out.
        EXPECT_EQ(Shown("tutorialSwitchMode/Window/Won"), won);
        EXPECT_EQ(Shown("tutorialSwitchMode/Window/Lost"), !won);
    }
}

TEST_F(Tutorial, CanBeWalkedWithKeysAndShowsThemOnlyWithAKeyboard) {
    for (const bool keyboard : {false, true}) {
        // Set before the course is entered, so the scene finds the keyboard present or absent from
        // its start. The pass with a keyboard comes last, and its course is the one walked below.
        Service<Machine>().hasKeyboard = keyboard;
        Enter().Session_Movment_1();
        Step(2);
        EXPECT_EQ(Shown("WalkingGrpGO/Key"), keyboard);
    }
    for (const Key key : {Key::Right, Key::Left, Key::Up, Key::Down}) {
        // Checked before each key: three directions must not be enough, and only after the fourth
        // may the lesson end.
        EXPECT_EQ(Get<TutorialScript>().lesson, Lesson::Steps);
        Service<Input>().KeyDown(key);
        // The key stays down for 0.6 seconds of game time, so the boxer has time to take the step.
        Wait(0.6f);
        Service<Input>().KeyUp(key);
    }
    EXPECT_TRUE(WaitUntil([&] { return Shown("Session1_Border_GO_2"); }, 2));
}

TEST_F(Tutorial, AStepBackDoesNotPassForALeap) {
    Enter().Session_Movment_3();
    const Checklist& leaps = Get<Checklist>("WalkingGrpGO_BIG");
    // The checklist is addressed by number, so the direction is turned into its index.
    const int back = static_cast<int>(TutorialScript::Way::Backward);
    Get<Tutorial_Send>().Tutorial_Send_MoveString("Backward");
    EXPECT_FALSE(leaps.IsTicked(back));
    // The leap is reported with this shorter word and the step with the full one. The last letter
    // is all that separates them, so neither string may be changed by itself.
    Get<Tutorial_Send>().Tutorial_Send_MoveString("Backwar");
    EXPECT_TRUE(leaps.IsTicked(back));
}

TEST_F(Tutorial, FurtherDodgesDoNotEndTheLessonAgain) {
    TutorialScript& course = Enter();
    course.Start_Dodgeing_Event();
    // The second dodge comes 2 seconds after the first, before GOT IT closes the card. If it ended
    // the lesson again, the card would have time to come back in the last 4 seconds.
    Do("wait 0.5\ntap DODGE\nwait 2\ntap DODGE\nwait 1.5\ntap \"GOT IT\"\nwait 4");
    EXPECT_FALSE(Shown("NextEvent_ClinchGO"));
    EXPECT_EQ(course.lesson, Lesson::Clinch);
}

TEST_F(Tutorial, ExplainsNoMovePastTheLastOrAfterASkip) {
    TutorialScript& course = Enter();
    course.Start_Super_Moves();
    // Asks for the next move eight times without waiting for or reading any explanation, and then
    // ends the lesson. The next card must still come, and the blocker must not stay over the
    // screen.
    for (int move = 0; move < 8; ++move) course.NextMoveInfo();
    course.Super_Moves_Done();
    Wait(4);
    EXPECT_TRUE(Shown("Next_Event_Block_GO"));
    EXPECT_FALSE(Shown("panelBlocker"));
}

TEST_F(Tutorial, ASkipWhileAMoveIsExplainedEndsTheLessonAndTheFreeze) {
    TutorialScript& course = Enter();
    course.Start_Super_Moves();
    course.BeginMoveInfoTutorial();
    // The skip has to fall while an explanation is open, so the test goes no further until the
    // first one shows.
    ASSERT_TRUE(WaitUntil([&] { return Shown("Move1Info"); }, 2));
    Do("wait 0.5\ntap SKIP\nwait 4");
    EXPECT_TRUE(Shown("Next_Event_Block_GO"));
    for (const char* gone : {"Move1Info", "Move1Button", "panelBlocker"}) EXPECT_FALSE(Shown(gone)) << gone;
    // Time must run at full speed again, or the next lesson would start inside the freeze of the
    // skipped one.
    EXPECT_EQ(World().Time().Scale(), 1.0f);
}

TEST_F(Tutorial, APlayerWhoTakesABeatingCanStillBlock) {
    Enter().Start_Blocking_Event();
    // Two minutes without a single block, in which the opponent is free to hit.
    Wait(120);
    // One press need not meet a blow, so up to ten are made, 3 seconds apart. The loop stops once
    // the block button has gone.
    for (int press = 0; press < 10 && Shown("BlockButton"); ++press) Do("tap BLOCK\nwait 3");
    EXPECT_TRUE(Shown("NextEventDogeGO"));
}

TEST_F(Tutorial, ALostTakedownCanBeTriedAgain) {
    Enter().Start_Ground_Tackle_Event();
    Do("wait 1\ntap Special/Button");
    ReadHint("TakeDownHints_GO", 1);
    // Nobody taps during this first struggle, so it is lost. The attack button must then come back
    // within two minutes.
    ASSERT_TRUE(WaitUntil([&] { return Shown("AttackBtns/Special/Button"); }, 120));

    Do("wait 1\ntap Special/Button");
    // The second try shows its hint again, and this time the struggle is fought at two taps a
    // second, which must be enough to reach the hint for the ground.
    ReadHint("TakeDownHints_GO", 1);
    StruggleSlowly();
    ReadHint("GroundHints_GO", 5);
}

TEST_F(Tutorial, ASubmissionInTimeStopsTheReversal) {
    for (const bool submits : {false, true}) {
        TutorialScript& course = Enter();
        course.Start_Ground_Tackle_Event();
        // Starts the hammer directly, and with it the time within which the submission has to
        // come.
        course.PressedHammer();
        Wait(1.3f);
        if (submits) course.PressedSubmission();
        Wait(0.5f);
        // Without a submission the opponent's reversal is up 1.8 seconds after the hammer. One
        // pressed at 1.3 seconds prevents it.
        EXPECT_EQ(Shown("AI_Tackled_Event_GO"), !submits);
    }
}

TEST_F(Tutorial, ASlowHandGetsUpFromTheGround) {
    Enter().StartGroundBottom_Event();
    ReadHint("Ground_Bottom_Hints", 6);
    // Half a minute passes before the escape is tried, and the button must still answer.
    Do("wait 30\ntap Escape1/Button");
    ReadHint("Free_Ground_Bottom_Clinch_Hints_GO", 1);
    StruggleSlowly();
    // The coach's praise waits until the fighters are back on their feet, and comes with the next lesson.
    const AudioSource& voice = *Find("Trainer").Get<AudioSource>();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return Shown("Start_Specials_GO"); }, 3));
    EXPECT_TRUE(voice.IsPlaying());
    // The clip is compared too, because a voice that plays could be speaking some other line.
    EXPECT_EQ(voice.clip, Get<TutorialScript>().YouGotIt);
}

TEST_F(Tutorial, AFreezeEndsWithItsScene) {
    TutorialScript& course = Enter();
    course.FreezeTime(true);
    Wait(4);
    // This freeze slows the world to 0.7 and holds there until something ends it.
    EXPECT_FLOAT_EQ(World().Time().Scale(), 0.7f);

    // The scene is left while time is still slowed, so nothing but the change of scene can end the
    // freeze.
    course.LoadLevel();
    Step(2);
    EXPECT_EQ(Do("scene"), "Career");
    EXPECT_EQ(World().Time().Scale(), 1.0f);
    // The mixer belongs to the audio service and not to the scene, so its parameter has to be put
    // back as well as the time.
    EXPECT_EQ(Service<Audio>().Mixer().GetFloat("MyExposedParam"), 1.0f);
}

TEST_F(Tutorial, OnlyItsOwnBoutsAreInterrupted) {
    for (const auto booked : {std::optional(RuleSet::Street), std::optional(RuleSet::Ring), std::optional<RuleSet>()}) {
        // Going through the main menu leaves the bout of the pass before, with its panels and its
        // slowed time.
        Load("MainMenu");
        StartBout(booked);
        // An empty optional equals no rule set, so in the ordinary bout neither panel may show and
        // time runs at full speed.
        EXPECT_EQ(Shown("tutorialBrawlingRules"), booked == RuleSet::Street);
        EXPECT_EQ(Shown("tutorialParagonRules"), booked == RuleSet::Ring);
        EXPECT_FLOAT_EQ(World().Time().Scale(), booked ? 0.7f : 1.0f);
        // The freeze darkens the picture though post effects are off, and lets it go once the panel has been read.
        const PostVolume& darkening = *Find("slowDownFX").Get<PostVolume>();
        EXPECT_EQ(darkening.Enabled(), booked.has_value());
        if (!booked) continue;
        EXPECT_GT(darkening.weight, 0.5f);
        Do("tap \"GOT IT\"\nwait 2");
        EXPECT_FALSE(darkening.Enabled());
    }
}

TEST_F(Tutorial, AnAbandonedBoutLeavesLaterBoutsOrdinary) {
    for (const bool quitsTheGame : {false, true}) {
        // The booked bout is left while it runs, once by returning to the menu and once by
        // restarting the game. Either way both records of the booking must be gone, or the next
        // bout would be taken for a lesson.
        StartBout(RuleSet::Street);
        if (quitsTheGame)
            Restart();
        else
            Load("MainMenu");
        EXPECT_FALSE(kTutorialFight(Stores()).Exists()) << quitsTheGame;
        EXPECT_FALSE(kTutorialFightType(Stores()).Exists()) << quitsTheGame;
    }
}

}  // namespace
}  // namespace game
