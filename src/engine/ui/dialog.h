#pragma once

#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace engine {

/// Lets the buttons inside a window close it without knowing its name.
class Dialog : public Component {
public:
    Actions closed;

    void Open() { Owner().Show(); }
    void Close() {
        Owner().Hide();
        closed();
    }
};

}  // namespace engine
