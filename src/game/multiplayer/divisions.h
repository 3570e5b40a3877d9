#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {
class Resources;
}

namespace game {

/// One rung of the online ladder.
struct Division {
    std::string divisionName;
    /// The steps that it takes to climb out of it.
    int stepsRequired = 1;
    /// Its badge: an icon of the icon font, drawn in its colour.
    std::string icon = "shield";
    engine::Color color;
};

/// The rows of content/multiplayer/divisions.yaml, from the lowest up.
engine::List<Division> LoadDivisions(engine::Resources& resources);

}  // namespace game
