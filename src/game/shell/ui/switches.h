#pragma once

#include "game/game_component.h"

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

class OpenCloseButton : public GameComponent {
public:
    List<Handle<Object>> panels;
    bool open = false;

    void OpenClose() { SetAllActive(panels, open = !open); }
};

class EnableGO : public GameComponent {
public:
    Handle<Object> panel;

    void ShowGO() { panel->Show(); }
    void ShowGO_BATTLEPASS() { ShowGO(); }
    void HideGO() { panel->Hide(); }
};

class EnableOnStart : public GameComponent {
public:
    Handle<Object> objectToEnable;

private:
    void OnStart() override { objectToEnable->Show(); }
};

class DisableGameObject : public GameComponent {
public:
    Handle<Object> disabledGO;
    Handle<Object> enabledGO;

    void DisableSpecificGOFunc() { disabledGO->Hide(); }
    void EnableSpecificGOFunc() { enabledGO->Show(); }
    void DisableGOFunc() { Owner().Hide(); }
};

class DestroyGameObject : public GameComponent {
public:
    /// Only hides it, so that it can be shown again.
    void DestroyThisObject() { Owner().Hide(); }
};

}  // namespace game
