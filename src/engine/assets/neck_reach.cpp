/*
 * Splits a face's rotation into turn, lowering and tip, and puts it together again, so that
 * `WithinNeckReach` can limit each angle separately.
 */
#include "engine/assets/neck_reach.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Quat Turned(float right, float down) {
    return AngleAxis(right, kUp) * AngleAxis(down, kRight);
}

}  // namespace

HeadAngles AnglesOf(Quat face) {
    const Vec3 ahead = face * kForward;
    const float right = glm::degrees(std::atan2(ahead.x, ahead.z));
    // Rounding can carry the value just past 1, where `asin` would give NaN.
    const float down = glm::degrees(std::asin(std::clamp(-ahead.y, -1.0f, 1.0f)));
    // Undoing the turn and the lowering leaves only the tip, read from how far "up" leans
    // sideways.
    const Vec3 up = glm::conjugate(Turned(right, down)) * face * kUp;
    return {right, down, glm::degrees(std::atan2(up.x, up.y))};
}

Quat FaceOf(HeadAngles angles) {
    return Turned(angles.right, angles.down) * AngleAxis(-angles.tip, kForward);
}

Quat WithinNeckReach(Quat face) {
    const HeadAngles angles = AnglesOf(face);
    // Lowering counts as positive, so `kHeadUp` is the negative limit: the range is -35 to 45.
    return FaceOf({std::clamp(angles.right, -kHeadTurn, kHeadTurn), std::clamp(angles.down, -kHeadUp, kHeadDown),
                   std::clamp(angles.tip, -kHeadTip, kHeadTip)});
}

}  // namespace engine
