#pragma once

#include <optional>

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Text;
}

namespace game {

class FighterStand;

/// Casts the player's fighter in the scene: the career fighter in the career and the journey, and player 1 otherwise.
class CinematicScript : public GameComponent {
public:
    Handle<FighterStand> player;
    /// The name in the Hall of Fame's frame.
    Handle<Text> frameText;
    /// Keeps the template's look and attributes.
    bool rivals = false;
    /// Empty when the stored name is no fighter's.
    std::optional<FighterStats> currentFighter;

private:
    void OnStart() override;
};

}  // namespace game
