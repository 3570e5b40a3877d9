#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/storage.h"
#include "game/fighter/fighter_stats.h"
#include "game/leagues/league_rules.h"

namespace engine {
class Random;
class Resources;
}  // namespace engine

namespace game {

/// How a competition sizes the coming opponent up against the player.
struct OpponentScaling {
    /// The tag under which the cache names the opponent, and the opponent's number.
    std::string_view idTag;
    int id = 0;
    /// The player's attributes, raised by the permanent boost.
    const FighterStats* player = nullptr;
    /// What the opponent's strength is measured against: the player's own template.
    float base = 0.0f;
    /// The random factor on the scaled opponent; none leaves the opponent its own attributes.
    std::optional<FactorRange> weaker;
    std::optional<FactorRange> stronger;
    /// Writes the cache for a weaker opponent on every visit.
    bool rewritesWeaker = false;
};

/// The opponent as the bout will make them: the player's attributes scaled by the opponent's strength against `base`,
/// times a random factor that is kept in `cache` for as long as the opponent stays the same. The cache is left alone
/// while neither the opponent nor the player's strength has changed.
FighterStats ScaleOpponent(const engine::SaveFile& cache, const FighterStats& opponent, const OpponentScaling& scaling,
                           engine::Random& random);

}  // namespace game
