/*
 * Turns the keys of a motion into a posture for one moment. At takes the spline through the keys,
 * lays the sways over it, lifts sunken feet to the floor and then works in the strides. Strides
 * come last because they are measured against the ground, while a posture is measured from a
 * figure that Travel carries along. At least two keys at rising times are needed, since the search
 * and the slopes work on the gaps between neighbours.
 */
#include "bake/clips/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/spline.h"

namespace bake {
namespace {

using engine::kUp;

constexpr float kPi = std::numbers::pi_v<float>;
/// Speeds at the sharp end of a strike and a jolt, against an even pace.
constexpr float kStrikeSpeed = 1.7f;
constexpr float kJoltSpeed = 2.6f;
/// Sways set in and die down over this long in a clip that does not loop.
constexpr float kSwayFadeSeconds = 0.3f;

float Through(Vec2 span, float time) {
    // An empty span counts as not begun, so a foot without one takes no step.
    return span.y > span.x ? engine::InverseLerp(span.x, span.y, time) : 0.0f;
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float NearestTurn(float degrees, float to) {
    // The remainder lies between -180 and 180: after 350, a key at 10 becomes 370 and turns 20
    // degrees on, not 340 back.
    return to + std::remainder(degrees - to, 360.0f);
}

/// How high a standing foot is picked up on its way from one key to the next.
float StepHeight(const Posture::Leg& from, const Posture::Leg& to) {
    constexpr float kLiftPerMetre = 0.3f;
    constexpr float kMaxLift = 0.07f;
    const float lift = std::min(kMaxLift, glm::distance(from.foot, to.foot) * kLiftPerMetre);
    // A foot moved 0.2 m gets 0.06 m, but only 0.01 m if it is 0.05 m up at either key. A dangling
    // one gets none.
    return std::max(0.0f, lift * (1.0f - std::max(from.limp, to.limp)) - std::max(from.foot.y, to.foot.y));
}

}  // namespace

void Motion::Append(Key key) {
    if (!keys.empty()) {
        const Posture& last = keys.back().posture;
        key.posture.turn = NearestTurn(key.posture.turn, last.turn);
        for (const Side side : {kLeft, kRight})
            key.posture.legs[side].toe = NearestTurn(key.posture.legs[side].toe, last.legs[side].toe);
    }
    keys.push_back(key);
}

Posture Motion::At(float time) const {
    Posture posture = Keyed(time);
    // At 0.15 s from either end a sway has half its size. A loop has no fade, so only whole cycles
    // meet at the seam.
    const float swing = loops ? 1.0f : Smooth(engine::Clamp01(std::min(time, Seconds() - time) / kSwayFadeSeconds));
    for (const Sway& sway : sways)
        posture =
            Added(posture, sway.size, swing * std::sin(2.0f * kPi * (sway.cycles * time / Seconds() + sway.phase)));

    const Vec3 travel = Travel(time);
    for (Posture::Leg& leg : posture.legs) {
        leg.foot.y = std::max(leg.foot.y, 0.0f);
        // A planted foot slides back in the figure's space as the body moves on. The stride
        // returns that distance during the foot's own span.
        leg.foot -= travel;
    }
    for (const Stride& stride : strides) {
        const Vec3 hop = kUp * (stride.hop * std::sin(kPi * Through(stride.air, time)));
        posture.hips += hop;
        for (const Side side : {kLeft, kRight}) {
            const float t = Through(stride.feet[side], time);
            posture.legs[side].foot += stride.by * Smooth(t) + kUp * (stride.lift * std::sin(kPi * t)) + hop;
        }
    }
    return posture;
}

Vec3 Motion::Travel(float time) const {
    Vec3 travel(0.0f);
    for (const Stride& stride : strides)
        travel += stride.by * (stride.body.y > 0.0f ? Smooth(Through(stride.body, time)) : time / Seconds());
    return travel;
}

Posture Motion::Keyed(float time) const {
    // Leaving the first and last key out of the search keeps both neighbours valid; a time past
    // the end falls in the last span.
    const auto next = std::upper_bound(keys.begin() + 1, keys.end() - 1, time,
                                       [](float at, const Key& key) { return at < key.time; });
    const auto index = static_cast<std::size_t>(next - keys.begin()) - 1;
    const Key& last = keys[index];
    const float span = next->time - last.time;
    const float t = engine::Clamp01((time - last.time) / span);

    const Numbers from = ToNumbers(last.posture);
    const Numbers to = ToNumbers(next->posture);
    const Numbers leaving = Slopes(index);
    const Numbers arriving = Slopes(index + 1);
    Numbers numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const float change = to[i] - from[i];
        // Slopes are per second, and the span makes them per unit of t. For a change of 10, a
        // strike arrives at a slope of 17.
        numbers[i] = engine::SplineValue(
            from[i], next->arrival == Arrival::Jolt ? change * kJoltSpeed : leaving[i] * span, to[i],
            next->arrival == Arrival::Strike ? change * kStrikeSpeed : arriving[i] * span, t);
    }

    Posture posture = ToPosture(numbers);
    for (const Side side : {kLeft, kRight})
        posture.legs[side].foot.y += StepHeight(last.posture.legs[side], next->posture.legs[side]) * std::sin(kPi * t);
    return posture;
}

Numbers Motion::Slopes(std::size_t key) const {
    const std::size_t lines = keys.size() - 1;
    if (!loops && (key == 0 || key == lines)) return {};
    Numbers slopes = Line((key + lines - 1) % lines);
    std::ranges::transform(slopes, Line(key % lines), slopes.begin(), engine::SplineSlope);
    return slopes;
}

Numbers Motion::Line(std::size_t fromKey) const {
    const Key& from = keys[fromKey];
    const Key& to = keys[fromKey + 1];
    return ToNumbers(Added({}, Added(to.posture, from.posture, -1.0f), 1.0f / (to.time - from.time)));
}

}  // namespace bake
