#pragma once

#include <string>

#include "engine/core/world.h"

namespace devtools {

struct Benchmark {
    /// One JSON object.
    std::string figures;
    /// Live objects or resident memory grew over the bouts beyond a small margin.
    bool grew = false;
};

/// Lets the bot play a seeded bout off screen, then bouts of every mode to their end, in a world of its own with no
/// profile, and returns the figures. Start-up is timed up to the first drawn frame of `firstScene`. Throws if a bout
/// reports an error or does not end.
Benchmark RunBenchmark(engine::WorldConfig config, const std::string& firstScene);

}  // namespace devtools
