/*
 * Stores both places' levels in one save file, keyed by the place's tag, and gives the limits and
 * promises that go with a level. Reading clamps to the range from 1 to the place's top, while
 * writing stores the number as given.
 */
#include "game/facilities/gym_levels.h"

#include <algorithm>
#include <array>

#include "game/economy/facility_records.h"

namespace game {
namespace {

// Entry L - 1 belongs to level L, so gym level 6 promises 15. Both tables run on to level 10, past
// the tops of 6 and 5.
constexpr std::array<int, 10> kBackyardBoosts{15, 20, 25, 30, 35, 40, 40, 40, 40, 40};
constexpr std::array<int, 10> kGymBoosts{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

engine::SaveFile LevelsFile(engine::Storage& stores) {
    return stores.Saves().File(kTrainingLevelsFile);
}

}  // namespace

std::string_view NameOf(TrainingPlace place) {
    return place == TrainingPlace::Gym ? kTrainingLocationTags[0] : kTrainingLocationTags[1];
}

std::optional<TrainingPlace> TrainingPlaceNamed(std::string_view name) {
    if (name == NameOf(TrainingPlace::Gym)) return TrainingPlace::Gym;
    if (name == NameOf(TrainingPlace::Backyard)) return TrainingPlace::Backyard;
    return std::nullopt;
}

int TopLevel(TrainingPlace place) {
    return place == TrainingPlace::Gym ? 6 : 5;
}

std::optional<int> PromisedBoost(TrainingPlace place, int level) {
    const auto& boosts = place == TrainingPlace::Gym ? kGymBoosts : kBackyardBoosts;
    // Keeps the index within 0 to 9: levels 0 and 11 both give none.
    if (level < 1 || level > static_cast<int>(boosts.size())) return std::nullopt;
    return boosts[level - 1];
}

void TrainingLevels::Open() const {
    // An existing file is left alone, or each visit would put the levels back to 1.
    if (LevelsFile(*stores).Exists()) return;
    for (const TrainingPlace place : {TrainingPlace::Gym, TrainingPlace::Backyard}) Set(place, 1);
}

int TrainingLevels::Level(TrainingPlace place) const {
    // A missing entry reads as 1, a stored 0 as 1, and a stored 9 for the backyard as 5.
    return std::clamp(LevelsFile(*stores).Get(NameOf(place), 1), 1, TopLevel(place));
}

void TrainingLevels::Set(TrainingPlace place, int level) const {
    LevelsFile(*stores).Set(NameOf(place), level);
}

}  // namespace game
