#pragma once

#include "engine/ui/button.h"

namespace engine {

class Text;

/// A button that opens a list of options and shows the chosen one.
class Dropdown : public Button {
public:
    List<std::string> options;
    int value = 0;
    /// With the index that the player chose.
    ValueActions changed;
    Handle<Text> label;
    /// Shown while the list is open.
    Handle<Object> popup;
    /// A hidden toggle with a text inside, copied beside itself for each option.
    Handle<Object> item;

    /// The chosen option; "" when there is none.
    std::string Chosen() const { return options.HasIndex(value) ? options[value] : std::string(); }
    void Click() override;

    void OnLateFrame() override;

private:
    List<Handle<Object>> rows;
};

}  // namespace engine
