/*
 * Drives the widgets of the Gallery scene with fingers, keys and script commands, and checks what
 * each control makes of them. The fixture's helpers feed one finger event and then step the game
 * once, so each event is seen in a frame of its own. The Input test runs without a game and calls
 * BeginFrame itself, to see how events that arrive together are spread over frames.
 */
#include "engine/core/error.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/test_game.h"

namespace {

using namespace engine;

class Controls : public testing::Test {
protected:
    Controls() {
        game.Load("Gallery");
        game.Wait(0.5f);
    }

    /// Feeds one step of a finger, `offset` pixels from the middle of a widget as it lay when the finger came down.
    void Down(int finger, const std::string& widget) {
        // The place is remembered once, at the touch, so later offsets count from there even if
        // the widget scrolls away under the finger.
        input.FingerDown(finger, origins[finger] = ScreenBoxOf(game.Find(widget)).Center());
        game.Step();
    }
    void Move(int finger, Vec2 offset) {
        // Offsets are measured from the start, not from the last move: 20, 40, 60 moves the finger
        // by 20 each time.
        input.FingerMove(finger, origins[finger] + offset);
        game.Step();
    }
    void Up(int finger, Vec2 offset = Vec2(0.0f)) {
        input.FingerUp(finger, origins[finger] + offset);
        game.Step();
    }
    bool Asking() { return game.Find("Question").Active(); }

    TestGame game;
    // Taken from the game, so it must be declared after it: members are initialised in the order
    // of their declaration.
    Input& input = game.Service<Input>();
    std::map<int, Vec2> origins;
};

TEST(Input, ATapBetweenTwoFramesShowsBothItsEnds) {
    Input input;
    input.FingerDown(1, {5, 5});
    input.FingerUp(1, {9, 5});
    input.KeyDown(Key::W);
    input.KeyUp(Key::W);
    // All four events came before this frame. The press shows now and the release waits for the
    // next frame, so a quick tap is not lost; the finger's move from 5 to 9 then shows as a delta
    // of 4.
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.WasPressed(Key::W));
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].delta, Vec2(4, 0));
    EXPECT_TRUE(input.WasReleased(Key::W));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(Controls, OnlyAWholeTapOnALiveButtonCounts) {
    Down(1, "Fight");
    Up(1, {0, 200});
    Down(1, "Locked");
    Up(1);
    Down(1, "Fight");
    // The finger is still down on the button here, and a release of this kind must not count as a
    // tap.
    input.ReleaseAll();
    game.Step();
    // One check covers the three attempts, since any of them would have left the question open.
    // The whole tap that follows shows that the button does work.
    EXPECT_FALSE(Asking());
    Down(1, "Fight");
    Up(1);
    EXPECT_TRUE(Asking());
}

TEST_F(Controls, ADialogTakesTapsAndEscapeEvenWhilePaused) {
    game.World().Time().SetScale(0.0f);
    game.Do("key escape");
    EXPECT_TRUE(Asking());
    // The open dialog covers the button, so the tap step fails instead of reaching what lies
    // beneath.
    EXPECT_THROW(game.Do("tap CARDS"), StepError);
    game.Do("key escape");
    EXPECT_FALSE(Asking());
}

TEST_F(Controls, ADragScrollsAndFlingsInsteadOfTapping) {
    game.Do("tap CARDS");
    Down(1, "Card5");
    for (float y : {20.0f, 40.0f, 60.0f}) Move(1, {0, y});
    Up(1, {0, 80});
    // Read just after the finger lifts, so the further 0.2 of travel expected below can come only
    // from the fling.
    const float released = game.Get<ScrollView>("Cards").NormalizedPosition().y;
    game.Wait(3.0f);
    EXPECT_FALSE(game.Find("Card5/Selected").Active());
    EXPECT_LT(released, 1.0f);
    EXPECT_LT(game.Get<ScrollView>("Cards").NormalizedPosition().y, released - 0.2f);
    EXPECT_THROW(game.Do("tap Card1"), StepError);
}

TEST_F(Controls, OneFingerSteersWhileAnotherTaps) {
    game.Do("tap CARDS");
    const Joystick& stick = game.Get<Joystick>();
    Down(1, "Joystick/Base");
    // Far beyond the stick's reach, so the deflection must stop at 1 while the direction stays
    // level.
    Move(1, {300, 0});
    Down(2, "Card2");
    Up(2);
    EXPECT_TRUE(game.Find("Card2/Selected").Active());
    EXPECT_NEAR(stick.Direction().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(stick.Deflection(), 1.0f);
    // Finger 1 is still down; hiding the stick must let go of it, or it would go on steering
    // unseen.
    game.Find("Joystick").Hide();
    game.Step();
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Deflection(), 0.0f);
}

TEST_F(Controls, FieldsTakeTheirValuesFromThePlayer) {
    Down(1, "Slider");
    // The finger ends far past the slider's end, and the value must stop at 1.
    Up(1, {900, 0});
    EXPECT_EQ(game.Get<Slider>().value, 1.0f);
    game.Do("tap Dropdown\nwait 0.5\ntap Southpaw");
    EXPECT_EQ(game.Get<Dropdown>().Chosen(), "Southpaw");
    // The field keeps the first eight letters, "Ђорђе th", and backspace takes the h. Letters are
    // counted, not bytes: each Cyrillic one takes two bytes in UTF-8, so a limit of eight bytes
    // would cut the name itself.
    game.Do("tap InputField\ntype \"Ђорђе the Great\"\nkey backspace\nkey escape");
    EXPECT_EQ(game.Get<InputField>().text, "Ђорђе t");
    EXPECT_FALSE(Asking()) << "Escape only left the field";
}

}  // namespace
