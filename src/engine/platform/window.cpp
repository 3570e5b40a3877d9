/*
 * Opens an SDL window with an OpenGL ES context, shown on the desktop or hidden for drawing off
 * screen. The video subsystem starts first, then the window, then the context, and they are
 * released in the opposite order. A failure on the way is reported from the constructor, so a
 * finished window has a context.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};

/// SDL falls back on drivers that show nothing, where the game would run unseen for ever.
bool FellBackOnNoDisplay() {
    // Call this only once video has started, as SDL has no driver name before that. A driver named
    // in the environment was asked for and does not count as a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// The attributes must be set before the window is created, because SDL chooses its pixel format
// from them.
SDL_Window* Open(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority makes this hint win over the environment variable of the same
        // name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With no event loop to hear of them, signals must keep their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Neither touches nor the mouse may pose as the other, or one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no usable display ({}).", SDL_GetError());
    if (offscreen || !FellBackOnNoDisplay()) return;
    // A constructor that throws never reaches its destructor, so the subsystem is shut down by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("There is no usable display: start the game from a graphical desktop.");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video(options.offscreen),
      window(Open(options), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that failed to open leaves the context null too, so this one check covers both.
    if (!context) Fail("The game needs OpenGL ES 3.0, which this display does not offer ({}).", SDL_GetError());
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window.get(), context.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::ToggleFullscreen() {
    // The desktop fullscreen flag includes this bit, so the test recognises that mode as well.
    const bool fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so that sizes can be divided by.
    return glm::max(size, 1);
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

}  // namespace engine
