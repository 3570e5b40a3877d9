#pragma once

#include <deque>

#include "devtools/console.h"

namespace devtools {

/// The console over the running game, which the backquote key opens and closes. A service.
class DebugConsole {
public:
    explicit DebugConsole(engine::World& world);

    /// Call it between frames: carries out what has been entered.
    void Advance();
    /// The bug-report sheet, over the game; the console closes.
    void OpenBugReport(bool withScreenshot);

private:
    void Toggle();
    void Submit();
    void Recall(int step);
    void Print(std::string_view line);

    engine::World& world;
    Console console;
    engine::Handle<engine::Object> overlay;
    engine::Handle<engine::Object> bugReport;
    std::deque<std::string> lines;
    engine::List<std::string> history;
    int recalled = 0;
};

}  // namespace devtools
