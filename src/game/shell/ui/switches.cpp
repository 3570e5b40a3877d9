/*
 * Holds the loop that both components use to switch a list of objects, and their declarations.
 */
#include "game/shell/ui/switches.h"

#include "engine/core/declare.h"

namespace game {

void SetAllActive(const List<Handle<Object>>& objects, bool on) {
    // Empty handles are skipped, so a list may have gaps.
    for (const Handle<Object>& object : objects)
        if (object) object->SetActive(on);
}

RC_COMPONENT(ShowGameObject) {
    RC_FIELDS(ShowGameObjectGO, HideGameObjectsGO);
    RC_OPERATIONS(Show);
}

RC_COMPONENT(GameObjectSwitcher) {
    RC_FIELDS(panelA, switchBool);
    RC_OPERATIONS(SwitchFunction);
}

}  // namespace game
