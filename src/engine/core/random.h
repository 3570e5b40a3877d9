#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seedable source whose draws are the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` up to, but not including, `high`; `low` when the range is empty.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Real(float low = 0.0f, float high = 1.0f);
    std::uint64_t Bits();

    /// One entry of `items`. An empty `List` makes this a step error.
    decltype(auto) Pick(auto&& items) { return items[Int(0, static_cast<int>(std::size(items)))]; }

    void Shuffle(auto& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
            std::swap(items[count - 1], items[Int(0, count)]);
    }

private:
    std::uint64_t state;
};

}  // namespace engine
