/*
 * Three console commands that go through the `Display` service: one writes a screenshot to a file,
 * one draws a single frame and reports its counters, and one times a run of frames. The two that
 * measure answer with one JSON object.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "devtools/console.h"
#include "engine/core/error.h"
#include "engine/platform/display.h"
#include "engine/platform/machine.h"

namespace devtools {

RC_COMMAND(Shot, "shot FILE") {
    const engine::ImageData picture = command.world.Service<engine::Display>().Screenshot();
    // Whatever the write throws is raised again through `Fail` with its message kept.
    try {
        engine::WriteImage(command.Text(0), picture);
    } catch (const std::exception& error) {
        engine::Fail("{}", error.what());
    }
}

RC_COMMAND(Stats, "stats") {
    const engine::FrameStats stats = command.world.Service<engine::Display>().DrawFrame();
    command.Answer(fmt::format(R"({{"draw_calls":{},"triangles":{},"objects":{},"rss_mb":{:.1f}}})", stats.drawCalls,
                               stats.triangles, command.world.ObjectCount(), engine::ResidentMegabytes()));
}

/// Runs and draws COUNT frames of whatever is on screen and tells how long a whole frame took, as the benchmark does
/// for a bout: `frames 300` in the middle of a drill gives its figures.
RC_COMMAND(Frames, "frames COUNT") {
    struct Timing {
        std::vector<double> ms;
        std::chrono::steady_clock::time_point last;
    };
    // At least one frame, since the percentiles index into the list and need an entry.
    const int count = std::max(1, static_cast<int>(command.Number(0)));
    // The closure captures by value and is not mutable, so it keeps its running record behind a
    // pointer.
    auto timing = std::make_shared<Timing>();
    engine::World& world = command.world;
    const auto answer = command.Answer;
    // A frame is drawn before the clock starts, so each figure runs from the end of one draw to
    // the end of the next and takes in the work between them.
    world.Service<engine::Display>().DrawFrame();
    timing->last = std::chrono::steady_clock::now();
    command.RunUntil([&world, answer, count, timing] {
        world.Service<engine::Display>().DrawFrame();
        const auto now = std::chrono::steady_clock::now();
        timing->ms.push_back(std::chrono::duration<double, std::milli>(now - timing->last).count());
        timing->last = now;
        if (static_cast<int>(timing->ms.size()) < count) return false;
        std::ranges::sort(timing->ms);
        // The index is rounded down: of 300 sorted times, 0.5 gives 149.5 and so entry 149, and
        // 0.99 gives 296.01 and so entry 296.
        const auto at = [&](double share) {
            return timing->ms[static_cast<std::size_t>(share * (timing->ms.size() - 1))];
        };
        answer(fmt::format(R"({{"frames":{},"frame_ms_p50":{:.2f},"frame_ms_p99":{:.2f}}})", timing->ms.size(), at(0.5),
                           at(0.99)));
        return true;
    });
}

}  // namespace devtools
