#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/render/frame_plan.h"

namespace engine {

class Camera;
class Window;
class World;

/// Where a world's pictures go. A service. With no window open it draws off screen, and it starts no graphics driver
/// until something is drawn. Whatever draws throws, in words for the player, when there is no display or driver.
class Display {
public:
    explicit Display(World& world);
    ~Display();

    /// Opens a window of the screen's size. Call it before anything is drawn.
    void OpenWindow(const std::string& title, bool fullscreen);
    /// One frame in the window: hands over its events, steps the world by the real time passed, and shows the result.
    void RunFrame();

    /// Draws the world as it stands, and returns when the picture is complete.
    FrameStats DrawFrame();
    /// While on, the frames that `DrawFrame` draws report how long each stage took, and take longer.
    void TimeStages(bool on);
    ImageData Screenshot();
    /// What `camera` sees, at any size, with the transparency of its background. It need not be enabled.
    ImageData Capture(Camera& camera, int width, int height);

private:
    using SteadyClock = std::chrono::steady_clock;

    GraphicsDevice& Device();
    /// Waits until the next frame is due, and returns the seconds since the last began.
    float AwaitFrame();

    World& world;
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    bool timingStages = false;
    SteadyClock::time_point frameStart = SteadyClock::now();
};

}  // namespace engine
