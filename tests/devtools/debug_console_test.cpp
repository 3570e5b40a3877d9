/*
 * Drives the developer console through simulated keys, typing and taps in a whole test game, then
 * checks the scene, the text on screen and the files that come of it. Input is queued first, then
 * the game steps, then the test calls the console's Advance itself. The first test carries one
 * console through mistakes and a scene load; the second follows a report from the button to its
 * folder on disk and reads it back.
 */
#include "devtools/debug_console.h"

#include <fstream>

#include "devtools/bug_report.h"
#include "engine/assets/image_data.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace {

using engine::Key;

TEST(DebugConsole, RunsWhatIsTypedAndSurvivesMistakesAndLoads) {
    TestGame game;
    game.Load("Gallery");
    engine::Input& input = game.Service<engine::Input>();
    // Gives each entry four rounds of step and Advance, so that a command, even one that loads a
    // scene, has frames to take effect before the next is typed.
    const auto enter = [&](const char* text, Key key) {
        input.Type(text);
        input.Press(key);
        for (int frame = 0; frame < 4; ++frame) {
            game.Step();
            game.Service<devtools::DebugConsole>().Advance();
        }
    };
    // The backquote arrives both as text and as a key, as a keyboard delivers it.
    enter("`", Key::Backquote);
    enter("nonsense", Key::Enter);
    enter("load Missions", Key::Enter);
    enter("set plain Typed 5", Key::Enter);
    game.Do("expect scene Missions\nexpect plain Typed 5\nexpect text \"> nonsense\"");
    enter("`", Key::Backquote);
    // Closing the console must also give up text entry.
    EXPECT_FALSE(input.IsTyping());
}

// The console's BUG REPORT button opens the sheet with the screenshot on; SEND writes the report, with the screen of
// the moment the sheet opened (the console not in it) unless the switch was turned off, into its own profile folder.
TEST(DebugConsole, ABugReportGoesIntoTheProfileWithItsScreenshot) {
    for (const bool keepScreenshot : {true, false}) {
        SCOPED_TRACE(keepScreenshot);
        TestGame game;
        game.Load("Gallery");
        devtools::DebugConsole& console = game.Service<devtools::DebugConsole>();
        engine::Input& input = game.Service<engine::Input>();
        input.Press(Key::Backquote);
        game.Step();
        console.Advance();
        game.Do("wait 0.3\ntap BugReportButton\nwait 0.3\nexpect text \"BUG REPORT\"");
        // The button is the console's own, so finding it inactive shows that the console has made
        // way for the sheet.
        EXPECT_FALSE(game.Find("BugReportButton").Active());
        if (!keepScreenshot) game.Do("tap ScreenshotToggle");
        // The tap puts the typing into the description field.
        game.Do("tap Description");
        input.Type("The ring ropes flicker");
        game.Do("wait 0.1\ntap SendButton\nwait 0.1");

        const auto& sheet = *game.Find("SendButton").GetInParents<devtools::BugReportSheet>();
        const std::filesystem::path folder = sheet.LastReport();
        // An empty path means that no report was written, and the file checks below would have
        // nothing to read.
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(folder.parent_path(), game.World().Config().profileDir / "BugReports");
        std::ifstream file(folder / "report.txt");
        const std::string report{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(engine::Contains(report, "scene: Gallery")) << report;
        EXPECT_TRUE(engine::Contains(report, "The ring ropes flicker")) << report;
        const std::optional<engine::ImageData> picture = engine::ReadImage(folder / "screenshot.png");
        EXPECT_EQ(picture.has_value(), keepScreenshot);
        if (picture) {
            EXPECT_GT(picture->width, 100);
        }
        // The sheet has to name the folder it wrote, so that the report can be found.
        EXPECT_TRUE(engine::Contains(game.Get<engine::Text>("Saved").text, folder.filename().string()));
    }
}

}  // namespace
