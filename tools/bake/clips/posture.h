#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace bake {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

enum Side { kLeft, kRight };

/// -1 on the left and 1 on the right.
constexpr float Outward(int side) {
    return side == kLeft ? -1.0f : 1.0f;
}

/// A body as an animator thinks of it. Lengths are metres in the figure's space (X right, Y up, Z forward, from the
/// point between the feet) and angles are degrees. Every member is a number that can be blended on its own.
struct Posture {
    struct Arm {
        /// The middle of the fist, seen from between the shoulders and turning with the chest.
        Vec3 hand{0.0f};
        /// The same point in the figure's space, which the fist keeps to as far as `pin` is 1.
        Vec3 grip{0.0f};
        float pin = 0.0f;
        /// 0 lets the elbow hang and 90 lifts it outward.
        float elbow = 0.0f;
        /// Turns the palm down.
        float fist = 0.0f;
        /// Bends the hand towards its palm.
        float wrist = 0.0f;
        float shrug = 0.0f;
    };

    struct Leg {
        /// The ball of the foot.
        Vec3 foot{0.0f};
        /// Turns the foot to the right.
        float toe = 0.0f;
        /// Lifts the heel; below 0, the toes.
        float heel = 0.0f;
        /// Opens the knee outward.
        float knee = 0.0f;
        /// At 1 the foot dangles from the shin, as when lying, and `foot` is the point under the ankle.
        float limp = 0.0f;
    };

    Vec3 hips{0.0f};
    /// Turns the pelvis to the right, about the body's own length.
    float turn = 0.0f;
    /// Tips the whole body forward and to the right.
    Vec2 tilt{0.0f};
    /// Turns the chest further than the pelvis.
    float twist = 0.0f;
    /// Bends the spine forward and to the right, whichever way the body is turned.
    Vec2 lean{0.0f};
    /// Rounds the back.
    float curl = 0.0f;
    /// Turns the face to the right, lowers it, and tips it to the right.
    Vec3 head{0.0f};
    /// At 0 `head` counts from the chest; at 1 from straight ahead, so that the eyes stay on the opponent.
    float gaze = 0.0f;
    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs;
};

using Numbers = std::array<float, sizeof(Posture) / sizeof(float)>;

Numbers ToNumbers(const Posture& posture);
Posture ToPosture(const Numbers& numbers);
/// `base` plus `share` times `change`.
Posture Added(const Posture& base, const Posture& change, float share);
/// A `share` above 1 exaggerates.
Posture Mixed(const Posture& from, const Posture& to, float share);
/// Left and right exchanged.
Posture Mirrored(const Posture& posture);

/// The numbers that content calls `name`, such as "hips" or "elbowL"; none for an unknown name.
std::span<float> Channel(Posture& posture, std::string_view name);

}  // namespace bake
