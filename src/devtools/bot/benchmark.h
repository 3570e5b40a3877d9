#pragma once

#include <optional>
#include <string>

#include "engine/core/world.h"

namespace devtools {

struct Benchmark {
    /// One JSON object.
    std::string figures;
    /// Live objects or resident memory grew over the bouts beyond a small margin.
    bool grew = false;
};

/// From the start of the process, and from making the world, to the first drawn frame of the first scene.
struct Launch {
    double launchMs = 0.0;
    double startupMs = 0.0;
};

/// Makes a world in `made` with the benchmark's seed, and draws the first frame of `firstScene` off screen.
Launch ShowFirstScene(std::optional<engine::World>& made, engine::WorldConfig config, const std::string& firstScene);

/// Lets the bot play a seeded bout off screen, then bouts of every mode to their end, in a world of its own with no
/// profile, and returns the figures. Start-up is timed up to the first drawn frame of `firstScene`. Throws if a bout
/// reports an error or does not end.
Benchmark RunBenchmark(engine::WorldConfig config, const std::string& firstScene);

}  // namespace devtools
