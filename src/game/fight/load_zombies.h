#pragma once

#include "game/core/game_component.h"

namespace game {

struct FighterStats;

/// The monsters that the survival waves are drawn from.
class Load_Zombies : public GameComponent {
public:
    List<Asset<FighterStats>> allInfected;
    /// For every fifth wave.
    List<Asset<FighterStats>> allMutants;
};

}  // namespace game
