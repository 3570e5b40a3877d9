#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/frame_plan.h"

namespace engine {

class Camera;
class Window;

/// Where a world's pictures go. A service. With no window open it draws off screen, and it starts no graphics driver
/// until something is drawn. Whatever draws throws, in words for the player, when there is no display or driver.
/// Once the first frame of a new scene is shown, the heap that the scenes before it freed is given back to the system.
class Display : public System {
public:
    explicit Display(World& world);
    ~Display() override;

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

    void OnSceneUnload() override { sceneChanged = true; }

private:
    using SteadyClock = std::chrono::steady_clock;

    GraphicsDevice& Device();
    /// After the first frame of a new scene, by which time the card's copies of what only the last scene drew are gone
    /// too, and a frame that loaded a scene is long already.
    void SettleAfterSceneChange();
    /// Waits until the next frame is due, and returns the seconds since the last began.
    float AwaitFrame();

    World& world;
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    bool timingStages = false;
    bool sceneChanged = false;
    SteadyClock::time_point frameStart = SteadyClock::now();
};

}  // namespace engine
