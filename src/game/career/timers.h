#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/clock.h"

/// What the career's countdowns share.
namespace game {

/// A length of time as designers write it and labels show it.
struct UnlockTimer {
    int hours = 0;
    int minutes = 0;

    /// In whole minutes.
    static constexpr UnlockTimer Of(int seconds) { return {.hours = seconds / 3600, .minutes = seconds % 3600 / 60}; }
    constexpr int Seconds() const { return (hours * 60 + minutes) * 60; }
};

/// Whole seconds since an encoded date: negative when the clock has been set back, and 0 for a text that is no date.
inline int SecondsSince(std::string_view stamp, engine::Date now) {
    // Thirty years either way, which leaves room to add a countdown without overflow.
    constexpr double kLongest = 1e9;
    const auto then = engine::DecodeDate(stamp);
    return then ? static_cast<int>(std::clamp(engine::SecondsBetween(*then, now), -kLongest, kLongest)) : 0;
}

}  // namespace game
