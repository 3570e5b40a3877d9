#pragma once

#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/core/game_mode.h"

namespace devtools {

struct StagedBout {
    game::GameMode mode = game::GameMode::QuickFight;
    std::string player1 = "King";
    std::string player2 = "Dorvan Karst";
    /// The venue; empty for the default.
    std::string map;
    /// Makes player 1 the career fighter, at this stage.
    std::optional<int> careerStage;
};

/// Stores what the screens before a bout would, for a player who has seen the first-time panels, and asks for the
/// fight scene.
void LaunchBout(engine::World& world, const StagedBout& bout);

}  // namespace devtools
