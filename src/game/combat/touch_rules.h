#pragma once

#include <optional>

#include "engine/core/math.h"

/// Reads the stick and the punch gestures. Screen points are pixels from the bottom left.
namespace game {

enum class Gesture { Tap, SwipeRight, SwipeUp, SwipeDown };

struct Stroke {
    engine::Vec2 start{};
    engine::Vec2 end{};
};

/// The gesture of a finished stroke: none for one that began outside the punch zone, went left or ran diagonally.
/// The tutorial is `lenient`: its zone reaches lower and an upward swipe may lean further.
std::optional<Gesture> RecogniseGesture(Stroke stroke, engine::Vec2 screen, bool lenient);

/// The ways a stick can point; a diagonal points two ways at once.
struct StickWays {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

/// The deflection from which the stick counts as pushed all the way.
inline constexpr float kFullPush = 0.65f;

/// `direction` is a unit vector, or zero at rest.
StickWays ReadStick(engine::Vec2 direction);

/// A leap backward needs a straighter pull than a step.
bool PullsStraightBack(engine::Vec2 direction);

}  // namespace game
