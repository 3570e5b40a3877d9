#pragma once

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace game {

/// Writes the fighter that the challenge selection shows into a save file, with its attributes as they stand.
class SaveFighter : public GameComponent {
public:
    // TODO: ChallengeSelection::CreatePlayer1 hands over the fighter that it shows
    Asset<FighterStats> selection;

    /// Under the name of player 1.
    void SaveCurrentFighter();
    /// As the fighter hired for the event.
    void SaveCurrentFighterHIRED();
};

}  // namespace game
