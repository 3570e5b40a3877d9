#pragma once

/// Smooth curves through keys that never overshoot them, so that a held value stays held.
namespace engine {

/// The slope at a key, from the slopes of the straight lines to the key before and the key after.
constexpr float SplineSlope(float before, float after) {
    return before * after <= 0.0f ? 0.0f : 2.0f * before * after / (before + after);
}

/// The value at `t`, from 0 to 1, between two keys. The slopes are per unit of `t`.
constexpr float SplineValue(float from, float fromSlope, float to, float toSlope, float t) {
    const float rest = 1.0f - t;
    return from + (to - from) * t * t * (3.0f - 2.0f * t) + t * rest * (fromSlope * rest - toSlope * t);
}

}  // namespace engine
