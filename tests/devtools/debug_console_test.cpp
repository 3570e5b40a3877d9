#include "devtools/debug_console.h"

#include "engine/input/input.h"
#include "support/test_game.h"

namespace {

using engine::Key;

TEST(DebugConsole, RunsWhatIsTypedAndSurvivesMistakesAndLoads) {
    TestGame game;
    game.Load("Gallery");
    engine::Input& input = game.Service<engine::Input>();
    const auto enter = [&](const char* text, Key key) {
        input.Type(text);
        input.Press(key);
        for (int frame = 0; frame < 4; ++frame) {
            game.Step();
            game.Service<devtools::DebugConsole>().Advance();
        }
    };
    enter("`", Key::Backquote);
    enter("nonsense", Key::Enter);
    enter("load Missions", Key::Enter);
    enter("set plain Typed 5", Key::Enter);
    game.Do("expect scene Missions\nexpect plain Typed 5\nexpect text \"> nonsense\"");
    enter("`", Key::Backquote);
    EXPECT_FALSE(input.IsTyping());
}

}  // namespace
