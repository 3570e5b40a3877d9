/*
 * Turns a bot's footwork, punches and button presses into raw input events, either as touches on
 * the fight's on-screen controls or as key strokes. Both kinds of hands pick their direction or
 * key from tables by the enumerator's number, so the enumerations and tables must change together.
 * Movement is a held state that is carried from one call to the next, while punches and presses
 * are complete within their call. Touch hands need the combat scene's controls to aim at; key
 * hands send keys without looking at them.
 */
#include "devtools/bot/hands.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "game/combat/fight_controls.h"
#include "game/combat/touch_script.h"

namespace devtools {
namespace {

using namespace engine;
using namespace game;

/// Clear of the numbers that scripts and the console give their fingers.
constexpr int kLeftThumb = 200;
constexpr int kRightThumb = 201;

// These tables are in the order of their enumerations.
constexpr std::array kStickWays{Vec2{0, 0}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}};
// Footwork::Left has index 3, so it is the Up key here and a +y push in kStickWays, not the Left
// arrow.
constexpr std::array kArrowKeys{Key::None, Key::Right, Key::Left, Key::Up, Key::Down};
constexpr std::array kStrokeWays{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}};
constexpr std::array kPunchKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
constexpr std::array kButtonKeys{Key::Tab, Key::F, Key::W, Key::E, Key::Q, Key::LeftControl, Key::A, Key::S, Key::D};

constexpr auto Lookup(const auto& table, auto enumerator) {
    return table[static_cast<std::size_t>(enumerator)];
}

Button& ButtonOf(const FightControls& controls, FightButton button) {
    // The ground buttons come last in the enumeration, so Ground2 (7) minus Ground1 (6) gives slot
    // 1, and the lookup below only sees 0 to 5.
    if (button >= FightButton::Ground1) {
        const auto slot = static_cast<std::size_t>(button) - static_cast<std::size_t>(FightButton::Ground1);
        Button& onTop = *controls.SuperGroundBtns[slot].button;
        return onTop.Owner().Active() ? onTop : *controls.SuperGroundBtns_Passiv[slot].button;
    }
    return *Lookup(std::array{controls.BlockButton, controls.DodgeButton, controls.SuperPunchBtn1.button,
                              controls.SuperPunchBtn2.button, controls.clinchButton.button, controls.MiniGameButton},
                   button);
}

class TouchHands : public Hands {
public:
    explicit TouchHands(World& world)
        : world(world), input(world.Service<Input>()), bout(world.Scene().GetInChildren<CombatScene>()) {}

    void Move(Footwork footwork, bool leap) override {
        constexpr float kLightPush = 0.5f;
        const Joystick& stick = *bout->touchscript->stick;
        // Also lifts the thumb when the stick has lost its hold. That call only releases; the next
        // one that asks for movement touches down afresh.
        if (down && (footwork == Footwork::Stand || !stick.IsHeld())) {
            input.FingerUp(kLeftThumb, rest.Center());
            down = false;
            return;
        }
        if (footwork == Footwork::Stand) return;
        if (!std::exchange(down, true)) {
            // Measured only at touch-down, so later moves of the same touch keep their centre and
            // reach.
            rest = ScreenBoxOf(stick.base->Owner());
            // Scales the knob's travel from layout units to pixels: a reach of 100 on a base 200
            // wide that covers 300 pixels becomes 150. A leap then pushes 150 pixels, a step 75.
            reach = stick.reach * rest.Size().x / SizeOf(stick.base->Owner()).x;
            input.FingerDown(kLeftThumb, rest.Center());
        }
        input.FingerMove(kLeftThumb, rest.Center() + Lookup(kStickWays, footwork) * reach * (leap ? 1.0f : kLightPush));
    }

    void Punch(Gesture gesture) override {
        constexpr Vec2 kStrokeStart{0.68f, 0.58f};
        constexpr float kStrokeLength = 0.14f;
        if (!bout->touchscript->touchEnabled) return Tap(*bout->controls->punchButton);
        const Vec2 start = input.ScreenSize() * kStrokeStart;
        input.FingerDown(kRightThumb, start);
        // The length follows the screen's height in both directions: at 1000 by 500 the stroke
        // starts at (680, 290) and runs 70 pixels. The first gesture has no direction, so it lifts
        // where it came down.
        input.FingerUp(kRightThumb, start + Lookup(kStrokeWays, gesture) * input.ScreenSize().y * kStrokeLength);
    }

    void Press(FightButton button) override { Tap(ButtonOf(*bout->controls, button)); }

private:
    void Tap(const Button& button) { TapAt(world, ScreenBoxOf(button.Owner()).Center()); }

    World& world;
    Input& input;
    Handle<CombatScene> bout;
    /// The stick's base and its knob's travel, in pixels.
    Box rest;
    float reach = 0;
    bool down = false;
};

class KeyHands : public Hands {
public:
    explicit KeyHands(World& world) : input(world.Service<Input>()) {}

    void Move(Footwork footwork, bool leap) override {
        const Key arrow = Lookup(kArrowKeys, footwork);
        // An unchanged request sends nothing, so the keys simply stay down.
        if (arrow == held && leap == shifted) return;
        // Everything held is released first and Shift goes down before the arrow, so adding a leap
        // to a held arrow gives a new arrow press with Shift already down.
        if (held != Key::None) input.KeyUp(held);
        if (shifted) input.KeyUp(Key::LeftShift);
        if (leap) input.KeyDown(Key::LeftShift);
        if (arrow != Key::None) input.KeyDown(arrow);
        held = arrow;
        shifted = leap;
    }

    void Punch(Gesture gesture) override { input.Press(Lookup(kPunchKeys, gesture)); }
    void Press(FightButton button) override { input.Press(Lookup(kButtonKeys, button)); }

private:
    Input& input;
    Key held = Key::None;
    bool shifted = false;
};

}  // namespace

std::unique_ptr<Hands> Thumbs(World& world) {
    return std::make_unique<TouchHands>(world);
}

std::unique_ptr<Hands> Keyboard(World& world) {
    return std::make_unique<KeyHands>(world);
}

bool IsReady(const FightControls& controls, FightButton button) {
    // Resolves the button just as Press does for touch hands, so the answer is about the very
    // control that would be tapped.
    const Button& control = ButtonOf(controls, button);
    return control.Owner().Active() && control.interactable;
}

void TapAt(World& world, Vec2 pixel) {
    world.Service<Input>().Tap(kRightThumb, pixel);
}

}  // namespace devtools
