#include "game/results/missions_screen.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(MissionsScreen, ListsEveryOpenMissionWithItsProgress) {
    TestGame game;
    game.Do(
        "set saves \"MissionName.txt?tag=FirstKnockOut\" 1\nset saves \"MissionName.txt?tag=QuickStreak5\" 3\n"
        "set saves \"MissionName.txt?tag=DethroneKing\" 1");
    game.Load("Missions");
    const engine::Repeater& list = *game.Get<achievmentsystem_base>().missionList;
    ASSERT_EQ(list.Count(), 12) << "the special mission stays secret";
    const auto row = [&](int index) -> achievment_select& { return list.ViewOf<achievment_select>(index); };
    EXPECT_EQ(row(0).ui_archievment_name->Shown(), "Lights Out");
    EXPECT_TRUE(row(0).doneMark->ActiveSelf());
    EXPECT_FALSE(row(0).ui_archievment_unlock->ActiveSelf());
    EXPECT_EQ(row(5).ui_archievment_counts->Shown(), "3 / 5");
    EXPECT_FALSE(row(5).doneMark->ActiveSelf());
    game.Do("expect text \"8 %\"\nexpect obscured QuickFightsDone 1");
}

}  // namespace
}  // namespace game
