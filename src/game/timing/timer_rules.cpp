/*
 * Holds the arithmetic of countdowns, falling prices and refills as plain functions: all they work
 * from is passed in, including the current date. Time away can be negative when the clock was set
 * back, and each rule decides what that does.
 */
#include "game/timing/timer_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

int SecondsSince(std::string_view stamp, engine::Date now) {
    // Thirty years either way, which leaves room to add a countdown without overflow.
    constexpr double kLongest = 1e9;
    const auto then = engine::DecodeDate(stamp);
    return then ? static_cast<int>(std::clamp(engine::SecondsBetween(*then, now), -kLongest, kLongest)) : 0;
}

int RemainingAfter(int savedSeconds, int secondsAway) {
    return std::max(savedSeconds - secondsAway, 0);
}

// A cost of 60 over 120 seconds falls by 0.5 a second, so ten seconds take 60 to 55. Zero or
// negative seconds count as one.
float LoweredPrice(float price, int cost, int fullSeconds, int seconds) {
    constexpr float kLowestPrice = 1.0f;
    const float perSecond = static_cast<float>(cost) / static_cast<float>(std::max(fullSeconds, 1));
    return std::max(price - perSecond * static_cast<float>(std::max(seconds, 1)), kLowestPrice);
}

RegenState CatchUpRegen(RegenState left, int64_t secondsAway, int period, int most) {
    const int64_t countdown = left.countdown - secondsAway;
    if (countdown > 0)
        return {left.count, static_cast<int>(std::min<int64_t>(countdown, std::numeric_limits<int>::max()))};

    const int64_t away = std::max<int64_t>(secondsAway, 0);
    // Rounds up to whole periods. With a period of 600, 2 held, 100 seconds left and 700 away, two
    // periods were started: the count is 4 if the most allows, and 600 - 100 = 500 seconds remain.
    // The minimum of one pays a countdown saved at zero even with no time away.
    const int64_t started = std::max<int64_t>((away + period - 1) / period, 1);
    const int count = static_cast<int>(std::min<int64_t>(left.count + started, most));
    return {count, count == most ? period : period - static_cast<int>(away % period)};
}

RegenState TickRegen(RegenState state, int period, int most, int arrivesBelow) {
    if (state.count >= most) return {state.count, period};
    // With arrivesBelow at 60, a countdown of 60 drops to 59, and the next tick adds one.
    if (state.countdown >= arrivesBelow) return {state.count, state.countdown - 1};
    return {state.count + 1, period};
}

std::string ClockText(int seconds, ClockFace face) {
    const auto [hours, minutes, rest] = TimerLength::Of(std::max(seconds, 0));
    switch (face) {
        case ClockFace::HoursMinutes: return fmt::format("{:02}:{:02}", hours, minutes);
        case ClockFace::HoursMinutesSeconds: return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
        case ClockFace::Minutes: break;
    }
    return fmt::format("{:02}", minutes);
}

}  // namespace game
