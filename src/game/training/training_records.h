#pragma once

#include "engine/storage/storage.h"

namespace game {

/// Set once the player has heard, or skipped, each of the coach's explainers.
inline constexpr engine::ObscuredKey<int> kTrainingExplained{"_TUTORIAL_TRAINING"};
inline constexpr engine::ObscuredKey<int> kEventsExplained{"_TUTORIAL_EVENTS"};
inline constexpr engine::ObscuredKey<int> kEarningsExplained{"_TUTORIAL_EARNINGS"};

inline constexpr const char* kTrainingScene = "TrainingScene";
inline constexpr const char* kTrainingExplainerScene = "Coach Hints TRAINING";

}  // namespace game
