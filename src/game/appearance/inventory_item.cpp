/*
 * Passes a slot's itemName to the selection scene as the first or the second player's choice, and
 * can clear the slot's lock and price badges.
 */
#include "game/appearance/inventory_item.h"

#include "engine/core/declare.h"
#include "game/versus/selection_scene.h"

namespace game {

void InventoryItem::SelectFighterCharacterScene() {
    SS->SelectFighterSpecific(itemName);
}

void InventoryItem::SelectFighterCharacterScene_Player2() {
    SS->SelectFighterSpecificP2(itemName);
}

void InventoryItem::RemoveLock() {
    // A badge that the slot lacks is skipped.
    for (const char* name : {"Lock", "Gold", "Cash"})
        if (const Handle<Object> badge = Owner().Find(name)) badge->Hide();
}

RC_COMPONENT(InventoryItem) {
    RC_FIELDS(itemName, type);
    RC_OPTIONAL(SS);
    RC_OPERATIONS(SelectFighterCharacterScene, SelectFighterCharacterScene_Player2, RemoveLock);
}

}  // namespace game
