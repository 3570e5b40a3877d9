#pragma once

#include <array>
#include <string_view>

namespace game {

/// The save files of the three centres. Each holds a text for each of its building slots.
inline constexpr std::string_view kBuffCenterFile = "BuffCenter.txt";
inline constexpr std::string_view kTrainingCenterFile = "TrainingCenter.txt";
inline constexpr std::string_view kMedicalCenterFile = "MedicalCenter.txt";
inline constexpr std::array<std::string_view, 5> kBuildingSlotTags{"Level 0", "Level 1", "Level 2", "Level 3",
                                                                   "Level 4"};

/// Holds the level of each training location.
inline constexpr std::string_view kTrainingLevelsFile = "TrainingLevels.txt";
inline constexpr std::array<std::string_view, 2> kTrainingLocationTags{"Gym", "Backyard"};

}  // namespace game
