#pragma once

#include <string>
#include <variant>

#include "engine/core/world.h"

namespace app {

/// What the command line asks for.
struct Options {
    enum class Task { Play, CheckContent, ListScenes, ListUntranslated, Benchmark, LaunchTime };

    Task task = Task::Play;
    engine::WorldConfig world;
    bool fullscreen = false;
    /// A file of console commands, "-" for standard input, or "" for none.
    std::string script;
    /// The language whose missing translations ListUntranslated lists.
    std::string untranslated;
};

/// The options, or the exit code when the command line has been dealt with already: help, version or a mistake.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace app
