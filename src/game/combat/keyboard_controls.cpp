/*
 * Polls the keyboard once a frame and turns it into the same input that fingers give. Arrow keys
 * are copied to the touch script as held state, the first four digits become gestures, and other
 * keys press on-screen buttons through one helper that respects whether a button is ready. The
 * cheats come last in the same pass and go past the touch script and the buttons, straight to the
 * fighters and the controller. The component adds no state of its own, so each frame stands alone.
 */
#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/touch_script.h"

namespace game {
namespace {

constexpr std::array<std::pair<Key, Gesture>, 4> kPunchKeys{{
    {Key::Digit1, Gesture::Tap},
    {Key::Digit2, Gesture::SwipeRight},
    {Key::Digit3, Gesture::SwipeUp},
    {Key::Digit4, Gesture::SwipeDown},
}};

// A key's place here is also its slot in both rows of ground buttons, so the order matters and
// neither row may be shorter than this list.
constexpr std::array kGroundKeys{Key::A, Key::S, Key::D};

// clang-format off
constexpr std::array<std::pair<Key, int>, 12> kAttackCheats{{
    {Key::Digit5, 5}, {Key::Digit6, 6}, {Key::Digit7, 7}, {Key::Digit8, 8},
    {Key::Z, kPushOff}, {Key::X, 112}, {Key::C, 113}, {Key::V, 150},
    {Key::B, 140}, {Key::N, 160}, {Key::M, 191}, {Key::L, 163},
}};
// clang-format on

}  // namespace

/// The desktop's way to the touch controls: each key does what a finger would, and no more.
class KeyboardControls : public CombatComponent {
private:
    void OnFrame() override;

    void Press(Key key, Button& button, std::string_view name) const;
    void RunCheats() const;
};

RC_COMPONENT(KeyboardControls) {
    RC_FIELDS(bout);
}

void KeyboardControls::OnFrame() {
    // Only a full stop of time silences the keys; at the 0.5 of a slow motion they still work.
    if (Time().Scale() == 0) return;
    const Input& input = Service<Input>();
    TouchScript& touch = *bout->touchscript;
    const bool shift = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
    // Written anew each frame, so letting go of a key clears its arrow. The order is left, right,
    // up, down.
    touch.arrows = {input.IsHeld(Key::Left), input.IsHeld(Key::Right), input.IsHeld(Key::Up), input.IsHeld(Key::Down)};
    // With Shift the arrows forward and back leap, once a press, as one full push of the stick does.
    if (shift) touch.arrows.left = touch.arrows.right = false;
    for (const auto& [key, forward] : {std::pair{Key::Right, true}, std::pair{Key::Left, false}})
        if (shift && input.WasPressed(key)) touch.LeapOnce(forward);
    for (const auto& [key, gesture] : kPunchKeys)
        if (input.WasPressed(key)) touch.Punches(gesture);

    const FightControls& controls = *bout->controls;
    Press(Key::Q, *controls.clinchButton.button, "Defensive Button");
    Press(Key::W, *controls.SuperPunchBtn1.button, "Super Btn 1");
    Press(Key::E, *controls.SuperPunchBtn2.button, "Super Btn 2");
    Press(Key::Tab, *controls.BlockButton, "Block Button");
    Press(Key::F, *controls.DodgeButton, "Dodge Button");
    Press(Key::LeftControl, *controls.MiniGameButton, "MiniGame Button");
    // The ground's three buttons, from left to right, whether on top or below.
    for (int slot = 0; slot < static_cast<int>(kGroundKeys.size()); ++slot) {
        Press(kGroundKeys[slot], *controls.SuperGroundBtns[slot].button, "Ground Btn");
        // Both rows hear the same key, and `Press` ignores it for a row whose button is hidden or
        // not interactable.
        Press(kGroundKeys[slot], *controls.SuperGroundBtns_Passiv[slot].button, "Ground Passiv Btn");
    }
    RunCheats();
}

void KeyboardControls::Press(Key key, Button& button, std::string_view name) const {
    if (!Service<Input>().WasPressed(key)) return;
    // `press` is called directly, so the conditions that would stop a finger have to be checked
    // here.
    const bool ready = button.Owner().Active() && button.interactable;
    LogDebug("{} {}", name, ready ? "Clicked!" : "Not Ready Yet!");
    if (ready) button.press();
}

void KeyboardControls::RunCheats() const {
    constexpr float kLastGasp = 10.0f;
    constexpr float kMeterJump = 30.0f;
    constexpr int kTopPunch = 202;
    constexpr int kBottomPunch = 201;
    Controller& controller = *bout->ControllerScript;
    if (!controller.Enabled()) return;

    for (const auto& [key, attack] : kAttackCheats)
        if (bout->CheatPressed(key)) bout->Human().SetAttack(attack);
    if (bout->CheatPressed(Key::Space)) {
        // Sets the life instead of taking some away, so a computer with less than 10 left gains by
        // it. The counter below grows by 30 at every press.
        bout->Computer().health.life = kLastGasp;
        bout->Computer().health.CriticalCounter += kMeterJump;
    }
    if (bout->CheatPressed(Key::Digit0)) {
        // The two animators are set in the same frame, so that the pair of ground animations
        // starts together.
        bout->Human().anim.SetInteger(rig::kGroundPunch, kTopPunch);
        bout->Computer().anim.SetInteger(rig::kGroundPunch, kBottomPunch);
    }
    if (bout->CheatPressed(Key::R)) controller.DefensiveClinchFunction();
    if (bout->CheatPressed(Key::T)) controller.ClinchFunction();
    if (bout->CheatPressed(Key::P)) bout->AI_CombatScript->RandomSuperKick();
}

}  // namespace game
