#pragma once

#include <algorithm>
#include <vector>

#include "game/fighter/fighter_stats.h"

namespace game {

/// A fighter's place in the order by strength.
struct LeagueSorting {
    /// The order of addition matters: the sum is truncated.
    explicit LeagueSorting(const FighterStats& fighter)
        : totalstrength(
              static_cast<int>(fighter.Power + fighter.Speed + fighter.Health + fighter.Defense + fighter.Stamina)) {}

    auto operator<=>(const LeagueSorting&) const = default;

    int totalstrength;
};

/// From the weakest up. Fighters whose whole totals are equal keep their order.
inline std::vector<const FighterStats*> OrderByStrength(std::vector<const FighterStats*> fighters) {
    std::ranges::stable_sort(fighters, {}, [](const FighterStats* fighter) { return LeagueSorting(*fighter); });
    return fighters;
}

}  // namespace game
