/*
 * Sorts strokes and stick directions by fixed thresholds and keeps no state between calls. Stroke
 * lengths are measured against the screen's height, while directions are compared as parts of a
 * unit vector.
 */
#include "game/combat/touch_rules.h"

#include <cmath>

namespace game {
namespace {

/// The share of a unit direction that must lie along an axis for it to point that way.
constexpr float kAlong = 0.65f;

bool InPunchZone(engine::Vec2 point, engine::Vec2 screen, bool lenient) {
    const float bottom = lenient ? 0.205f : 0.275f;
    return point.x >= screen.x / 2 && point.x < screen.x && point.y >= bottom * screen.y && point.y < screen.y;
}

}  // namespace

std::optional<Gesture> RecogniseGesture(Stroke stroke, engine::Vec2 screen, bool lenient) {
    constexpr float kSwipesPerHeight = 20.0f;
    constexpr float kAcross = 0.64f;
    constexpr float kLenientAlong = 0.55f;
    if (!InPunchZone(stroke.start, screen, lenient)) return std::nullopt;

    const engine::Vec2 travel = stroke.end - stroke.start;
    const engine::Vec2 reach = glm::abs(travel);
    const float least = screen.y / kSwipesPerHeight;
    // On a screen 1080 pixels high, `least` is 54. A stroke that did not move ends here, so the
    // normalize below gets no zero vector.
    if (reach.x < least && reach.y < least) return Gesture::Tap;

    const engine::Vec2 way = glm::normalize(travel);
    if (way.x > kAlong && std::abs(way.y) < kAcross && reach.x > least) return Gesture::SwipeRight;
    // A stroke at 45 degrees has about 0.71 on both axes and drops out here, as does a level swipe
    // to the left.
    if (std::abs(way.x) >= kAcross || reach.y <= least) return std::nullopt;
    if (way.y > (lenient ? kLenientAlong : kAlong)) return Gesture::SwipeUp;
    if (way.y < -kAlong) return Gesture::SwipeDown;
    return std::nullopt;
}

StickWays ReadStick(engine::Vec2 direction) {
    constexpr float kAcross = 0.75f;
    const bool level = std::abs(direction.y) < kAcross;
    const bool upright = std::abs(direction.x) < kAcross;
    // At 45 degrees both parts are about 0.71, between the two limits, so two ways are set
    // together.
    return {.left = level && direction.x < -kAlong,
            .right = level && direction.x > kAlong,
            .up = upright && direction.y > kAlong,
            .down = upright && direction.y < -kAlong};
}

// The pull (-0.8, 0.6) is left to `ReadStick` but fails here, as 0.6 is not below 0.45.
bool PullsStraightBack(engine::Vec2 direction) {
    constexpr float kAcross = 0.45f;
    return direction.x < -kAlong && std::abs(direction.y) < kAcross;
}

}  // namespace game
