#pragma once

#include "game/timing/timed_slot.h"

namespace game {

/// A career fighter's heal timer, by save name. Once it runs out the injury heals for free.
inline constexpr TimedSlotKeys kHealTimerKeys{
    .status = {"_MedicalHealStatus{}"},
    .statusNames = {"", "Unlocking", "Ready"},
    .remaining = {"_MedicalHealRemaining{}"},
    .savedAt = {"_MedicalHealStarted{}"},
};

}  // namespace game
