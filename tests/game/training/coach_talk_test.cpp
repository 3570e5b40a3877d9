/*
 * Plays the coach's explainer scenes and checks his boards, his subtitles and the ways in and out
 * of them. CoachTalkManager moves through a list of topics and puts their pictures on two boards,
 * while the subtitles run on a clock of their own, so the two are compared by time. A visit leaves
 * a record in the storage, which decides the buttons of the next visit and the offers in the
 * career hub. That storage outlives a scene load, so loading a scene again in the same TestGame
 * makes a later visit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/career/career_records.h"
#include "game/training/coach_talk.h"
#include "game/training/training_records.h"
#include "support/coach_scenes.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Storage;

class CoachExplainer : public testing::Test {
protected:
    Storage& Stores() { return game.Service<Storage>(); }
    CoachTalkManager& Coach() { return game.Get<CoachTalkManager>(); }
    bool Shows(const std::string& path) { return game.Find(path).Active(); }

    TestGame game;
};

// The record is written as soon as the scene loads, while the first-time buttons are still up. The
// second load finds it and shows the regular row instead.
TEST_F(CoachExplainer, TheFirstTrainingVisitOffersItsOwnButtonsOnce) {
    game.Load("Coach Hints TRAINING");
    EXPECT_TRUE(Shows("Canvas/Body/FirstTime"));
    EXPECT_FALSE(Shows("Canvas/Body/Regular"));
    EXPECT_EQ(kTrainingExplained(Stores()).Get(), 1);
    game.Load("Coach Hints TRAINING");
    EXPECT_FALSE(Shows("Canvas/Body/FirstTime"));
    EXPECT_TRUE(Shows("Canvas/Body/Regular"));
}

TEST_F(CoachExplainer, TheCoachStartsByHisAnimatorAndTurnsTheBoardsTopicByTopic) {
    game.Load("Coach Hints CAREER");
    // Both boards show the subject's covers while he speaks the opening line.
    for (const Handle<engine::Image>& board : {Coach().board1, Coach().board2}) {
        EXPECT_TRUE(board->Owner().Active());
        EXPECT_TRUE(board->picture);
    }
    // The index moves ahead of the picture: it already points at topic 1 while the first board
    // still shows its cover. The picture changes only when currentTopic takes that topic's name.
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().currentTopicIndex == 1; }, 10.0f));
    EXPECT_TRUE(Coach().board1->picture);
    EXPECT_NE(Coach().board1->picture, Coach().topics[1].sprite);
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().currentTopic == "Career Info"; }, 30.0f));
    EXPECT_TRUE(Shows("Canvas/Body/Boards/Turner/Board1/Picture"));
    EXPECT_EQ(Coach().board1->picture, Coach().topics[1].sprite);
    // The explainer counts as heard from its first topic at the latest, long before the talk is
    // over.
    EXPECT_TRUE(kCareerExplained(Stores()).Get());
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().currentTopic == "Currencies"; }, 30.0f));
    // The second topic goes to the other board, so the first can keep its picture while the boards
    // turn.
    EXPECT_EQ(Coach().board2->picture, Coach().topics[2].sprite);
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().Finished(); }, 200.0f));
    EXPECT_EQ(Coach().currentTopic, "Outro");
}

TEST(CoachSubtitles, EachExplainerShowsItsOwnTalkAfterTheLeadIn) {
    // In the order of kCoachExplainerScenes.
    const struct {
        float leadIn;
        const char* firstWords;
    } talks[] = {
        {5.0f, "the basics of the game."},
        {6.5f, "Welcome to the earnings lesson."},
        {6.5f, "Welcome to the lesson about events."},
        {6.0f, "Hey there champ, welcome to the training lesson!"},
    };
    // The table is matched to the scenes by position, so a scene added without a row here stops
    // the build instead of going untested.
    static_assert(std::size(talks) == kCoachExplainerScenes.size());
    for (std::size_t i = 0; i < std::size(talks); ++i) {
        const auto& c = talks[i];
        SCOPED_TRACE(kCoachExplainerScenes[i]);
        // A new game for each scene, so that no record of one talk can affect the next.
        TestGame game;
        game.Load(kCoachExplainerScenes[i]);
        const engine::Object& panel = game.Find("Canvas/Body/Subtitles");
        const engine::Text& line = *game.Find("Canvas/Body/Subtitles/Line").Get<engine::Text>();
        // Looks 0.3 s before the lead-in ends and 0.3 s after it. For a lead-in of 5.0 s the panel
        // must be hidden at 4.7 s and shown at 5.3 s.
        game.Wait(c.leadIn - 0.3f);
        EXPECT_FALSE(panel.Active());
        game.Wait(0.6f);
        EXPECT_TRUE(panel.Active());
        // Searches for the words anywhere in the line, so text around them does not matter.
        EXPECT_NE(line.Shown().find(c.firstWords), std::string::npos) << line.Shown();
    }
}

// The boards turn with his voice and the words run on their own clock: a talk much shorter than its subtitles
// would reach the last board while the words along the bottom are still at the start.
TEST(CoachSubtitles, TheCoachTalksAsLongAsHisSubtitlesRun) {
    for (const char* scene : kCoachExplainerScenes) {
        SCOPED_TRACE(scene);
        TestGame game;
        game.Load(scene);
        const CoachTalkManager& coach = game.Get<CoachTalkManager>();
        const engine::Text& line = *game.Find("Canvas/Body/Subtitles/Line").Get<engine::Text>();
        // Both ends are measured to within this step, which is fine enough for the ten percent
        // allowed below.
        constexpr float kStep = 0.25f;
        float talked = 0.0f, worded = 0.0f;
        // Runs until the coach has finished and the line is empty, whichever comes last. The empty
        // line before the subtitles begin does not end it, because talked is still zero then. The
        // limit of 300 s stops a talk that never ends.
        for (float now = kStep; now < 300.0f && (talked == 0.0f || !line.Shown().empty()); now += kStep) {
            game.Wait(kStep);
            // Only the first moment of being finished is kept, while worded moves on with every
            // step that shows text and so ends at the last one.
            if (talked == 0.0f && coach.Finished()) talked = now;
            if (!line.Shown().empty()) worded = now;
        }
        // Zero means that the talk never finished within the limit, and the comparison below would
        // then say nothing useful.
        ASSERT_GT(talked, 0.0f);
        // For subtitles that end at 100 s, the coach may finish between 90 s and 110 s.
        EXPECT_NEAR(talked, worded, 0.1f * worded);
    }
}

TEST(CoachSubtitles, TheWordsLeaveEveryButtonOfEachVisitInView) {
    for (const char* scene : kCoachExplainerScenes) {
        SCOPED_TRACE(scene);
        TestGame game;
        // The first visit, then a later one.
        for (int visit = 0; visit < 2; ++visit) {
            game.Load(scene);
            // Longer than the longest lead-in, 6.5 s, so the words are on screen when their box is
            // measured.
            game.Wait(10.0f);
            const engine::Box words = engine::Locate(game.Find("Canvas/Body/Subtitles")).ScreenBox();
            for (const char* row : {"Canvas/Body/FirstTime", "Canvas/Body/Regular"}) {
                const engine::Object& buttons = game.Find(row);
                // Only one row belongs to each visit. The hidden one is skipped here, and the
                // other visit has it in view.
                if (!buttons.Active()) continue;
                for (const engine::Object* button : buttons.Children())
                    EXPECT_TRUE(words.Overlap(engine::Locate(*button).ScreenBox()).IsEmpty())
                        << "the subtitles cover " << button->name;
            }
        }
    }
}

// Topic names are compared with their case, and a name that matches none leaves both boards alone.
// The exact name at the end does turn a board, which shows that the two calls before it were
// ignored for their spelling and not because the boards could not turn yet.
TEST_F(CoachExplainer, ANameDifferingOnlyInCaseTurnsNoBoard) {
    game.Load("Coach Hints EVENTS");
    const auto cover1 = Coach().board1->picture;
    const auto cover2 = Coach().board2->picture;
    Coach().BoardChange("outro");
    Coach().BoardChange("ABOUTEVENTS");
    EXPECT_EQ(Coach().board1->picture, cover1);
    EXPECT_EQ(Coach().board2->picture, cover2);
    Coach().BoardChange("AboutEvents");
    EXPECT_EQ(Coach().board2->picture, Coach().topics[1].sprite);
}

TEST_F(CoachExplainer, TheCareerHubLeadsToItsExplainersFromWhereThePlayerMeetsTheirSubjects) {
    const struct {
        const char* scene;
        // Puts the storage into the state in which the hub offers this explainer.
        std::function<void(Storage&)> prepare;
        const char* panel;
        const char* button;
    } cases[] = {
        {"Coach Hints CAREER", [](Storage& stores) { kWelcomePackReceived(stores).Set(true); },
         "careerWelcomeExplainer", "careerWelcomeExplainer/Window/Buttons/CoachCareerButton"},
        {"Coach Hints EARNINGS", [](Storage& stores) { CareerFile(stores).Stage().Set(2); }, "EarningsOffer",
         "EarningsOffer/Window/Buttons/ListenButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        TestGame hub;
        hub.LoadText("- {name: Start, CreateNewPlayer: {}}");
        Storage& stores = hub.Service<Storage>();
        // Has to run after the player is created and before the hub loads, because the hub chooses
        // its panels from these records as it opens.
        if (c.prepare) c.prepare(stores);
        hub.Load("Career");
        hub.Wait(0.5f);
        ASSERT_TRUE(hub.Find(c.panel).Active());
        hub.Find(c.button).Get<engine::Button>()->Click();
        ASSERT_TRUE(hub.WaitUntil([&] { return hub.World().SceneName() == c.scene; }, 5.0f));
        // Gives the coach time to leave his opening topic, index 0, which the check below relies
        // on.
        hub.Wait(1.0f);
        EXPECT_TRUE(hub.Get<CoachTalkManager>().currentTopicIndex > 0) << "the coach has begun";
    }
}

// Nothing is stored beforehand, so the first-time row is up and its button leads on to the
// tournament instead of back.
TEST_F(CoachExplainer, AFirstEventsVisitGoesOnIntoTheTournament) {
    game.Load("Coach Hints EVENTS");
    game.Find("Canvas/Body/FirstTime/DoneButton").Get<engine::Button>()->Click();
    ASSERT_TRUE(game.WaitUntil([&] { return game.World().SceneName() == "Tournament_Tree"; }, 5.0f));
}

TEST_F(CoachExplainer, TheEarningsOfferStandsAtTheSecondStageUntilTheExplainerIsHeard) {
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    // The career explainer counts as heard from the start, so only the stage and the earnings
    // record change between the loads.
    kCareerExplained(Stores()).Set(true);
    game.Load("Career");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows("EarningsOffer"));
    CareerFile(Stores()).Stage().Set(2);
    // The hub is loaded again after each change, since the offer is decided on loading.
    game.Load("Career");
    game.Wait(0.5f);
    EXPECT_TRUE(Shows("EarningsOffer"));
    game.Load("Coach Hints EARNINGS");
    // Loading the explainer is enough to leave the record; the talk need not be heard to its end.
    // The stage is still 2 afterwards, so it is this record that takes the offer away.
    EXPECT_TRUE(kEarningsExplained(Stores()).Exists());
    game.Load("Career");
    game.Wait(0.5f);
    EXPECT_FALSE(Shows("EarningsOffer"));
}

}  // namespace
}  // namespace game
