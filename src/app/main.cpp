#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "app/play.h"
#include "engine/core/error.h"

#if RINGCRAFT_DEVTOOLS
#include "app/inspect.h"
#endif

namespace {

int Run(const app::Options& options) {
#if RINGCRAFT_DEVTOOLS
    if (options.task == app::Options::Task::CheckContent) return app::CheckContent(options);
    if (options.task == app::Options::Task::ListScenes) return app::ListScenes(options);
    if (!options.untranslated.empty()) return app::ListUntranslated(options);
    if (options.task == app::Options::Task::Benchmark) return app::Benchmark(options);
#endif
    app::Play(options);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = app::ParseCommandLine(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        return Run(std::get<app::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "ringcraft: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
