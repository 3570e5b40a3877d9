/*
 * Checks the fight's cameras, the replay recorder, the closing scene and the referee by running
 * the game and reading positions, camera planes and animator flags. Tests that need two fighters
 * start a LiveBout, while the smaller ones load a few objects from text into a bare TestGame. Each
 * test puts objects in place, lets game time pass so the scripts can react, and only then looks at
 * the outcome.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/combat/look_at_script.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/replay_recorder.h"
#include "game/results/ending.h"
#include "support/live_bout.h"

namespace game {
namespace {

TEST(FightCamera, KeepsBothFightersWholeInTheFrame) {
    LiveBout game;
    for (float gap : {0.9f, 2.0f, 4.0f}) {
        game.FaceDummy(gap);
        game.Wait(2);
        for (const char* part : {"Player1", "Player2", "HeadPlayer1", "Head_Player2"}) {
            const Vec3 spot = Camera::Main(game.World())->WorldToViewport(game.Find(part).Position());
            EXPECT_TRUE(spot.x > 0.1f && spot.x < 0.9f && spot.y > 0.0f && spot.y < 0.85f) << part << " at " << gap;
        }
    }
}

TEST(ReplayRecorder, PlaysTheLastSecondsBackAndStartsOver) {
    LiveBout game;
    game.FaceDummy(1);
    game.Wait(4);
    game.FaceDummy(3);
    game.Wait(3);
    game.Get<ReplayRecorder>().StartPlayback(1);
    // The samples fall 1, 4 and 7 seconds after playback starts. The gap of 3 is the newest part
    // of the recording, so finding 1 again in the last sample means it has begun anew.
    for (float gap : {1.0f, 3.0f, 1.0f}) {
        game.Wait(1);
        EXPECT_NEAR(game.Distance(), gap, 0.1f);
        game.Wait(2);
    }
}

// The fighters walk in from their corners before the bell. A knock-out soon after it replays that round alone, even
// with room kept for the walk-in.
TEST(ReplayRecorder, AKnockOutSoonAfterTheBellReplaysOnlyThatRound) {
    LiveBout game;
    ReplayRecorder& recorder = game.Get<ReplayRecorder>();
    recorder.secondsKept = 20;
    // Taken before the fighters close in, so these are the places the replay's first frame must
    // bring them back to.
    const Vec3 human = game.human.object.Position();
    const Vec3 computer = game.computer.object.Position();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Distance() < 1.2f; }, 5));
    // With two knock-outs already counted, the blow below is the third and ends the bout, which
    // brings on the replay.
    game.bout.EndingS->roundCounterP1 = 2;
    game.LandFinishingBlow(game.human);
    ASSERT_TRUE(game.WaitUntil([&] { return recorder.IsReplaying(); }, 20));
    game.Step(1);
    EXPECT_LT(glm::distance(game.human.object.Position(), human), 0.3f);
    EXPECT_LT(glm::distance(game.computer.object.Position(), computer), 0.3f);
}

TEST(Reenactment, LeadsToTheClosingScene) {
    LiveBout game({.mode = GameMode::QuickBrawl});
    game.Do("call Ending.StartEndScene 2\ncall Ending.Ending3");
    EXPECT_TRUE(game.WaitUntil([&] { return game.human.Attack() + game.computer.Attack() == 2; }, 1));
    EXPECT_TRUE(game.WaitUntil([&] { return game.Find("EndingCamArenaView").Active(); }, 13));
}

TEST(CamInside, LetsACameraSeeCloseOnlyWhileItIsInside) {
    TestGame game;
    game.LoadText(R"(
- {name: Zone, BoxCollider: {isTrigger: true}, CamInside: }
- {name: Visitor, tag: Cam, Camera: , SphereCollider: , RigidBody: {isKinematic: true}}
)");
    // Inside comes first, so the second pass also shows that leaving the zone puts the near plane
    // back to 0.8.
    for (bool inside : {true, false}) {
        game.Find("Visitor").SetPosition({inside ? 0 : 5, 0, 0});
        game.Wait(0.1f);
        EXPECT_EQ(game.Get<Camera>().nearPlane, inside ? 0.01f : 0.8f);
    }
}

TEST(CamInside, TheFightCameraSeesCloseWithinTheRopesAndPastThemBeyond) {
    LiveBout game;
    game.Wait(1);
    Camera& lens = game.Get<Camera>("MainCamera");
    EXPECT_EQ(lens.nearPlane, 0.01f);
    // Left enabled, the script could move the camera off the spots set below.
    game.Get<CameraScript>("MainCamera").SetEnabled(false);
    // The ropes stand 4 m from the middle.
    for (const Vec3 spot : {Vec3{4.5f, 2.5f, 0}, Vec3{0, 2.5f, -3.6f}, Vec3{0, 2.5f, 4.4f}}) {
        game.Find("MainCamera").SetPosition(spot);
        game.Wait(0.1f);
        // Only the second spot is within the ropes, with z at -3.6. The others are past them, at x
        // 4.5 and z 4.4.
        EXPECT_EQ(lens.nearPlane, spot.z == -3.6f ? 0.01f : 0.8f) << spot.x << ", " << spot.z;
    }
}

TEST(Referee, StepsAsHeFollowsTheFightersAndStandsWhenCloseEnough) {
    TestGame game;
    game.LoadText(R"(
- {name: Player1, position: [0, 0, 10]}
- {name: Player2, position: [0, 0, 10.5]}
- {name: Lens, position: [20, 0, 10]}
- name: Ref
  RigidBody: {useGravity: false}
  AIController: {player: Player1, opponent: Player2, camera: Lens}
  children: [{name: Body, Animator: }]
)");
    // The referee starts 10 m from Player1 and must step forward. Moved to z 6.5 he is 3.5 m away,
    // which must count as close enough.
    const Animator& steps = game.Get<Animator>();
    game.Wait(0.1f);
    EXPECT_TRUE(steps.GetBool("Forward"));
    EXPECT_FALSE(steps.GetBool("Idle"));
    game.Find("Ref").SetPosition({0, 0, 6.5f});
    game.Wait(0.1f);
    EXPECT_FALSE(steps.GetBool("Forward"));
    EXPECT_TRUE(steps.GetBool("Idle"));
}

}  // namespace
}  // namespace game
