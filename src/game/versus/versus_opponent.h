#pragma once

#include "game/core/game_mode.h"

namespace engine {
class Random;
}

/// How the versus screen sizes up the opponent of a competition or an online bout. Each changes the record in place.
namespace game {

struct FighterStats;

struct VersusPlayer {
    const FighterStats& record;
    /// With the permanent boost.
    float shownTotal;
};

/// As the mode's row sizes its drawn opponent up; a mode that sizes none up changes nothing. A ladder's strength is
/// drawn once for each stage, and stored.
void SizeUpOpponent(engine::Storage& stores, engine::Random& random, GameMode mode, VersusPlayer player,
                    FighterStats& opponent);

/// Gives the opponent the player's attributes times `base`, within limits, and stores them for the fight scene.
void SizeUpOnlineOpponent(engine::Storage& stores, float base, const FighterStats& player, FighterStats& opponent);

}  // namespace game
