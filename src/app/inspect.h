#pragma once

#include "app/options.h"

/// Tasks of the developer tools that need no player. They leave the player's profile alone, and return the exit code.
namespace app {

int CheckContent(const Options& options);
int ListScenes(const Options& options);
int Benchmark(const Options& options);
int LaunchTime(const Options& options);
int ListUntranslated(const Options& options);

}  // namespace app
