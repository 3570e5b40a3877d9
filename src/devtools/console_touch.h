#pragma once

#include "engine/core/math.h"

namespace engine {
class World;
}

// How the console's commands touch the screen: with a finger of their own, on controls a player could reach.
namespace devtools {

/// Clear of the numbers that scripts give their own fingers.
inline constexpr int kConsoleFinger = 100;

/// The console's finger comes down and lifts at `pixel` within one frame.
void ConsoleTap(engine::World& world, engine::Vec2 pixel);

}  // namespace devtools
