/*
 * Queues fingers, keys, text and wheel turns as they are fed, and makes them one frame's state in
 * BeginFrame. Each Apply takes one event and returns false when the frame has no room to show it
 * beside an earlier change. Drain then holds it back, with the later events of that finger or key,
 * for the next BeginFrame. Queries about fingers and keys read only the settled state, so their
 * answers hold for the whole frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 22> kKeyNames{{
    {"keypadplus", Key::KeypadPlus},
    {"keypadminus", Key::KeypadMinus},
    {"keypadenter", Key::KeypadEnter},
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"escape", Key::Escape},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"tab", Key::Tab},
    {"backquote", Key::Backquote},
    {"capslock", Key::CapsLock},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
    {"leftcontrol", Key::LeftControl},
    {"rightcontrol", Key::RightControl},
    {"leftalt", Key::LeftAlt},
    {"rightalt", Key::RightAlt},
}};

// Needs the enumerators of a run to stay in sequence: 'c' - 'a' is 2, and two steps from A is C.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

bool CountsWhileTyping(Key key) {
    return key == Key::Enter || key == Key::Escape || key == Key::Up || key == Key::Down || key == Key::Backquote;
}

/// Applies events in order. Once one of a finger or key has to wait for the next frame, its later ones wait too.
template <class Event, class Id, class Apply>
void Drain(std::vector<Event>& events, Id Event::*id, Apply apply) {
    std::vector<Event> waiting;
    for (const Event& event : events) {
        // For down, up, down in one frame, the up has to wait. Without this test the second down
        // would meet a key still held, be dropped as a repeat, and leave the key up in the end.
        const bool queued = std::ranges::find(waiting, event.*id, id) != waiting.end();
        if (queued || !apply(event)) waiting.push_back(event);
    }
    events = std::move(waiting);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char may hold for bytes above 127.
    for (unsigned char c : name) lower += static_cast<char>(std::tolower(c));
    if (lower.empty()) return std::nullopt;

    const char last = lower.back();
    // "Keypad7" splits into the stem "keypad" and the last character '7'; a lone "7" leaves the
    // stem empty.
    const std::string_view stem = std::string_view(lower).substr(0, lower.size() - 1);
    if (stem.empty() && last >= 'a' && last <= 'z') return KeyAfter(Key::A, last - 'a');
    if (last >= '0' && last <= '9') {
        if (stem.empty() || stem == "digit") return KeyAfter(Key::Digit0, last - '0');
        if (stem == "keypad") return KeyAfter(Key::Keypad0, last - '0');
    }
    for (auto [known, key] : kKeyNames)
        if (known == lower) return key;
    return std::nullopt;
}

const Touch* Input::FindTouch(int finger) const {
    auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

void Input::FingerDown(int finger, Vec2 position) {
    pendingFingers.push_back({finger, TouchPhase::Began, position});
}

void Input::FingerMove(int finger, Vec2 position) {
    pendingFingers.push_back({finger, TouchPhase::Moved, position});
}

void Input::FingerUp(int finger, Vec2 position) {
    pendingFingers.push_back({finger, TouchPhase::Ended, position});
}

void Input::KeyDown(Key key) {
    // Only presses are filtered. A key held when typing starts can still be let go, because KeyUp
    // queues its release regardless.
    if (key != Key::None && (!typing || CountsWhileTyping(key))) pendingKeys.push_back({key, true});
}

void Input::KeyUp(Key key) {
    pendingKeys.push_back({key, false});
}

void Input::Tap(int finger, Vec2 position) {
    FingerDown(finger, position);
    FingerUp(finger, position);
}

void Input::Press(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Input::Type(std::string_view text) {
    pendingText += text;
}

void Input::TurnWheel(float notches) {
    pendingWheel += notches;
}

void Input::ReleaseAll() {
    // Unseen events are dropped first, so none can put a finger or key back down after its
    // release. The releases are queued too and take effect at the next BeginFrame.
    pendingFingers.clear();
    pendingKeys.clear();
    for (const Touch& touch : touches) pendingFingers.push_back({touch.finger, TouchPhase::Canceled, touch.position});
    for (Key key : held) pendingKeys.push_back({key, false});
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        // Apply holds back events for a touch that still reads Began, so the phase has to be reset
        // before the queue is drained.
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0.0f);
    }
    pressed.clear();
    released.clear();
    Drain(pendingFingers, &FingerEvent::finger, [this](const FingerEvent& event) { return Apply(event); });
    Drain(pendingKeys, &KeyEvent::key, [this](const KeyEvent& event) { return Apply(event); });
    typed = std::exchange(pendingText, {});
    wheel = std::exchange(pendingWheel, 0.0f);
}

bool Input::Apply(const FingerEvent& event) {
    if (event.finger == kMouseFinger) mouse = event.position;
    auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began)
            touches.push_back({.finger = event.finger, .position = event.position, .start = event.position});
        // A move or lift of a finger that is not down counts as handled, or it would wait in the
        // queue forever.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    // Several moves in a frame add up: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled)
        touch->phase = event.phase;
    else if (touch->delta != Vec2(0.0f))
        touch->phase = TouchPhase::Moved;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    // A repeated down of a held key ends here, so it does not count as pressed again.
    if (event.down == held.contains(event.key)) return true;
    if (pressed.contains(event.key) || released.contains(event.key)) return false;
    if (event.down) {
        held.insert(event.key);
        pressed.insert(event.key);
    } else {
        held.erase(event.key);
        released.insert(event.key);
    }
    return true;
}

}  // namespace engine
