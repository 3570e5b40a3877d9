/*
 * Sets how many falls the computer survives in a round and spreads its rises over the referee's
 * count.
 */
#include "game/combat/count_rules.h"

namespace game {

int FirstGetUpAllowance(float defence, int previous) {
    constexpr float kDefencePerFall = 5000.0f;
    if (defence <= 0) return previous;
    if (defence <= kDefencePerFall) return 2;
    return defence <= 2 * kDefencePerFall ? 3 : 4;
}

int GetUpCount(int allowance, int earlierFalls) {
    constexpr float kLatestCount = 8.5f;
    if (earlierFalls >= allowance) return kNeverGetsUp;
    // Truncating before multiplying keeps the last rise at eight or earlier: an allowance of 3
    // gives steps of 2, so 2, 4 and 6.
    return static_cast<int>(kLatestCount / static_cast<float>(allowance)) * (earlierFalls + 1);
}

}  // namespace game
