/*
 * Opens the missions scene on prepared stores and checks the rows it builds, their progress marks
 * and how far the list scrolls.
 */
#include "game/results/missions_screen.h"
#include "engine/ui/rect.h"
#include "engine/ui/repeater.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/services/house_ads.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(MissionsScreen, ListsEveryOpenMissionWithItsProgress) {
    TestGame game;
    // The progress is stored before the scene loads, so the rows are built from it.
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
    // One finished mission among 12 rows is 8.3 percent, shown as 8.
    game.Do("expect text \"8 %\"\nexpect obscured QuickFightsDone 1");
}

TEST(MissionsScreen, TheLastRowScrollsClearOfTheBanner) {
    TestGame game;
    game.Do("set obscured _PrivacyConsent 1\nset obscured _AdServe 0");
    game.LoadText("- {name: Ads, AdCommands: {}}");
    game.Load("Missions");
    game.Wait(1.5f);
    // Without a banner on screen the comparison below would prove nothing.
    ASSERT_TRUE(game.Service<HouseAds>().BannerShown());
    // A normalized height of 0 is the bottom end of the list; the steps after it let the rows move
    // there before they are measured.
    game.Get<engine::ScrollView>().SetNormalizedPosition({0.0f, 0.0f});
    game.Step(2);
    const engine::Repeater& list = *game.Get<achievmentsystem_base>().missionList;
    const engine::Object& last = list.ViewOf<achievment_select>(list.Count() - 1).Owner();
    // Screen y grows upwards, so the row's lower edge has to lie above the strip's upper edge.
    EXPECT_GT(engine::ScreenBoxOf(last).min.y, engine::ScreenBoxOf(game.Find("Strip")).max.y);
}

}  // namespace
}  // namespace game
