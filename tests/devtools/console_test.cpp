#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/probe.h"
#include "support/test_game.h"

namespace {

TEST(Console, ReadsAndWritesFieldsAndCallsOperations) {
    TestGame game;
    game.LoadText("[{name: A, Probe: 1}, {name: Second One, Probe: 2}]");
    EXPECT_EQ(game.Do(R"(field Probe.number   # the first
                         field "Second One:Probe.number" 7
                         field "Second One:Probe.number"
                         call Probe.Double 21
                         scene)"),
              "1\n7\n42\nTest");
}

TEST(Console, AFailureEndsTheScriptWithItsLine) {
    const std::pair<const char*, const char*> failures[] = {
        {"dance", "unknown command \"dance\""},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "expected a number"},
        {"touch sideways 1 0.5 0.5", "usage: touch down|move|up FINGER X Y"},
        {"load Nowhere", "there is no scene"},
        {R"(expect plain unset "2.5")", R"(unset is absent, not "2.5")"},
        {"until scene Nowhere 0.1", "no scene Nowhere after"},
        {"field Probe.nothing", "Probe has no field"},
        {"call Probe.TouchPartner", "an empty reference"},
        {"expect way out", "no way out of Test: Escape and 0 controls change nothing"},
        {"expect no debt", "below zero: Gold is -1"},
    };
    TestGame game;
    game.LoadText("[{name: A, Probe: }]");
    game.Do("set obscured Gold -1");
    for (const auto& [line, message] : failures) {
        const std::string script = std::string("wait 0.1\n") + line;
        EXPECT_THAT([&] { game.Do(script); },
                    testing::ThrowsMessage<engine::StepError>(testing::HasSubstr(std::string("script:2: ") + message)));
    }
}

TEST(Console, FindsTheWayOffAScreenAsAPlayerWould) {
    TestGame game;
    game.Load("Gallery");
    game.Wait(0.5f);
    // Escape asks whether to leave.
    EXPECT_EQ(game.Do("expect way out"), "Escape");
}

}  // namespace
