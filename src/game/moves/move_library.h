#pragma once

#include <vector>

#include "game/moves/fighting_styles.h"

namespace engine {
class World;
}

namespace game {

/// The tables of content/moves/, read once for each world. Ask the functions of moves.h and fighting_styles.h instead.
struct MoveLibrary {
    explicit MoveLibrary(engine::World& world);

    std::vector<Moves> standUp;
    std::vector<Moves> ground;
    std::vector<Fighting_Styles> styles;
    Fighting_Styles streetMoves;
};

}  // namespace game
