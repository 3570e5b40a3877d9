#pragma once

#include "engine/core/actions.h"
#include "engine/ui/control.h"

namespace engine {

class Text;

/// One line that the player types. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class InputField : public Control {
public:
    std::string text;
    /// In characters.
    int maxLength = 24;
    /// Shows dots in place of the characters.
    bool secret = false;
    Handle<Text> label;
    /// Shown while the field is empty, and while it has the keyboard.
    Handle<Object> placeholder;
    Handle<Object> focusMark;
    /// Each with the text: after every edit, on Enter, and when the field loses the keyboard.
    ValueActions changed;
    ValueActions submitted;
    ValueActions finished;

    void Focus();
    void Blur();

    void OnFrame() override;
    void OnDisable() override { Blur(); }

private:
    void OnRelease(bool tapped) override;
    void Edit(const std::string& typed);
    void Redraw();

    bool focused = false;
};

}  // namespace engine
