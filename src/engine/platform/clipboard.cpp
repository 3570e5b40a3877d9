/*
 * Keeps the last copied text in memory and, unless the world is headless, hands it to SDL too.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "engine/core/world.h"

namespace engine {

Clipboard::Clipboard(World& world) : headless(world.Config().headless) {}

bool Clipboard::Copy(std::string text) {
    copied = std::move(text);
    return headless || SDL_SetClipboardText(copied.c_str()) == 0;
}

}  // namespace engine
