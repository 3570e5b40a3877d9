#pragma once

#include <optional>

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

/// Components that each put one fighter on show when their scene starts.
namespace game {

class FighterCard;
class FighterStand;

/// The career fighter on a menu card: its model before the card's camera, its names, flag and strength.
class SpawnFighterForRenderTexture : public GameComponent {
public:
    Handle<FighterStand> playerPos;
    Handle<FighterCard> card;
    /// Set from the wake step on; empty while there is no career fighter.
    std::optional<FighterStats> playerStats;

    void SpawnPlayer(const std::string& fighterName);
    /// Shows the career fighter as the save now holds him, as after a download that brought him.
    void ShowCareerFighter();

private:
    void OnWake() override;
};

/// Gives the suited models of a ceremony the faces and builds of the career fighter and of the trophy giver.
class BoxerSuitScript : public GameComponent {
public:
    List<Handle<Object>> PlayersGOList;
    Asset<FighterStats> trophyGiverFS;
    List<Handle<Object>> trophyGiverGOList;
    /// Empty when the career fighter has no save file.
    std::optional<FighterStats> PlayerFS;

private:
    void OnStart() override;
};

}  // namespace game
