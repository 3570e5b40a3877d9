#pragma once

namespace game {

/// Asks the debug console for its bug-report sheet. Told by the bug-report button; the console listens.
struct BugReportAsked {
    /// Whether the sheet starts with a picture of the screen attached.
    bool screenshot = true;
};

}  // namespace game
