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

/// The fighters stand along +Z and the view asked for is well off the line through their feet; where they lean, their
/// heads stand on another line, along which that view would look, one head behind the other.
TEST(CameraRoom, AViewKeepsOffTheLineThroughLeaningHeads) {
    const Orbit orbit{.middle = {0, 2, 0}, .distance = 2.5f, .height = 0.6f};
    const auto anywhere = [](engine::Vec3) { return true; };
    const auto offLine = [](float line, float heading) {
        const float along = std::abs(MathExtensions::ShortestDifference(line, heading));
        return std::min(along, 180.0f - along);
    };
    struct Case {
        float headsLine;
        bool asked;
    };
    for (const Case lean : {Case{0, true}, Case{60, false}}) {
        const OrbitWish wish{.heading = 60, .line = 0, .heads = OrbitWish::Heads{lean.headsLine, 0.7f}, .last = 60};
        const std::optional<OrbitChoice> choice = ChooseOrbit(orbit, wish, anywhere);
        ASSERT_TRUE(choice) << lean.headsLine;
        EXPECT_EQ(MathExtensions::ShortestDifference(wish.heading, choice->heading) == 0, lean.asked) << lean.headsLine;
        EXPECT_GE(offLine(0, choice->heading), 35) << lean.headsLine;
        EXPECT_GE(offLine(lean.headsLine, choice->heading), 30) << lean.headsLine;
    }
}

/// Player 1 has not turned to face the other, as in a clinch that the pair turns, and the view behind him looks along
/// the line through the two: one would hide the other there.
TEST(CameraRoom, AViewAskedForAlongTheLineIsTakenOffIt) {
    const Orbit orbit{.middle = {0, 2, 0}, .distance = 2.5f, .height = 0.6f};
    const auto anywhere = [](engine::Vec3) { return true; };
    for (const float asked : {0.0f, 10.0f, 170.0f, -20.0f}) {
        const std::optional<OrbitChoice> choice =
            ChooseOrbit(orbit, {.heading = asked, .line = 0, .last = asked}, anywhere);
        ASSERT_TRUE(choice) << asked;
        const float along = std::abs(MathExtensions::ShortestDifference(0, choice->heading));
        EXPECT_GE(std::min(along, 180 - along), kOffTheLine - 0.5f) << asked;
    }
}

/// The view asked for parts the leaning heads as seen from the middle of the pair, but the point that the camera
/// circles trails the pair by a metre, and from where the camera would stand about it the heads are too close together
/// in the picture.
TEST(CameraRoom, TheHeadsAreJudgedFromThePointTheCameraCircles) {
    const Orbit orbit{.middle = {0, 2, 0}, .distance = 2.5f, .height = 0.6f};
    const auto anywhere = [](engine::Vec3) { return true; };
    for (const bool trailing : {false, true}) {
        const OrbitWish::Heads heads{
            .line = 0, .apart = 0.7f, .circled = trailing ? engine::Vec3(-1, 0, 0) : engine::Vec3(0)};
        const OrbitWish wish{.heading = 50, .line = 90, .heads = heads, .last = 50};
        const std::optional<OrbitChoice> choice = ChooseOrbit(orbit, wish, anywhere);
        ASSERT_TRUE(choice) << trailing;
        EXPECT_EQ(choice->heading == wish.heading, !trailing) << choice->heading;
        const engine::Vec3 seen = heads.circled + DirectionOf(choice->heading) * orbit.distance;
        const float along = std::abs(MathExtensions::ShortestDifference(0, HeadingOf(seen)));
        EXPECT_GE(std::min(along, 180 - along), 30) << choice->heading;
    }
}

}  // namespace
}  // namespace game::camera_room
