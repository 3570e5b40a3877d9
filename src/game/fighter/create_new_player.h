#pragma once

#include "game/core/game_component.h"

namespace game {

/// Prepares a new installation, in the wake step of the start-up scene: the wallet, the first bout's fighters and the
/// two fighters that every player has. Later starts change nothing that exists.
class CreateNewPlayer : public GameComponent {
public:
    /// Asks the backend whether a signed-in player has cloud data, and then uploads or downloads.
    bool uploadToDB = false;

    /// Each creates its fighter unless it has a save file.
    void CreateNewFighters();
    void CreateMultiplayerFighter();

private:
    void OnWake() override;
    void OnStart() override;
    void WriteFirstStartDefaults();
    Routine CheckDBForExistingData(float waitTime);
};

}  // namespace game
