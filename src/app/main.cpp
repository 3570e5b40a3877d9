/*
 * Reads the command line, runs the one task it names and turns the outcome into the exit code.
 * Exceptions from parsing or from the task end up in main, which prints them and returns failure.
 */
#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "app/play.h"
#include "engine/core/error.h"
#include "engine/platform/machine.h"

#if RINGCRAFT_DEVTOOLS
#include "app/inspect.h"
#endif

namespace {

int Run(const app::Options& options) {
    using enum app::Options::Task;
    switch (options.task) {
#if RINGCRAFT_DEVTOOLS
        case CheckContent: return app::CheckContent(options);
        case ListScenes: return app::ListScenes(options);
        case ListUntranslated: return app::ListUntranslated(options);
        case Benchmark: return app::Benchmark(options);
        case LaunchTime: return app::LaunchTime(options);
#endif
        // Without the developer tools no option changes the task from Play, so this case is the
        // whole switch.
        default: app::Play(options); return EXIT_SUCCESS;
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepHeapLean();
    try {
        const auto parsed = app::ParseCommandLine(argc, argv);
        // An int means that parsing has finished the job, as after --help, so no world is made.
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        return Run(std::get<app::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringcraft: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
