#pragma once

#include "engine/core/math.h"

namespace game {

inline constexpr int kMaxCareerEnergy = 5;

/// The colour of the cells, from black through red to green.
engine::Color EnergyColor(int energy);

}  // namespace game
