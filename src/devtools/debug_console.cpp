/*
 * Lays a text console over the running game and passes entered lines to the command runner.
 * Advance drives it all: it first lets a running command continue, then handles the keys. Answers
 * and errors both end up in Print, which keeps a short backlog. The console and the bug-report
 * sheet are each created on first use and then reused.
 */
#include "devtools/debug_console.h"

#include <fmt/ranges.h>

#include "devtools/bug_report.h"
#include "engine/core/error.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/notices.h"
#include "game/services/bug_report.h"
#include "game/shell/debug_switch.h"

namespace devtools {

using namespace engine;

// Both callbacks hold this, so the object must stay at its address while they can be called.
DebugConsole::DebugConsole(World& world)
    : world(world), console(world, [this](std::string_view line) { Print(line); }) {
    game::Notices<game::BugReportAsked>::Of(world).Listen(
        [this](const game::BugReportAsked& asked) { OpenBugReport(asked.screenshot); });
}

// The console steps aside first, so that the screenshot shows the game.
void DebugConsole::OpenBugReport(bool withScreenshot) {
    if (overlay) overlay->SetActive(false);
    if (!bugReport) {
        bugReport = world.Instantiate(world.Template("Debug/BugReport"));
        bugReport->Keep();
    }
    bugReport->Get<BugReportSheet>()->Open(withScreenshot);
}

void DebugConsole::Advance() {
    const Input& input = world.Service<Input>();
    try {
        // While a command runs no key is handled, not even the one that closes the console.
        if (console.Busy()) return;
        if (input.WasPressed(Key::Backquote)) return Toggle();
        if (!overlay || !overlay->Active()) return;
        if (input.WasPressed(Key::Up)) Recall(-1);
        if (input.WasPressed(Key::Down)) Recall(1);
        if (input.WasPressed(Key::Enter)) Submit();
    } catch (const StepError& error) {
        Print(error.what());
    }
}

void DebugConsole::Toggle() {
    if (!overlay) {
        overlay = world.Instantiate(world.Template("Debug/Console"));
        overlay->Keep();
    }
    overlay->SetActive(!overlay->ActiveSelf());
    // The cheat keys stay on for the rest of the run, since no key reaches the game while the console is open.
    world.Service<game::DebugSwitch>().on = true;
    InputField& field = *overlay->GetInChildren<InputField>();
    field.text.clear();
    if (overlay->Active()) field.Focus();
}

void DebugConsole::Submit() {
    InputField& field = *overlay->GetInChildren<InputField>();
    // Empties the field before the command runs, so a line that fails does not stay in it.
    const std::string line = std::exchange(field.text, {});
    field.Focus();
    if (line.empty()) return;
    // Stored before Start, which may throw, so a mistyped line can be recalled and corrected.
    history.push_back(line);
    recalled = history.Count();
    Print("> " + line);
    console.Start(line);
}

void DebugConsole::Recall(int step) {
    // The position one past the end stands for a blank line: with three entries, Up goes from 3 to
    // 2, the newest, and Down returns to 3 and clears the field.
    recalled = std::clamp(recalled + step, 0, history.Count());
    overlay->GetInChildren<InputField>()->text = history.HasIndex(recalled) ? history[recalled] : "";
}

void DebugConsole::Print(std::string_view line) {
    constexpr size_t kShownLines = 12;
    lines.emplace_back(line);
    if (lines.size() > kShownLines) lines.pop_front();
    // Lines printed before the overlay exists are kept and appear with the next one printed after
    // it.
    if (overlay) overlay->Find("Answers")->Get<Text>()->SetText(fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace devtools
