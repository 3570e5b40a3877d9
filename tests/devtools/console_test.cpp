#include <gmock/gmock.h>

#include "engine/core/declare.h"
#include "engine/core/error.h"
#include "engine/core/probe.h"
#include "engine/ui/repeater.h"
#include "support/test_game.h"

namespace {

/// A list that shows one row more each time it is asked, as a list scrolled elsewhere shows other rows: its panel is
/// new on every visit.
class GrowingList : public engine::Component {
public:
    engine::Handle<engine::Repeater> list;

    void Grow() const { list->Resize(list->Count() + 1); }
};

RC_COMPONENT(GrowingList) {
    RC_FIELDS(list);
    RC_OPERATIONS(Grow);
}

/// Moves on to another scene by itself, as a bout that cannot be left ends, after `seconds` of scaled time.
class MovesOnBySelf : public engine::Component {
public:
    float seconds = 0.0f;

private:
    void OnFrame() override {
        if (seconds > 0.0f && (seconds -= Time().Delta()) <= 0.0f) GetWorld().LoadScene("Gallery");
    }
};

RC_COMPONENT(MovesOnBySelf) {
    RC_FIELDS(seconds);
}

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

/// The way-out search on the loaded screen, once it has settled: the control it found, or its failure's text.
void ExpectWayOut(TestGame& game, const std::string& outcome) {
    game.Wait(0.5f);
    try {
        EXPECT_EQ(game.Do("expect way out"), outcome);
    } catch (const engine::StepError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(outcome));
    }
}

TEST(Console, FollowsTheWayOffAScreenThroughItsPanels) {
    // A screen whose one button opens a panel, and what the panel's button does.
    const std::pair<const char*, const char*> cases[] = {
        {"[LoadLevel.LoadLevelFunc: Gallery]", "Canvas/Open, Canvas/Panel/Onward"},
        {"[]", "no way out of Test: after Canvas/Open, Escape and 1 controls change nothing"},
        {"[hide: Panel]", "no way out of Test: Escape and 1 controls lead only to 1 panels and back"},
    };
    for (const auto& [onward, outcome] : cases) {
        SCOPED_TRACE(onward);
        TestGame game;
        game.LoadText(fmt::format(R"(
- use: shell/scene_loader
- name: Canvas
  Canvas:
  children:
    - {{use: ui/primary_button, name: Open, caption: OPEN, tap: [show: Panel]}}
    - name: Panel
      active: false
      Panel: "#000000"
      children: [{{use: ui/primary_button, name: Onward, caption: ONWARD, tap: {}}}]
)",
                                  onward));
        ExpectWayOut(game, outcome);
    }
}

TEST(Console, APanelThatOpensAnewEachTimeLeavesTheScreensOtherControlsTried) {
    // The screen's way on sorts after the button that opens the panel, and each row of the panel closes it.
    const std::pair<const char*, const char*> cases[] = {
        {"[LoadLevel.LoadLevelFunc: Gallery]", "Canvas/Onward"},
        {"[]", "no way out of Test: 400 tries found none"},
    };
    for (const auto& [onward, outcome] : cases) {
        SCOPED_TRACE(onward);
        TestGame game;
        game.LoadText(fmt::format(R"(
- use: shell/scene_loader
- name: Canvas
  Canvas:
  children:
    - {{use: ui/primary_button, name: Browse, caption: BROWSE, size: [200, 80], anchor: top-left,
       tap: [show: Panel, Panel/Rows:GrowingList.Grow]}}
    - {{use: ui/primary_button, name: Onward, caption: ONWARD, size: [200, 80], anchor: top-right, tap: {}}}
    - name: Panel
      active: false
      Panel: "#000000"
      children:
        - name: Rows
          size: [400, 600]
          Column: 4
          Repeater: {{pattern: Row, picked: [hide: Panel]}}
          GrowingList: {{list: Rows}}
          children: [{{name: Row, active: false, size: [300, 64], Panel: "#202020"}}]
)",
                                  onward));
        ExpectWayOut(game, outcome);
    }
}

TEST(Console, AScreenThatCannotBeLeftButEndsByItselfHasAWayOut) {
    TestGame game;
    game.LoadText(R"(
- name: Canvas
  Canvas:
  MovesOnBySelf: {seconds: 90}
  children: [{use: ui/primary_button, name: Jab, caption: JAB, tap: []}]
)");
    game.Wait(0.5f);
    EXPECT_EQ(game.Do("expect way out"), "standing still");
}

TEST(Console, TheMonkeysLastTouchEndsInsideItsOwnCommand) {
    TestGame game;
    game.LoadText(R"(
- name: Canvas
  Canvas:
  children: [{name: Pad, Panel: "#000000", Button: {sound: ""}, Probe: , tap: [Probe.Note: tap]}]
)");
    auto& diary = game.Service<engine::Diary>();
    // Most of these lengths end in the middle of a gesture, whose finger must not come up in the next command: it
    // would tap whatever the monkey last pressed, such as a panel's button that the next command never saw.
    for (const char* seconds : {"0.3", "0.35", "0.4", "0.45", "0.5", "0.55", "0.6", "0.65", "0.7", "0.75"}) {
        game.Do(fmt::format("monkey {}\ncall Probe.Note over\nwait 0.5", seconds));
        EXPECT_THAT(diary.Take(), testing::EndsWith("Pad.over")) << "after monkey " << seconds;
    }
}

}  // namespace
