#pragma once

#include <string>

namespace game {

/// A rewarded ad's grant, paid: the screen that shows what it paid redraws. For the double reward, the amounts are the
/// board's new totals.
struct RewardedAdPaid {
    std::string reward;
    int cash = 0;
    int gold = 0;
    int reputation = 0;
};

}  // namespace game
