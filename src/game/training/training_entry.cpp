#include "game/training/training_entry.h"

#include "engine/core/declare.h"
#include "game/career/career_records.h"
#include "game/core/game_mode.h"
#include "game/shell/load_level.h"
#include "game/training/training_records.h"

namespace game {

RC_COMPONENT(TrainingEntry) {
    RC_FIELDS(loader);
    RC_OPERATIONS(EnterTraining);
}

void TrainingEntry::EnterTraining(const std::string& location) {
    kTrainingLocation(Stores()).Set(location);
    // The fight set-up reads the mode as the scene loads, so it is written before.
    SetGameMode(Stores(), GameMode::Training);
    loader->LoadLevelFunc(kTrainingExplained(Stores()).Exists() ? kTrainingScene : kTrainingExplainerScene);
}

}  // namespace game
