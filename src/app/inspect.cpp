/*
 * Runs the developer tasks that need no player, printing what each finds and returning an exit
 * code. Every task takes its world configuration from WithoutProfile, so neither the saved game
 * nor a backend is touched.
 */
#include "app/inspect.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/play.h"
#include "devtools/bot/benchmark.h"
#include "devtools/shown_texts.h"
#include "engine/core/content_check.h"

namespace app {
namespace {

// Changes a copy, so the caller's options keep their profile and backend. Headless is set here
// too, whatever the command line said.
engine::WorldConfig WithoutProfile(const Options& options) {
    engine::WorldConfig config = options.world;
    config.profileDir.clear();
    config.backend = "off";
    config.headless = true;
    return config;
}

}  // namespace

int CheckContent(const Options& options) {
    engine::World world(WithoutProfile(options));
    const engine::ContentCheck check = engine::CheckContent(world);
    for (const std::string& note : check.notes) fmt::print("{}\n", note);
    for (const std::string& problem : check.problems) fmt::print("{}\n", problem);
    fmt::print("{} faults in the content\n", check.problems.size());
    // Notes are printed but do not count: only problems make the task fail.
    return check.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int ListUntranslated(const Options& options) {
    engine::World world(WithoutProfile(options));
    // The result is dropped, so faults in the content do not change this task's exit code.
    engine::CheckContent(world);
    for (const auto& [text, place] : devtools::UntranslatedTexts(world, options.untranslated))
        fmt::print("{}: \"\"  # {}\n", devtools::AsYamlKey(text), place);
    return EXIT_SUCCESS;
}

int Benchmark(const Options& options) {
    const devtools::Benchmark benchmark = devtools::RunBenchmark(WithoutProfile(options), kFirstScene);
    fmt::print("{}\n", benchmark.figures);
    if (!benchmark.grew) return EXIT_SUCCESS;
    // Goes to stderr so that standard output holds nothing but the JSON.
    fmt::print(stderr, "ringcraft: live objects or memory grew over the bouts (see \"growth\")\n");
    return EXIT_FAILURE;
}

int LaunchTime(const Options& options) {
    // Declared out here so that the world outlives the timing, and its teardown comes after the
    // figures are printed.
    std::optional<engine::World> world;
    const devtools::Launch launch = devtools::ShowFirstScene(world, WithoutProfile(options), kFirstScene);
    fmt::print("{{\"launch_ms\":{:.0f},\"startup_ms\":{:.0f}}}\n", launch.launchMs, launch.startupMs);
    return EXIT_SUCCESS;
}

int ListScenes(const Options& options) {
    for (const std::string& name : engine::World(WithoutProfile(options)).SceneNames()) fmt::print("{}\n", name);
    return EXIT_SUCCESS;
}

}  // namespace app
