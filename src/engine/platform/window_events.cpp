/*
 * Empties SDL's event queue and turns each event into calls on the world, its input or the window.
 * Keys are translated by their scancode, and mouse and touch positions both become pixels counted
 * from the bottom left, with the mouse acting as one more finger. Once the queue is empty, the
 * screen's size is copied from the window and SDL's text input is switched to match what the
 * game's input wants.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Keys go by their place on the keyboard, so that the controls lie the same under every layout.
constexpr std::pair<SDL_Scancode, Key> kSingleKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// A stretch of neighbouring scancodes that maps to equally many neighbouring keys. The values of
// Key must follow the same order without gaps, or the keys after the first come out wrong.
struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

// Zero is not in the digit runs, because SDL places its scancode after the nine; it is listed
// among the single keys instead.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Keypad1},
};

// Within a run the key is found by its distance from the start: SDL_SCANCODE_C lies 2 after
// SDL_SCANCODE_A and gives the key 2 after Key::A. A scancode in neither table gives Key::None,
// which is not passed on as a key press.
Key KeyAt(SDL_Scancode place) {
    for (const auto& [first, last, firstKey] : kKeyRuns)
        if (place >= first && place <= last) return static_cast<Key>(static_cast<int>(firstKey) + place - first);
    for (const auto& [code, key] : kSingleKeys)
        if (code == place) return key;
    return Key::None;
}

// Lives for one delivery, holding references to the window and world that it serves.
class Courier {
public:
    Courier(Window& window, World& world) : window(window), world(world), input(world.Service<Input>()) {}

    void Deliver(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return world.RequestQuit();
            case SDL_APP_WILLENTERBACKGROUND: return world.SetPaused(true);
            case SDL_APP_DIDENTERFOREGROUND: return world.SetPaused(false);
            case SDL_WINDOWEVENT: return DeliverState(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return DeliverKey(event.key);
            case SDL_TEXTINPUT: return input.Type(event.text.text);
            case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
            case SDL_MOUSEMOTION: return input.FingerMove(Input::kMouseFinger, MouseAt(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return DeliverButton(event.button);
            case SDL_FINGERDOWN: return input.FingerDown(FingerOf(event.tfinger), FingerAt(event.tfinger));
            case SDL_FINGERMOTION: return input.FingerMove(FingerOf(event.tfinger), FingerAt(event.tfinger));
            case SDL_FINGERUP: return input.FingerUp(FingerOf(event.tfinger), FingerAt(event.tfinger));
            default: return;
        }
    }

private:
    // SDL measures down from the top and the input up from the bottom, hence the flip. In a window
    // of 1920 by 1080 pixels, a share of (0.25, 0.25) becomes (480, 810).
    Vec2 ToPixels(Vec2 share) const { return Vec2(share.x, 1.0f - share.y) * Vec2(window.PixelSize()); }
    // Mouse events come in points, so they are divided by the size in points first. That keeps
    // them right on screens with several pixels to a point.
    Vec2 MouseAt(int x, int y) const { return ToPixels(Vec2(x, y) / Vec2(window.PointSize())); }
    Vec2 FingerAt(const SDL_TouchFingerEvent& event) const { return ToPixels({event.x, event.y}); }
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the result fits an int and is
    // never negative.
    static int FingerOf(const SDL_TouchFingerEvent& event) { return static_cast<int>(event.fingerId & INT32_MAX); }

    void DeliverButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 at = MouseAt(event.x, event.y);
        event.state == SDL_PRESSED ? input.FingerDown(Input::kMouseFinger, at)
                                   : input.FingerUp(Input::kMouseFinger, at);
    }

    void DeliverKey(const SDL_KeyboardEvent& event) {
        const Key key = KeyAt(event.keysym.scancode);
        const bool down = event.state == SDL_PRESSED;
        // Backspace produces no text event in SDL, so it is typed here as a character. This comes
        // before the check for repeats, so that holding the key goes on deleting.
        if (down && key == Key::Backspace) input.Type("\b");
        // From here on only real presses and releases count, so holding F11 toggles fullscreen
        // once.
        if (event.repeat) return;
        if (down && event.keysym.scancode == SDL_SCANCODE_F11) window.ToggleFullscreen();
        if (key != Key::None) down ? input.KeyDown(key) : input.KeyUp(key);
    }

    void DeliverState(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return world.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return world.SetPaused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetFocused(true);
            // Whatever is held is let go before the world learns that focus is lost.
            case SDL_WINDOWEVENT_FOCUS_LOST: input.ReleaseAll(); return world.SetFocused(false);
            default: return;
        }
    }

    Window& window;
    World& world;
    Input& input;
};

}  // namespace

void DeliverWindowEvents(Window& window, World& world) {
    Courier courier(window, world);
    for (SDL_Event event; SDL_PollEvent(&event);) courier.Deliver(event);

    Screen& screen = world.Service<Screen>();
    // The size is read on every call, whether or not an event told of a change, so the first call
    // already sets it.
    screen.width = window.PixelSize().x;
    screen.height = window.PixelSize().y;
    Input& input = world.Service<Input>();
    input.SetScreenSize(screen.Size());
    // SDL is called only when the two disagree, not on every frame.
    if (input.IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE))
        input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine
