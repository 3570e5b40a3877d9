#pragma once

#include <string>

#include "engine/core/world.h"

namespace devtools {

/// Lets the bot play a seeded bout off screen, in a world of its own with no profile, and returns the figures as one
/// JSON object. Start-up is timed up to the first drawn frame of `firstScene`. Throws if the bout reports an error.
std::string RunBenchmark(engine::WorldConfig config, const std::string& firstScene);

}  // namespace devtools
