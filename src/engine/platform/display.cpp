/*
 * Draws a world into a window, or into a small hidden one when none was opened, through a graphics
 * device tied to that window's context. In the window, a frame waits for its time, takes in
 * events, steps the world, draws, presents and then settles the heap. Pictures taken on request
 * skip the wait, the events and the step, and draw the world as it stands.
 */
#include "engine/platform/display.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/gles/gles_device.h"
#include "engine/platform/machine.h"
#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "engine/render/camera.h"
#include "engine/render/frame_planner.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// After a stall the game slows down rather than jumps.
constexpr float kLongestFrameSeconds = 0.1f;
/// Waking a little early leaves the last word to the display's own refresh.
constexpr std::chrono::microseconds kWakeMargin{500};

}  // namespace

Display::Display(World& world) : world(world) {}

Display::~Display() {
    // The device is declared after the window and so is destroyed before it, while the context
    // made current here still exists.
    if (window) window->MakeCurrent();
}

void Display::OpenWindow(const std::string& title, bool fullscreen) {
    window = std::make_unique<Window>(WindowOptions{title, world.Service<Screen>().Size(), fullscreen});
    device = MakeGlesDevice(FrameOutput::Window);
    DeliverWindowEvents(*window, world);
}

void Display::RunFrame() {
    const float seconds = AwaitFrame();
    DeliverWindowEvents(*window, world);
    // Time spent minimized is dropped, not saved up: the frame's start has already moved on,
    // though the world is not stepped.
    if (window->IsMinimized()) return;
    // A stall of 0.25 s, for instance, steps the world by 0.1 s.
    world.Step(std::min(seconds, kLongestFrameSeconds));
    Device().Draw(PlanFrame(world));
    window->Present();
    SettleAfterSceneChange();
}

FrameStats Display::DrawFrame() {
    GraphicsDevice& drawing = Device();
    const auto start = SteadyClock::now();
    const FramePlan plan = PlanFrame(world);
    const double planning = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    FrameStats stats = drawing.Draw(plan);
    drawing.Finish();
    if (timingStages) stats.stages.planning = planning;
    SettleAfterSceneChange();
    return stats;
}

void Display::TimeStages(bool on) {
    timingStages = on;
    Device().TimeStages(on);
}

ImageData Display::Screenshot() {
    DrawFrame();
    return device->ReadFrame();
}

ImageData Display::Capture(Camera& camera, int width, int height) {
    // The plan is made while the camera points at the temporary target, and the usual one is put
    // back before anything is drawn.
    Asset<Texture> usualTarget = std::exchange(camera.target, Texture::RenderTarget(width, height));
    const ViewPlan view = PlanView(camera);
    camera.target = std::move(usualTarget);
    return Device().Capture(view);
}

// The context must be current before the device is made, and it is made current again on each
// call.
GraphicsDevice& Display::Device() {
    if (!window) window = std::make_unique<Window>(WindowOptions{.size = {16, 16}, .offscreen = true});
    window->MakeCurrent();
    if (!device) device = MakeGlesDevice(FrameOutput::Offscreen);
    return *device;
}

void Display::SettleAfterSceneChange() {
    // Clearing the flag as it is read limits this to one run, however many unloads came before the
    // frame.
    if (!std::exchange(sceneChanged, false)) return;
    const double before = ResidentMegabytes();
    const auto start = SteadyClock::now();
    ReturnFreeHeap();
    LogDebug("{:.1f} MB of freed heap given back after the load of {}, in {:.1f} ms", before - ResidentMegabytes(),
             world.SceneName(), std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
}

float Display::AwaitFrame() {
    const auto period =
        std::chrono::microseconds(std::chrono::seconds(1)) / std::max(world.Service<Quality>().targetFrameRate, 1);
    // At 60 frames a second the period is 16666 µs, so the sleep ends 16166 µs after the last
    // start. The lower bound of 1 on the rate keeps the division from meeting zero.
    std::this_thread::sleep_until(frameStart + period - kWakeMargin);
    const auto previous = std::exchange(frameStart, SteadyClock::now());
    return std::chrono::duration<float>(frameStart - previous).count();
}

}  // namespace engine
