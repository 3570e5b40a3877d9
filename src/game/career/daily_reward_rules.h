#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

// The daily ladder's calendar: it runs on the device's local date and time, which its save file holds as text.
namespace game {

using LocalTime = std::chrono::local_seconds;

/// The local wall-clock time of a moment, in the device's time zone.
LocalTime LocalTimeOf(engine::Date moment);

/// "12/29/2026 4:55 AM": month, day, year, hour of twelve, minutes and AM or PM, in English whatever the language.
std::string WriteClaimDate(LocalTime time);
/// Reads a claim date written in any of the forms that saves hold, as the local time it names. A text that no form
/// reads is the first moment of year 1, so that the ladder starts over.
LocalTime ReadClaimDate(std::string_view text);

/// Whole calendar days from the date of `from` to the date of `to`.
int DaysBetween(LocalTime from, LocalTime to);

/// The Gold that a step of the ladder pays, by its index; nothing from the fifth step on, which opens a box.
int DailyGold(int step);

/// What a check of the ladder does.
enum class DailyCheck {
    /// Two calendar days or more since the last claim: the ladder starts over.
    Reset,
    /// The day after the last claim, with steps left: the next one opens.
    Unlock,
    /// Claimed today already, or the ladder is done.
    Nothing,
};
DailyCheck CheckDaily(LocalTime today, LocalTime lastClaim, int claimed, int steps);

}  // namespace game
