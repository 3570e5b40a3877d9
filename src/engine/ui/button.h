#pragma once

#include "engine/core/actions.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    /// When a finger that came down on it lifts from it.
    Actions tap;
    /// When a finger comes down, and when it lets go wherever it is.
    Actions press;
    Actions release;
    /// The sound resource played on a tap; "" for none.
    std::string sound = "Sounds/UI/Tap";
    /// The scale that it sinks to while held.
    float sink = 0.94f;

    /// Does what a tap does, whether or not the button can be reached.
    virtual void Click();

    void Apply(Look& look) const override;

protected:
    void OnPress(const Pointer&) override;
    void OnRelease(bool tapped) override;

private:
    double changedAt = -1.0;
};

/// A button that switches between on and off.
class Toggle : public Button {
public:
    bool isOn = false;
    /// Shown while it is on, and while it is off.
    Handle<Object> onMark;
    Handle<Object> offMark;
    ValueActions changed;

    /// Does not call `changed`.
    void SetOn(bool on);
    void Click() override;

    void OnEnable() override { SetOn(isOn); }
    void OnFieldsChanged() override { SetOn(isOn); }
};

/// Makes the toggles among its children exclusive, and shows the page of the one that is on.
class Tabs : public Component {
public:
    List<Handle<Object>> pages;
    int selected = 0;
    ValueActions changed;

    /// Does not call `changed`.
    void Select(int index);

    void OnWake() override;

private:
    List<Handle<Toggle>> toggles;
};

}  // namespace engine
