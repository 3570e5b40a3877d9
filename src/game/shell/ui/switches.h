#pragma once

#include "game/core/game_component.h"

/// Components that show and hide objects, for code and animations to call. A button alone needs none of them: its
/// actions have `show`, `hide` and `toggle`.
namespace game {

void SetAllActive(const List<Handle<Object>>& objects, bool on);

class ShowGameObject : public GameComponent {
public:
    List<Handle<Object>> HideGameObjectsGO;
    List<Handle<Object>> ShowGameObjectGO;

    void Show() {
        SetAllActive(HideGameObjectsGO, false);
        SetAllActive(ShowGameObjectGO, true);
    }
};

class GameObjectSwitcher : public GameComponent {
public:
    List<Handle<Object>> panelA;
    bool switchBool = false;

    void SwitchFunction() { SetAllActive(panelA, switchBool = !switchBool); }
};

}  // namespace game
