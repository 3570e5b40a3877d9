/*
 * Plays the fight scene through its menus and exits and checks the state that the shell leaves in
 * the scene, in storage and in the render quality. Each test enters by EnterFight, which passes
 * the start scene and the character scene first. From there one test switches options in the pause
 * menu, one quits an online bout and one slows the frames down.
 */
#include <gmock/gmock.h>

#include "engine/render/quality.h"
#include "game/combat/touch_script.h"
#include "game/multiplayer/online_outbox.h"
#include "game/presentation/camera_script.h"
#include "game/shell/dynamic_performance_manager.h"
#include "game/venues/arena_script.h"
#include "support/scripted_server.h"
#include "support/test_game.h"

namespace game {
namespace {

// `setUp` runs after the character scene and before the fight loads, so the fight's scripts find
// its values when they start.
void EnterFight(TestGame& game, const std::string& setUp = "") {
    game.Load("StartScene");
    game.Do("wait 0.2\ntap DECLINE\nload CharacterScene\n" + setUp + "\nload MMA_GameScene\nwait 0.1");
}

TEST(FightOptions, ReachTheSceneFromThePauseMenu) {
    TestGame game;
    EnterFight(game, "set obscured Options_AutoPerformance 1");
    Object& venue = *game.Get<Arena_Script>().currentMap;
    // Reads the five switches afresh at each call, so the same lambda serves before and after the
    // taps.
    const auto state = [&] {
        return std::array{venue.Find("CROWD")->Active(), venue.Find("_PROPS")->Active(),
                          game.Find("Mainlight").Active(), game.Get<TouchScript>().touchEnabled,
                          game.Get<CameraScript>().CameraAngle == game.Get<CameraScript>().backAngle};
    };
    EXPECT_EQ(state(), (std::array{true, true, true, true, true}));
    game.Do("tap PauseButton\nwait 0.5\ntap OPTIONS\nwait 0.5\ntap CONTROLS\ntap CAMERA");
    game.Do("tap GRAPHICS\ntap CROWD\ntap PROPS\ntap SHADOWS");
    EXPECT_EQ(state(), (std::array{false, false, false, false, false}));
    // The game stands still while the menus are open. It took two taps to get in, PauseButton and
    // OPTIONS, and it takes two escapes to get time running again.
    EXPECT_EQ(game.World().Time().Scale(), 0.0f);
    game.Do("key escape\nkey escape");
    EXPECT_EQ(game.World().Time().Scale(), 1.0f);
}

TEST(LoadLevel, AQuitOnlineBoutIsKeptForTheBackendThoughItsSceneIsGone) {
    TestGame game;
    EnterFight(game);
    game.Do("set obscured !MP_USERID 42\ncall LoadLevel.SaveGameMode Multiplayer\ncall LoadLevel.QuitExit");
    // Leaving counts as a defeat: the loss counter reads 1, and the post kept below has
    // fight_status=0. Missions is loaded before the outbox is read, so the entry must outlive the
    // fight scene.
    game.Do(
        "field LoadLevel.DelayBool true\ncall LoadLevel.Exit_InGame\nload Missions\nexpect obscured MultiplayerLooses "
        "1");
    const engine::SaveFile outbox = game.Service<engine::Storage>().Saves().File(kOnlineOutboxFile);
    // Stops here if nothing was kept, since the first tag is read next.
    ASSERT_EQ(outbox.Tags().size(), 1u);
    const std::string kept = outbox.Get<std::string>(outbox.Tags()[0]);
    // The post leaves with the account's id and key once the hub sends what is kept, under the bout's own id.
    EXPECT_TRUE(kept.starts_with("/wyx/mp_fight.php\nfight_status=0&mxp=0&bout_id=")) << kept;
    EXPECT_THAT(kept, testing::HasSubstr(OnlineBoutId(game.Service<engine::Storage>())));
}

TEST(DynamicPerformanceManager, LowersTheRenderScaleUnderLoadButNotForTheMenus) {
    TestGame game;
    EnterFight(game);
    const Quality& quality = game.Service<Quality>();
    EXPECT_FLOAT_EQ(quality.renderScale, 0.7f);
    // 70 frames of 1/15 second are about 4.7 seconds at 15 frames per second, enough load to bring
    // the scale from 0.7 down to 0.5.
    for (int frame = 0; frame < 70; ++frame) game.World().Step(1.0f / 15);
    EXPECT_FLOAT_EQ(quality.renderScale, 0.5f);
    EXPECT_FALSE(game.Find("NO_ShadowLight").Active());
    game.Load("Missions");
    // The lowered scale belongs to the fight; the menu scene is drawn at full scale again.
    EXPECT_FLOAT_EQ(quality.Scale(720), 1.0f);
}

}  // namespace
}  // namespace game
