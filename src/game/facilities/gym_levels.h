#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

/// The levels of the two places where a career fighter trains, which Blueprints raise one step at a time.
namespace game {

enum class TrainingPlace { Gym, Backyard };

/// The tag of the place in the levels' file.
std::string_view NameOf(TrainingPlace place);
std::optional<TrainingPlace> TrainingPlaceNamed(std::string_view name);

/// The highest level: the gym's 6, the backyard's 5.
int TopLevel(TrainingPlace place);

/// The share more points that the screen promises at a level, from 1 to 10; none outside.
std::optional<int> PromisedBoost(TrainingPlace place, int level);

/// The stored levels, and the first visit's 1 for each.
class TrainingLevels {
public:
    explicit TrainingLevels(engine::Storage& stores) : stores(&stores) {}

    /// Writes level 1 for both places when the file is missing.
    void Open() const;
    /// As stored; a level above the top reads as the top.
    int Level(TrainingPlace place) const;
    void Set(TrainingPlace place, int level) const;

private:
    engine::Storage* stores;
};

}  // namespace game
