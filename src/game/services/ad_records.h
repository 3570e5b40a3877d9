#pragma once

#include "engine/storage/storage.h"

#include <string>

namespace game {

/// Starts of the career screen since its currency ads last offered themselves.
inline constexpr engine::ObscuredKey<int> kAdPanelCounter{"_AdPanelCounter"};

/// A rewarded ad's grant, paid: the screen that shows what it paid redraws. For the double reward, the amounts are the
/// board's new totals.
struct RewardedAdPaid {
    std::string reward;
    /// Of a currency reward.
    bool currency = false;
    int cash = 0;
    int gold = 0;
    int reputation = 0;
    /// Of a rivals retry: the bout that it retries.
    int bout = -1;
    /// Of a manual training's bonus: what the points of the training just finished are multiplied by.
    float factor = 1.0f;
};

/// A screen asks for the ad that buys a retry of a rivals bout.
struct RivalsRetryAdAsked {
    int bout = 0;
};

}  // namespace game
