/*
 * Draws advance one 64-bit state, so results depend on the seed and the order of calls.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

std::uint64_t Random::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15u;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
    return bits ^ (bits >> 31);
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // Widened first because the span can exceed an `int`, as from -2000000000 to 2000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

float Random::Real(float low, float high) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // A float holds 24 bits exactly, so both ends can be reached.
    return std::lerp(low, high, static_cast<float>(Bits() & kSteps) / kSteps);
}

}  // namespace engine
