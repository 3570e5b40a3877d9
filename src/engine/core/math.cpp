/*
 * Implements the blends, roundings and rotations declared in the header, on top of glm. The blends
 * clamp their progress first, and directions pass through Normalized, which turns a vector too
 * short to have a direction into zero. LookRotation relies on that zero to detect its special
 * cases.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// Turns -90 into 270. A tiny negative such as -0.000001 becomes 0, because adding 360 to it would
// round to 360 itself, outside the promised range.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 4 gives -6 /
    // -10 = 0.6.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target once it is within reach, so callers can compare for equality.
    // From 0 to 10 by 3 gives 3, 6, 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3(0.0f);
}

int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits, where two ints cannot overflow, and only then clamped.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// Reads the angles off the turned axes. Pitch comes from the height of the forward axis, so
// looking 30 degrees up gives 330.
Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.0f)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` parallel to `forward` the cross product vanishes, so another axis that is not
    // parallel to z stands in. Looking straight up, this gives x = (1, 0, 0).
    if (x == Vec3(0.0f)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

}  // namespace engine
