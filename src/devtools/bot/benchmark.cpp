#include "devtools/bot/benchmark.h"

#include "devtools/bot/boxing_bot.h"
#include "devtools/bot/staged_bout.h"
#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/platform/display.h"
#include "engine/platform/machine.h"
#include "game/combat/touch_script.h"
#include "game/core/bout_keys.h"
#include "game/core/mode_table.h"
#include "game/fight/start_script.h"
#include "game/services/consent.h"
#include "game/shell/graphics_quality.h"
#include "game/shell/options.h"

namespace devtools {
namespace {

using namespace engine;

constexpr std::uint64_t kSeed = 1;
constexpr int kFramesToTheBell = 3600;
constexpr int kSimulatedFrames = 1200;
constexpr int kDrawnFrames = 200;
constexpr int kStageTimedFrames = 100;
/// Frames timed in each mode's bout, after the main bout's figures are taken.
constexpr int kModeFrames = 40;
/// Drawing stops early on a slow machine, so that no one stretch of drawn frames takes much over 15 s.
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
    /// The most of each in any one frame.
    FrameStats most{};
};

Drawing DrawFrames(World& world, int frames = kDrawnFrames) {
    Display& display = world.Service<Display>();
    // The first frame uploads what the others reuse.
    display.DrawFrame();
    Drawing drawing;
    for (double spent = 0; drawing.times.Count() < frames && spent < kDrawingBudgetMs; spent += drawing.times.back()) {
        drawing.times.push_back(Milliseconds([&] {
            Step(world);
            const FrameStats stats = display.DrawFrame();
            drawing.most.drawCalls = std::max(drawing.most.drawCalls, stats.drawCalls);
            drawing.most.triangles = std::max(drawing.most.triangles, stats.triangles);
        }));
    }
    std::ranges::sort(drawing.times);
    return drawing;
}

/// The mean of each stage over frames that wait for every stage before the next, so not part of the frame figures.
StageTimes TimeStages(World& world) {
    Display& display = world.Service<Display>();
    display.TimeStages(true);
    StageTimes sum;
    for (int frame = 0; frame < kStageTimedFrames; ++frame) {
        Step(world);
        sum += display.DrawFrame().stages;
    }
    display.TimeStages(false);
    for (double* stage : {&sum.planning, &sum.pictures, &sum.scene, &sum.post, &sum.flat}) *stage /= kStageTimedFrames;
    return sum;
}

void PlayToTheBell(World& world) {
    // Some of the walk-in is drawn, untimed, which gives the display the frames in which it readies the bout's
    // pictures during play.
    constexpr int kDrawnEvery = 8;
    const Handle<game::TouchScript> touch = world.Scene().GetInChildren<game::TouchScript>();
    for (int frame = 0; !touch->Enabled(); ++frame) {
        if (frame == kFramesToTheBell) Fail("the bout did not start");
        Step(world);
        if (frame % kDrawnEvery == 0) world.Service<Display>().DrawFrame();
    }
}

struct SceneLoad {
    std::string scene;
    double ms = 0;
};

/// Loads every other scene in turn, each up to its first drawn frame, and returns the slowest of them and `fight`.
SceneLoad SlowestScene(World& world, const SceneLoad& fight) {
    SceneLoad slowest = fight;
    for (const std::string& name : world.SceneNames()) {
        if (name == fight.scene) continue;
        const double ms = Milliseconds([&] {
            world.LoadScene(name);
            Step(world);
            world.Service<Display>().DrawFrame();
        });
        if (ms > slowest.ms) slowest = {name, ms};
    }
    return slowest;
}

/// One mode's bout: its load up to the first drawn frame, its frames after the bell, and what is left alive on the
/// fighter choice afterwards.
struct ModeRun {
    std::string_view mode;
    double loadMs = 0;
    Drawing drawing;
    int objects = 0;
    double residentMb = 0;
};

/// A bout of each mode of the table, the walk-in skipped, each followed by the fighter choice, at the quality set.
List<ModeRun> RunEveryMode(World& world) {
    List<ModeRun> runs;
    for (const game::ModeTraits& row : game::AllModes()) {
        if (row.kind == game::ModeKind::None || row.kind == game::ModeKind::Other) continue;
        ModeRun& run = runs.emplace_back();
        run.mode = game::NameOf(row.mode);
        run.loadMs = Milliseconds([&] {
            LaunchBout(world, {.mode = row.mode});
            Step(world);
            world.Service<Display>().DrawFrame();
        });
        world.Scene().GetInChildren<game::StartScript>()->FirstStartFight();
        run.drawing = DrawFrames(world, kModeFrames);
        world.LoadScene("CharacterScene");
        Step(world);
        world.Service<Display>().DrawFrame();
        run.objects = world.ObjectCount();
        run.residentMb = ResidentMegabytes();
    }
    return runs;
}

std::string ModeFigures(const List<ModeRun>& runs) {
    std::string rows;
    for (const ModeRun& run : runs)
        rows += fmt::format(
            R"({}{{"mode":"{}","load_ms":{:.0f},"frame_ms_p50":{:.2f},"frame_ms_p99":{:.2f},"draw_calls":{},)"
            R"("triangles":{},"objects_after":{},"rss_mb_after":{:.1f}}})",
            rows.empty() ? "" : ",", run.mode, run.loadMs, run.drawing.Percentile(0.5), run.drawing.Percentile(0.99),
            run.drawing.most.drawCalls, run.drawing.most.triangles, run.objects, run.residentMb);
    return "[" + rows + "]";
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
    const double launch = MillisecondsSinceLaunch();
    World& world = *made;
    // A fresh profile's first screen asks the privacy question; answered, it no longer stands over the bout.
    world.Service<game::Consent>().Answer(false);
    const SceneLoad fight{std::string(game::kFightScene), Milliseconds([&] {
                              LaunchBout(world, {});
                              showScene();
                          })};

    world.Service<BoxingBot>().SetPlaying(true);
    PlayToTheBell(world);
    const Drawing usual = DrawFrames(world);
    const StageTimes stages = TimeStages(world);
    auto fightQuality = game::kFightQualityOption(world.Service<Storage>());
    const game::QualityPreset usualQuality = fightQuality.Get();
    world.Scene().GetInChildren<game::QualitySetter>()->VeryLow();
    const Drawing low = DrawFrames(world);
    const double simulated = Milliseconds([&] {
        for (int frame = 0; frame < kSimulatedFrames; ++frame) Step(world);
    });
    // The bout's own figures are taken; the other scenes follow it, as they follow one another in play.
    const SceneLoad slowest = SlowestScene(world, fight);
    fightQuality.Set(usualQuality);
    const List<ModeRun> modes = RunEveryMode(world);

    return fmt::format(
        R"({{"launch_ms":{:.0f},"startup_ms":{:.0f},"scene_load_ms":{:.0f},"slowest_scene":"{}","sim_speedup":{:.1f},)"
        R"("frame_ms_p50":{:.2f},"frame_ms_p99":{:.2f},"low_frame_ms_p50":{:.2f},"draw_calls":{},"triangles":{},)"
        R"("stage_ms":{{"planning":{:.2f},"pictures":{:.2f},"scene":{:.2f},"post":{:.2f},"flat":{:.2f}}},)"
        R"("rss_mb":{:.1f},"modes":{}}})",
        launch, startup, slowest.ms, slowest.scene, kSimulatedFrames * kHeadlessFrameSeconds * 1000.0 / simulated,
        usual.Percentile(0.5), usual.Percentile(0.99), low.Percentile(0.5), usual.most.drawCalls, usual.most.triangles,
        stages.planning, stages.pictures, stages.scene, stages.post, stages.flat, PeakResidentMegabytes(),
        ModeFigures(modes));
}

}  // namespace devtools
