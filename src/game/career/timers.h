#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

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

/// A running countdown as a clock that moves every second: "4:59", or "1:59:59" from an hour up. Hours and minutes
/// alone ("00:05") read as minutes and seconds, and stand still for a minute at a time.
inline std::string CountdownClock(int seconds) {
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds % 60);
    return fmt::format("{}:{:02}", minutes, seconds % 60);
}

/// Whole seconds since an encoded date: negative when the clock has been set back, and 0 for a text that is no date.
inline int SecondsSince(std::string_view stamp, engine::Date now) {
    // Thirty years either way, which leaves room to add a countdown without overflow.
    constexpr double kLongest = 1e9;
    const auto then = engine::DecodeDate(stamp);
    return then ? static_cast<int>(std::clamp(engine::SecondsBetween(*then, now), -kLongest, kLongest)) : 0;
}

}  // namespace game
