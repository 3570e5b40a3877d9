#include "devtools/bot/benchmark.h"

#include "devtools/bot/boxing_bot.h"
#include "devtools/bot/staged_bout.h"
#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/platform/display.h"
#include "engine/platform/machine.h"
#include "game/combat/touch_script.h"
#include "game/shell/graphics_quality.h"

namespace devtools {
namespace {

using namespace engine;

constexpr std::uint64_t kSeed = 1;
constexpr int kFramesToTheBell = 3600;
constexpr int kSimulatedFrames = 1200;
constexpr int kDrawnFrames = 200;
/// Drawing stops early on a slow machine, to keep the whole run under a minute.
constexpr double kDrawingBudgetMs = 15000.0;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Step(World& world) {
    world.Step(kHeadlessFrameSeconds);
    if (const List<std::string> errors = world.TakeErrors(); !errors.empty()) Fail("{}", errors.front());
}

struct Drawing {
    double Percentile(double share) const { return times.Clamped(static_cast<int>(share * times.Count())); }

    /// Sorted.
    List<double> times;
    /// Of the heaviest frame.
    FrameStats stats{};
};

Drawing DrawFrames(World& world) {
    Display& display = world.Service<Display>();
    // The first frame uploads what the others reuse.
    display.DrawFrame();
    Drawing drawing;
    for (double spent = 0; drawing.times.Count() < kDrawnFrames && spent < kDrawingBudgetMs;
         spent += drawing.times.back()) {
        drawing.times.push_back(Milliseconds([&] {
            Step(world);
            const FrameStats stats = display.DrawFrame();
            if (stats.triangles > drawing.stats.triangles) drawing.stats = stats;
        }));
    }
    std::ranges::sort(drawing.times);
    return drawing;
}

void PlayToTheBell(World& world) {
    const Handle<game::TouchScript> touch = world.Scene().GetInChildren<game::TouchScript>();
    for (int frame = 0; !touch->Enabled(); ++frame) {
        if (frame == kFramesToTheBell) Fail("the bout did not start");
        Step(world);
    }
}

}  // namespace

std::string RunBenchmark(WorldConfig config, const std::string& firstScene) {
    config.seed = kSeed;
    std::optional<World> made;
    const auto showScene = [&] {
        Step(*made);
        made->Service<Display>().DrawFrame();
    };
    const double startup = Milliseconds([&] {
        made.emplace(config).LoadScene(firstScene);
        showScene();
    });
    World& world = *made;
    const double sceneLoad = Milliseconds([&] {
        LaunchBout(world, {});
        showScene();
    });

    world.Service<BoxingBot>().SetPlaying(true);
    PlayToTheBell(world);
    const Drawing usual = DrawFrames(world);
    world.Scene().GetInChildren<game::QualitySetter>()->VeryLow();
    const Drawing low = DrawFrames(world);
    const double simulated = Milliseconds([&] {
        for (int frame = 0; frame < kSimulatedFrames; ++frame) Step(world);
    });

    return fmt::format(
        R"({{"startup_ms":{:.0f},"scene_load_ms":{:.0f},"sim_speedup":{:.1f},"frame_ms_p50":{:.2f},)"
        R"("frame_ms_p99":{:.2f},"low_frame_ms_p50":{:.2f},"draw_calls":{},"triangles":{},"rss_mb":{:.1f}}})",
        startup, sceneLoad, kSimulatedFrames * kHeadlessFrameSeconds * 1000.0 / simulated, usual.Percentile(0.5),
        usual.Percentile(0.99), low.Percentile(0.5), usual.stats.drawCalls, usual.stats.triangles, ResidentMegabytes());
}

}  // namespace devtools
