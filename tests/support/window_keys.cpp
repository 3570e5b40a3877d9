/*
 * Turns a key's name into an SDL event, queues it and has the window's delivery pass it to the
 * world within the same call.
 */
#include "support/window_keys.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "engine/render/screen.h"

namespace testing_support {

using namespace engine;

WindowKeys::WindowKeys(World& world)
    : world(world),
      window(std::make_unique<Window>(
          WindowOptions{.size = glm::ivec2(world.Service<Screen>().Size()), .offscreen = true})) {}

// Defined here because the header only declares Window, and unique_ptr needs the complete type to
// delete it.
WindowKeys::~WindowKeys() = default;

void WindowKeys::Down(std::string_view key) {
    Deliver(key, true);
}

void WindowKeys::Up(std::string_view key) {
    Deliver(key, false);
}

void WindowKeys::Deliver(std::string_view key, bool down) {
    // SDL takes a C string, and a string_view need not end in a null.
    const std::string name(key);
    const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
    if (place == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument("no key is named " + name);
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The scancode is the key's place on the keyboard, and the sym is what the current layout has
    // there.
    event.key.keysym.scancode = place;
    event.key.keysym.sym = SDL_GetKeyFromScancode(place);
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(std::string("the key was not taken: ") + SDL_GetError());
    DeliverWindowEvents(*window, world);
}

}  // namespace testing_support
