#include "game/shell/ui/buttons.h"

#include "engine/core/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace game {

void ButtonHoldManager::OnStart() {
    button = Owner().Get<Button>();
    button->press.Add([this] {
        holdTime = 0.0f;
        flagSwitchCoroutine = Run(SwitchFlagsRapid(switchSpeed));
    });
    button->release.Add([this] { flagSwitchCoroutine.Cancel(); });
}

void ButtonHoldManager::OnFrame() {
    if (!isPC && button->IsHeld()) holdTime += Time().Delta();
}

Routine ButtonHoldManager::SwitchFlagsRapid(float waitTime) {
    co_await Seconds(waitTime);
    while ((holdTime += Time().Delta()) < holdDelay) co_await NextFrame();
    while (button->IsHeld()) {
        button->Click();
        co_await Seconds(switchSpeed);
    }
}

void SelectedButtonsHighlight::Highlight(const Tabs& tabs, int index) {
    for (int i = 0; i < tabs.Count(); ++i) tabs[i]->color = i == index ? highlightedColor : unselectedColor;
}

void SelectedButtonsHighlight::OpenPanel(std::string category) {
    using Path = std::vector<std::pair<const Tabs*, int>>;
    const std::map<std::string_view, Path> paths{
        {"COLOR", {{&mainCategories, 0}}},
        {"HEAD", {{&mainCategories, 1}, {&headCategories, 0}}},
        {"HEAD-HAIR", {{&mainCategories, 1}, {&headCategories, 1}}},
        {"HEAD-BEARD", {{&mainCategories, 1}, {&headCategories, 2}}},
        {"BODY", {{&mainCategories, 2}, {&bodyCategories, 0}}},
        {"BODY-SKINS", {{&mainCategories, 2}, {&bodyCategories, 1}}},
        {"BODY-DEFINITION", {{&mainCategories, 2}, {&bodyCategories, 2}}},
        {"EQ-GLOVES", {{&eqCategories, 0}}},
        {"EQ-SHORTS", {{&eqCategories, 1}}},
    };
    const auto path = paths.find(category);
    if (path == paths.end()) return;
    for (auto [tabs, index] : path->second) Highlight(*tabs, index);
    for (auto [tabs, index] : path->second) (*tabs)[index]->Owner().Get<Button>()->Click();
}

void GridSizeSet::ResetGrid() {
    gridMembers.clear();
    Owner().GetOrAdd<Rect>().size = {0.0f, 0.0f};
}

void GridSizeSet::SetGridSize() {
    constexpr float kCellWidth = 190.0f;
    for (Object* child : Owner().Children()) {
        if (!child->Active()) continue;
        gridMembers.push_back(child);
        Owner().GetOrAdd<Rect>().size.x += kCellWidth;
    }
}

RC_COMPONENT(ButtonHoldManager) {
    RC_FIELDS(isPC, holdDelay, switchSpeed);
}

RC_COMPONENT(SelectedButtonsHighlight) {
    declare.AwaitsItsScreen();
    RC_FIELDS(mainCategories, headCategories, bodyCategories, eqCategories, highlightedColor, unselectedColor);
    RC_OPERATIONS(HighlightButton_MAIN, HighlightButton_HEAD, HighlightButton_BODY, HighlightButton_EQ, OpenPanel);
}

RC_COMPONENT(GridSizeSet) {
    declare.AwaitsItsScreen();
    RC_OPERATIONS(ResetGrid, SetGridSize);
}

}  // namespace game
