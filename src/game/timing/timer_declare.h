#pragma once

#include "engine/core/declare.h"
#include "game/timing/timer_rules.h"

/// How content writes the timers' own types. Include it from .cpp files only.
namespace game {

RC_ENUM(ClockFace, HoursMinutes, HoursMinutesSeconds, Minutes);

RC_RECORD(TimerLength) {
    RC_FIELDS(hours, minutes, seconds);
}

}  // namespace game
