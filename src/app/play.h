#pragma once

#include "app/options.h"

namespace app {

inline constexpr const char* kFirstScene = "StartScene";

/// Runs the game from its first scene until it quits or its script ends. Throws when it cannot start or a script fails.
void Play(const Options& options);

}  // namespace app
