#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Needs no display and shows nothing: it is only there to carry a context.
    bool offscreen = false;
};

/// A window with an OpenGL ES 3 context.
class Window {
public:
    /// Throws, in words for the player, when there is no display or no such context.
    explicit Window(const WindowOptions& options);

    void MakeCurrent();
    void Present();
    void ToggleFullscreen();

    glm::ivec2 PixelSize() const;
    /// In the units of the mouse, which are coarser than pixels on some screens.
    glm::ivec2 PointSize() const;
    bool IsMinimized() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
