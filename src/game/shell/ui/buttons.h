#pragma once

#include "game/core/game_component.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

/// Behaviour for buttons and rows of buttons.
namespace game {

/// Repeats the tap of its object's button for as long as the press that began on it lasts.
class ButtonHoldManager : public GameComponent {
public:
    /// Clear, the hold time passes twice as fast, as suits a finger.
    bool isPC = false;
    float holdDelay = 0.5f;
    /// Seconds between repeats.
    float switchSpeed = 0.1f;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine SwitchFlagsRapid(float waitTime);

    Handle<Button> button;
    float holdTime = 0.0f;
    RoutineHandle flagSwitchCoroutine;
};

/// The tabs of the customization screen.
class SelectedButtonsHighlight : public GameComponent {
public:
    using Tabs = List<Handle<Graphic>>;

    Tabs mainCategories, headCategories, bodyCategories, eqCategories;
    Color highlightedColor;
    Color unselectedColor;

    void HighlightButton_MAIN(int buttonID) { Highlight(mainCategories, buttonID); }
    void HighlightButton_HEAD(int buttonID) { Highlight(headCategories, buttonID); }
    void HighlightButton_BODY(int buttonID) { Highlight(bodyCategories, buttonID); }
    void HighlightButton_EQ(int buttonID) { Highlight(eqCategories, buttonID); }
    /// Lights and taps the tabs that lead to a category such as "HEAD-BEARD".
    void OpenPanel(std::string category);

private:
    void Highlight(const Tabs& tabs, int index);
};

/// Widens its rectangle by one cell for each shown child.
class GridSizeSet : public GameComponent {
public:
    List<Handle<Object>> gridMembers;

    void ResetGrid();
    /// Adds to what is there: call `ResetGrid` first.
    void SetGridSize();
};

}  // namespace game
