/*
 * Works out a bag's remaining wait and open-now price, holding each at a lower limit.
 */
#include "game/career/bag_rules.h"

#include <algorithm>

namespace game {

int RemainingUnlockSeconds(int savedSeconds, int secondsAway) {
    return std::max(savedSeconds - secondsAway, 0);
}

float LoweredOpenPrice(float price, int cost, int fullSeconds, int seconds) {
    constexpr float kLowestPrice = 1.0f;
    // A cost of 60 over 3600 seconds takes 10 off per 600 seconds.
    const float perSecond = static_cast<float>(cost) / static_cast<float>(std::max(fullSeconds, 1));
    return std::max(price - perSecond * static_cast<float>(std::max(seconds, 1)), kLowestPrice);
}

}  // namespace game
