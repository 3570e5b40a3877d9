#pragma once

#include "game/core/game_component.h"

namespace game {

class SelectionScene;
struct FighterStats;

/// One slot of a grid of fighters. Its button calls the operation of the screen that it is on.
class InventoryItem : public GameComponent {
public:
    /// The fighter's or the item's name.
    std::string itemName;
    /// "FIGHTER", or the category of the item.
    std::string type;
    Asset<FighterStats> fighterStats;
    Handle<SelectionScene> SS;

    void SelectFighterCharacterScene();
    void SelectFighterCharacterScene_Player2();
    /// Hides the lock and the price badges.
    void RemoveLock();
    // The slots of the stores' item grids call their screens by position instead: InventorySystem::Pick for the
    // customization grids, Gloves_Store::ChangeVisualStore for the gear store and Store_Fighter::PickSlot for the
    // fighter store.
};

}  // namespace game
