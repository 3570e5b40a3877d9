/*
 * Builds the Options from defaults and the command line. ParseCommandLine fills in the defaults
 * first, and CLI11 then overwrites them through references and callbacks bound to that one local
 * object, so it must stay in place until parsing is over. A parse that stops early, for help or a
 * mistake, yields an exit code in place of the options.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/core/text.h"

namespace app {
namespace {

// Both limits are themselves allowed.
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::filesystem::path DefaultProfileDir() {
    // An empty XDG_DATA_HOME counts as unset. With HOME unset too, the profile lands under the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "ringcraft";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/ringcraft";
}

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    // A side that is not a number becomes 0, which is under the smallest side, so the range check
    // below refuses it as well. The count of sides needs its own check: "1280" alone would read as
    // 1280x1280, since front and back are then the same part.
    const glm::ivec2 size(engine::ParseInt(sides.front()).value_or(0), engine::ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, kSmallestSide, kLargestSide) != size)
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    return size;
}

// The only call is compiled out without the developer tools, hence the attribute.
[[maybe_unused]] void AddDeveloperOptions(CLI::App& parser, Options& options) {
    const auto addTask = [&](const char* flag, Options::Task task, const char* help) {
        // The task is captured by value because addTask's parameters are gone by the time parsing
        // runs this callback.
        const auto choose = [&options, task] {
            options.task = task;
            options.world.headless = true;
        };
        parser.add_flag_callback(flag, choose, help);
    };
    parser.add_option("--seed", options.world.seed, "Fix the random source")->type_name("N");
    CLI::Option* script =
        parser.add_option("--script", options.script, "Run console commands (- is standard input), then quit");
    script->type_name("FILE");
    // Refused without a script, since it is the script's end that quits a headless game.
    parser.add_flag("--headless", options.world.headless, "No window or sound; run as fast as possible")->needs(script);
    addTask("--check-content", Options::Task::CheckContent, "Load all content and name each fault");
    addTask("--list-scenes", Options::Task::ListScenes, "Print the scenes' names");
    // Like addTask's callback, but it also has a language to store.
    const auto listUntranslated = [&options](const std::string& language) {
        options.task = Options::Task::ListUntranslated;
        options.untranslated = language;
        options.world.headless = true;
    };
    parser
        .add_option_function<std::string>("--untranslated", listUntranslated, "Print the texts that a language lacks")
        ->type_name("LANGUAGE");
    addTask("--benchmark", Options::Task::Benchmark, "Play a seeded bout off screen and print its figures as JSON");
    addTask("--launch-time", Options::Task::LaunchTime,
            "Draw the first scene's first frame off screen, print launch_ms and startup_ms as JSON, and quit");
}

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
    Options options;
    options.world.dataDir = engine::DefaultDataDir();
    options.world.profileDir = DefaultProfileDir();
    // A fresh seed for each run, unless --seed replaces it during parsing.
    options.world.seed = std::random_device()();
    options.world.headless = false;

    CLI::App parser("Ringcraft, a 3D touch boxing game", "ringcraft");
    parser.set_version_flag("--version", "ringcraft " RINGCRAFT_VERSION);
    parser.add_option("--profile", options.world.profileDir, "Folder of the saved game")->type_name("DIR");
    // The ValidationError from ParseSize is a ParseError thrown while parsing, so the catch below
    // reports it like other mistakes.
    const auto setSize = [&](const std::string& text) { options.world.screenSize = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "Size of the window")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--backend", options.world.backend, "A server to use in place of the built-in one, or off")
        ->type_name("URL|off");
#if RINGCRAFT_DEVTOOLS
    AddDeveloperOptions(parser, options);
#endif

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help, the version or the error, and gives 0 for the first two and another
        // code for a mistake.
        return parser.exit(error);
    }
    // Headless frames outrun real time, so timers follow the frames.
    if (options.world.headless)
        options.world.startDate = std::chrono::time_point_cast<engine::Ticks>(std::chrono::system_clock::now());
    return options;
}

}  // namespace app
