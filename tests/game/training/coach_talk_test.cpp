#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/career/career_records.h"
#include "game/training/coach_talk.h"
#include "game/training/training_records.h"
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
    EXPECT_FALSE(Shows("Canvas/Body/Boards/Turner/Board1/Picture"));
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().currentTopic == "Career Info"; }, 10.0f));
    EXPECT_TRUE(Shows("Canvas/Body/Boards/Turner/Board1/Picture"));
    EXPECT_EQ(Coach().board1->picture, Coach().topics[1].sprite);
    EXPECT_TRUE(kCareerExplained(Stores()).Get());
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().currentTopic == "Currencies"; }, 10.0f));
    EXPECT_EQ(Coach().board2->picture, Coach().topics[2].sprite);
    ASSERT_TRUE(game.WaitUntil([&] { return Coach().Finished(); }, 60.0f));
    EXPECT_EQ(Coach().currentTopic, "Outro");
}

TEST_F(CoachExplainer, ANameDifferingOnlyInCaseTurnsNoBoard) {
    game.Load("Coach Hints EVENTS");
    Coach().BoardChange("outro");
    Coach().BoardChange("ABOUTEVENTS");
    EXPECT_FALSE(Shows("Canvas/Body/Boards/Turner/Board2/Picture"));
    Coach().BoardChange("AboutEvents");
    EXPECT_TRUE(Shows("Canvas/Body/Boards/Turner/Board2/Picture"));
}

}  // namespace
}  // namespace game
