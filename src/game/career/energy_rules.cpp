/*
 * Picks a colour by energy from a table of five.
 */
#include "game/career/energy_rules.h"

#include <algorithm>
#include <array>

namespace game {

using engine::Color;

Color EnergyColor(int energy) {
    constexpr std::array kColors{Color::Bytes(0, 0, 0), Color::Bytes(255, 0, 0), Color::Bytes(255, 154, 18),
                                 Color::Bytes(255, 235, 4), Color::Bytes(143, 255, 18)};
    // Values outside the table take its nearest end: 5 gets the colour of 4, and -1 that of 0.
    return kColors[std::clamp<int>(energy, 0, kColors.size() - 1)];
}

}  // namespace game
