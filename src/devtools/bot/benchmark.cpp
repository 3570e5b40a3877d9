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
#include "game/results/ending.h"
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
/// Bouts played to their end after the main bout's figures are taken, taken from the modes in turn.
constexpr int kBouts = 50;
/// Frames timed in each of them after the bell.
constexpr int kBoutFrames = 40;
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

std::string_view ModeName(World& world) {
    return game::NameOf(game::CurrentGameMode(world.Service<Storage>()));
}

void PlayToTheBell(World& world) {
    // Some of the walk-in is drawn, untimed, which gives the display the frames in which it readies the bout's
    // pictures during play.
    constexpr int kDrawnEvery = 8;
    const Handle<game::TouchScript> touch = world.Scene().GetInChildren<game::TouchScript>();
    for (int frame = 0; !touch->Enabled(); ++frame) {
        if (frame == kFramesToTheBell) Fail("a bout of {} did not start", ModeName(world));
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
            world.LoadSceneAnyway(name);
            Step(world);
            world.Service<Display>().DrawFrame();
        });
        if (ms > slowest.ms) slowest = {name, ms};
    }
    return slowest;
}

/// One bout of a mode: its load up to the first drawn frame, its frames after the bell, its length, and what is left
/// alive on the fighter choice afterwards.
struct BoutRun {
    std::string_view mode;
    double loadMs = 0;
    Drawing drawing;
    /// On the game's clock, from the first bell to the win board.
    double seconds = 0;
    int objects = 0;
    double residentMb = 0;
    HeapFigures heap;
};

/// Plays on, drawing a frame every five seconds of the game's clock, until the win board shows.
double PlayToTheBoard(World& world) {
    constexpr int kFramesPerSecond = 60;
    // Enough to ready what the bout brings on, and few enough to keep the bouts to a few minutes.
    constexpr int kDrawnEvery = 5 * kFramesPerSecond;
    constexpr int kLongestBout = 30 * 60 * kFramesPerSecond;
    const Handle<game::Ending> ending = world.Scene().GetInChildren<game::Ending>();
    int frame = 0;
    for (; !ending->WinboardGO->Active(); ++frame) {
        if (frame == kLongestBout) Fail("a bout of {} did not reach its win board", ModeName(world));
        Step(world);
        if (frame % kDrawnEvery == 0) world.Service<Display>().DrawFrame();
    }
    world.Service<Display>().DrawFrame();
    return frame * kHeadlessFrameSeconds;
}

/// A bout of `mode` as a player has it: the walk-in, the frames timed after the bell, then the rest of the bout to the
/// win board, and the fighter choice after it, at the quality set.
BoutRun PlayBout(World& world, game::GameMode mode) {
    BoutRun run{.mode = game::NameOf(mode)};
    run.loadMs = Milliseconds([&] {
        LaunchBout(world, {.mode = mode});
        Step(world);
        world.Service<Display>().DrawFrame();
    });
    PlayToTheBell(world);
    run.drawing = DrawFrames(world, kBoutFrames);
    // Survival has no end but defeat, which a boxer who stands still soon meets.
    auto& bot = world.Service<BoxingBot>();
    bot.fightsBack = mode != game::GameMode::Survival;
    run.seconds = PlayToTheBoard(world);
    bot.fightsBack = true;
    world.LoadSceneAnyway("CharacterScene");
    Step(world);
    world.Service<Display>().DrawFrame();
    run.objects = world.ObjectCount();
    run.residentMb = ResidentMegabytes();
    run.heap = MeasureHeap();
    return run;
}

/// The modes whose bouts are played, in the table's order. The training mode is left out: it is the gym's drills,
/// which end on their own clock rather than on a win board.
List<game::GameMode> BoutModes() {
    using enum game::ModeKind;
    List<game::GameMode> modes;
    for (const game::ModeTraits& row : game::AllModes())
        if (row.kind != None && row.kind != Other && row.kind != Training) modes.push_back(row.mode);
    return modes;
}

std::string BoutFigures(const List<BoutRun>& runs) {
    std::string rows;
    for (const BoutRun& run : runs)
        rows += fmt::format(
            R"({}{{"mode":"{}","load_ms":{:.0f},"frame_ms_p50":{:.2f},"frame_ms_p99":{:.2f},"draw_calls":{},)"
            R"("triangles":{},"seconds":{:.0f},"objects_after":{},"rss_mb_after":{:.1f},)"
            R"("heap_mb_after":{{"in_use":{:.1f},"kept":{:.1f},"own_blocks":{:.1f}}},"arenas":{}}})",
            rows.empty() ? "" : ",", run.mode, run.loadMs, run.drawing.Percentile(0.5), run.drawing.Percentile(0.99),
            run.drawing.most.drawCalls, run.drawing.most.triangles, run.seconds, run.objects, run.residentMb,
            run.heap.inUse, run.heap.kept, run.heap.ownBlocks, run.heap.arenas);
    return "[" + rows + "]";
}

/// What is alive and resident on the fighter choice after the first bout, after the first bout of the second round
/// of modes (when every mode has built what the run keeps), and after the last. More objects at the last than at the
/// second, or more than a small margin of memory, is growth.
struct Growth {
    const BoutRun& first;
    const BoutRun& settled;
    const BoutRun& last;

    bool Grew() const {
        constexpr double kResidentMargin = 1.05;
        return last.objects > settled.objects || last.residentMb > settled.residentMb * kResidentMargin;
    }
    std::string Figures() const {
        return fmt::format(R"({{"objects":[{},{},{}],"rss_mb":[{:.1f},{:.1f},{:.1f}]}})", first.objects,
                           settled.objects, last.objects, first.residentMb, settled.residentMb, last.residentMb);
    }
};

}  // namespace

Launch ShowFirstScene(std::optional<World>& made, WorldConfig config, const std::string& firstScene) {
    config.seed = kSeed;
    Launch launch;
    launch.startupMs = Milliseconds([&] {
        made.emplace(config).LoadScene(firstScene);
        Step(*made);
        made->Service<Display>().DrawFrame();
    });
    launch.launchMs = MillisecondsSinceLaunch();
    return launch;
}

Benchmark RunBenchmark(WorldConfig config, const std::string& firstScene) {
    std::optional<World> made;
    const Launch launch = ShowFirstScene(made, config, firstScene);
    World& world = *made;
    const auto showScene = [&] {
        Step(world);
        world.Service<Display>().DrawFrame();
    };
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
    const List<game::GameMode> modes = BoutModes();
    List<BoutRun> bouts;
    for (int bout = 0; bout < kBouts; ++bout) bouts.push_back(PlayBout(world, modes[bout % modes.Count()]));
    const Growth growth{bouts.front(), bouts[std::min(modes.Count(), bouts.Count() - 1)], bouts.back()};

    std::string figures = fmt::format(
        R"({{"launch_ms":{:.0f},"startup_ms":{:.0f},"scene_load_ms":{:.0f},"slowest_scene":"{}","sim_speedup":{:.1f},)"
        R"("frame_ms_p50":{:.2f},"frame_ms_p99":{:.2f},"low_frame_ms_p50":{:.2f},"draw_calls":{},"triangles":{},)"
        R"("stage_ms":{{"planning":{:.2f},"pictures":{:.2f},"scene":{:.2f},"post":{:.2f},"flat":{:.2f}}},)"
        R"("rss_mb":{:.1f},"modes":{},"growth":{}}})",
        launch.launchMs, launch.startupMs, slowest.ms, slowest.scene,
        kSimulatedFrames * kHeadlessFrameSeconds * 1000.0 / simulated, usual.Percentile(0.5), usual.Percentile(0.99),
        low.Percentile(0.5), usual.most.drawCalls, usual.most.triangles, stages.planning, stages.pictures, stages.scene,
        stages.post, stages.flat, PeakResidentMegabytes(), BoutFigures(bouts), growth.Figures());
    return {std::move(figures), growth.Grew()};
}

}  // namespace devtools
