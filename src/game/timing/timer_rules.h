#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

/// The rules that every timed feature shares. A countdown ticks once a second while its screen is open and is saved
/// with the date; the next visit takes off the time spent away by the wall clock.
namespace game {

/// A length of time as designers write it.
struct TimerLength {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static constexpr TimerLength Of(int seconds) {
        return {.hours = seconds / 3600, .minutes = seconds % 3600 / 60, .seconds = seconds % 60};
    }
    constexpr int Seconds() const { return (hours * 60 + minutes) * 60 + seconds; }
};

/// Whole seconds since an encoded date: negative when the clock has been set back, and 0 for a text that is no date.
int SecondsSince(std::string_view stamp, engine::Date now);

/// The seconds left of a countdown that had `savedSeconds` left when it was saved `secondsAway` ago. A clock that was
/// set back (a negative `secondsAway`) lengthens it.
int RemainingAfter(int savedSeconds, int secondsAway);

/// One second of a running countdown. It finishes on the tick that finds nothing left, a second after it shows zero.
struct CountdownTick {
    int remaining = 0;
    bool finished = false;

    bool operator==(const CountdownTick&) const = default;
};
constexpr CountdownTick TickCountdown(int remaining) {
    return remaining > 0 ? CountdownTick{remaining - 1, false} : CountdownTick{remaining, true};
}

/// A price once `seconds` more of a wait have passed. The full `cost` falls evenly over the whole wait of
/// `fullSeconds`, and the price never falls below one nor rises, however the clock has moved.
float LoweredPrice(float price, int cost, int fullSeconds, int seconds);

/// Something that refills one at a time, once a period, up to a most.
struct RegenState {
    int count = 0;
    /// Seconds until the next one.
    int countdown = 0;

    bool operator==(const RegenState&) const = default;
};

/// After `secondsAway`, negative when the clock was set back. Once the countdown has run out, every period that was
/// *started* while away pays: the catch-up is generous on purpose.
RegenState CatchUpRegen(RegenState left, int64_t secondsAway, int period, int most);

/// One second later. The next one arrives on the tick that finds fewer than `arrivesBelow` seconds left, so that a
/// label of whole minutes gets it as it turns to zero. At the most the countdown stands at a full period.
RegenState TickRegen(RegenState state, int period, int most, int arrivesBelow);

/// How a running countdown reads.
enum class ClockFace {
    /// "02:05": hours and minutes.
    HoursMinutes,
    /// "02:05:09".
    HoursMinutesSeconds,
    /// "05": the minutes within the hour, for a countdown that is never an hour long.
    Minutes,
};

/// The digits of a countdown; nothing left reads as zeros.
std::string ClockText(int seconds, ClockFace face);

}  // namespace game
