#include <gtest/gtest.h>

#include "game/presentation/camera_room.h"
#include "game/util/math_extensions.h"

namespace game::camera_room {
namespace {

/// The pair near the ropes at +X, which leave no room behind them at the camera's distance but some nearer in; the
/// next clear view at that distance is far round the pair.
TEST(CameraRoom, AChoiceKeptNearComesInRatherThanGoFarRound) {
    const Orbit orbit{.middle = {2.4f, 2, 0}, .distance = 3, .height = 0.6f};
    const auto withinRopes = [](engine::Vec3 spot) { return IsWithinRopes(spot, 0.25f); };
    OrbitWish wish{.heading = 90, .line = 45, .last = 90};
    const auto turned = [&](const OrbitChoice& choice) {
        return std::abs(MathExtensions::ShortestDifference(wish.heading, choice.heading));
    };

    const std::optional<OrbitChoice> free = ChooseOrbit(orbit, wish, withinRopes);
    ASSERT_TRUE(free);
    EXPECT_GT(turned(*free), 60);
    EXPECT_EQ(free->distance, orbit.distance);

    wish.keepNear = 60;
    const std::optional<OrbitChoice> kept = ChooseOrbit(orbit, wish, withinRopes);
    ASSERT_TRUE(kept);
    EXPECT_LE(turned(*kept), 60);
    EXPECT_LT(kept->distance, orbit.distance);
    EXPECT_GT(kept->height, orbit.height);
    EXPECT_TRUE(withinRopes(Orbit{orbit.middle, kept->distance, kept->height}.SpotAt(kept->heading)));
}

}  // namespace
}  // namespace game::camera_room
