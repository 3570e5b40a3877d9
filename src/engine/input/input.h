#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPlus, KeypadMinus, KeypadEnter,
    Up, Down, Left, Right,
    Space, Enter, Escape, Backspace, Delete, Tab, CapsLock, Backquote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

/// Finds a key by its enumerator's name in any letter case; digits go by "0" to "9".
std::optional<Key> KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    /// Movement since the previous frame.
    Vec2 delta{0.0f};
    /// Where the finger came down.
    Vec2 start{0.0f};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Fingers, keys and typed text, as they stand for the current frame. The window and the console feed it at any time;
/// what they feed shows from the next frame on. A finger or key that goes down and up between two frames is
/// stretched over two, so that no beginning or end is ever missed.
class Input : public System {
public:
    Input() = default;
    explicit Input(World& world) : screenSize(world.Config().screenSize) {}

    /// The mouse's left button is this finger.
    static constexpr int kMouseFinger = -1;

    /// The fingers on the screen, oldest first, with those that left it this frame.
    std::span<const Touch> Touches() const { return touches; }
    const Touch* FindTouch(int finger) const;

    bool IsHeld(Key key) const { return held.contains(key); }
    bool WasPressed(Key key) const { return pressed.contains(key); }
    const std::set<Key>& PressedKeys() const { return pressed; }
    bool WasReleased(Key key) const { return released.contains(key); }
    /// UTF-8 typed this frame. Each stroke of Backspace, repeats included, is a '\b'.
    const std::string& TypedText() const { return typed; }
    /// Notches that the wheel turned this frame, positive away from the player.
    float Wheel() const { return wheel; }
    Vec2 MousePosition() const { return mouse; }

    /// In pixels.
    Vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 size) { screenSize = size; }

    /// While a text field has the keyboard, only Enter, Escape, Up, Down and Backquote count as keys, and the window
    /// should offer an on-screen keyboard where there is one.
    bool IsTyping() const { return typing; }
    void SetTyping(bool on) { typing = on; }

    void FingerDown(int finger, Vec2 position);
    /// A move of the mouse finger while it is up only moves the mouse position.
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger, Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    /// A finger that comes down and lifts at one place between two frames: the frame sees both.
    void Tap(int finger, Vec2 position);
    /// A key that goes down and up between two frames: the frame sees it pressed.
    void Press(Key key);
    void Type(std::string_view text);
    void TurnWheel(float notches);
    /// Cancels every finger and lets go of every key, as when the window loses the focus.
    void ReleaseAll();

    /// Makes what was fed since the last call the state of the new frame.
    void BeginFrame() override;

private:
    struct FingerEvent {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };

    bool Apply(const FingerEvent& event);
    bool Apply(const KeyEvent& event);

    std::vector<Touch> touches;
    std::set<Key> held, pressed, released;
    std::string typed;
    float wheel = 0.0f;
    Vec2 mouse{0.0f};
    Vec2 screenSize{1280.0f, 720.0f};
    bool typing = false;

    std::vector<FingerEvent> pendingFingers;
    std::vector<KeyEvent> pendingKeys;
    std::string pendingText;
    float pendingWheel = 0.0f;
};

}  // namespace engine
