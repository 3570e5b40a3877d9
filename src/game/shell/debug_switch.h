#pragma once

namespace game {

/// A world's one switch for the debug console. Cheat keys work only while it is on.
struct DebugSwitch {
    bool on = false;
};

}  // namespace game
