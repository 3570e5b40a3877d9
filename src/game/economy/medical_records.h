#pragma once

#include <string_view>

#include "game/timing/timed_slot.h"

namespace game {

/// A career fighter's heal timer, by save name. Once it runs out the injury heals for free.
inline constexpr TimedSlotKeys kHealTimerKeys{
    .status = {"_MedicalHealStatus{}"},
    .statusNames = {"", "Unlocking", "Ready"},
    .remaining = {"_MedicalHealRemaining{}"},
    .savedAt = {"_MedicalHealStarted{}"},
};

/// The period of each of the medical centre's four buildings, by slot number 1 to 4.
inline constexpr TimedSlotKeys kMedicalBuildingKeys{
    .status = {"_MedicalCenter{}Status"},
    .statusNames = {"", "Unlocking", "Ready"},
    .remaining = {"_MedicalCenter{}Remaining"},
    .savedAt = {"_MedicalCenter{}ClaimStarted"},
};

/// What a building's tag in its centre's file says.
inline constexpr std::string_view kBuildingBuilt = "Built";
inline constexpr std::string_view kBuildingUnlocked = "Unlocked";

}  // namespace game
