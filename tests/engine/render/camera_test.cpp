/*
 * Checks the camera's projection by worked numbers, and that CameraBrain carries the camera from
 * one virtual shot to another in game time.
 */
#include "engine/render/camera.h"

#include "engine/render/virtual_camera.h"
#include "support/test_game.h"

namespace engine {
namespace {

TEST(Camera, MapsPointsToTheScreenAndBack) {
    TestGame game;
    game.LoadText("- {name: Eye, position: [0, 1, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}");
    const Camera& camera = game.Get<Camera>();
    // Looking along +X, the right hand points to -Z.
    const Vec3 point(2.0f, 2.0f, -1.0f);
    // The point is 2 m ahead, 1 m up and 1 m right. At that depth a 90 degree view is 4 m high, so
    // a metre is 180 of 720 pixels: 640 + 180 = 820 and 360 + 180 = 540.
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vec3(820.0f, 540.0f, 2.0f)), 0.01f);
    EXPECT_LT(glm::distance(camera.ViewportToWorld(camera.WorldToViewport(point)), point), 0.001f);
    EXPECT_TRUE(camera.Sees({point, point}));
    EXPECT_FALSE(camera.Sees({-point, -point}));
}

TEST(CameraBrain, BlendsToTheShotThatTakesOverAndRidesItsPath) {
    TestGame game;
    game.LoadText(R"(
- {name: Eye, Camera: , CameraBrain: {blendStyle: linear, blendSeconds: 1}}
- {name: Wide, position: [-4, 0, 0], VirtualCamera: {fieldOfView: 60}}
- {name: Idle, position: [0, 9, 0], VirtualCamera: {priority: -1}}
- name: Close
  active: false
  VirtualCamera: {fieldOfView: 20, path: Track, pathSeconds: 4, pathEase: linear}
- {name: Track, DollyPath: {points: [[4, 0, 0], [4, 0, 3], [4, 0, 6]]}}
)");
    game.Step();
    const Object& eye = game.Find("Eye");
    EXPECT_EQ(eye.Position(), Vec3(-4.0f, 0.0f, 0.0f));
    game.Find("Close").Show();
    game.Wait(0.5f);
    // Halfway through the blend x lies midway between -4 and 4, and the view angle midway between
    // 60 and 20.
    EXPECT_NEAR(eye.Position().x, 0.0f, 0.2f);
    EXPECT_NEAR(game.Get<Camera>().fieldOfView, 40.0f, 1.0f);
    game.Wait(5.0f);
    EXPECT_LT(glm::distance(eye.Position(), Vec3(4.0f, 0.0f, 6.0f)), 0.001f);
}

}  // namespace
}  // namespace engine
