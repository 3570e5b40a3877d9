#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/core/world.h"
#include "engine/storage/storage.h"
#include "game/economy/wallet.h"

/// The player's experience level, from 1 to `kTopLevel`. Bouts add points to "Experience"; the level rises by one at a
/// time, when the menu that shows it starts and the points exceed what the level requires.
namespace game {

/// The level, once the level display has first run.
inline constexpr engine::ObscuredKey<int> kExperienceLevel{"Experience_Level"};
/// What the stored level requires.
inline constexpr engine::ObscuredKey<int> kExperienceNextLevelXP{"Experience_NextLevelXP"};

inline constexpr int kTopLevel = 21;

/// Entry L is what level L requires: more than 500 points raise level 1. 25 entries, each the one before times 1.2.
const engine::List<int>& LevelRequirements();

/// What reaching a level pays (content/economy/level_rewards.yaml). Only the first amount that is not 0, in the order
/// of the fields, is paid.
struct LevelReward {
    int level = 0;
    int goldAmount = 0;
    int silverAmount = 0;
    int boostAmount = 0;
    int trainingTicketsAmount = 0;
    int permanentBoostAmount = 0;

    std::optional<CurrencyAmount> Paid() const;
};

/// The rewards in order of level.
const engine::List<LevelReward>& LevelRewards(engine::World& world);
/// The reward of `level`, and the one after it in the list; either may be missing.
struct RewardPair {
    const LevelReward* reward = nullptr;
    const LevelReward* next = nullptr;
};
RewardPair RewardsAt(const engine::List<LevelReward>& rewards, int level);

struct LevelState {
    int level = 1;
    int points = 0;
    int requirement = 0;

    /// How far the bar is filled.
    float Progress() const;
};

/// What a start of the level display found or made.
struct LevelCheck {
    LevelState state;
    /// The level was raised, and its reward paid.
    bool levelledUp = false;
    std::optional<CurrencyAmount> paid;
};

/// A player without a level gets level 1 and its requirement: 1 point when there were none, otherwise the points kept.
/// True when it made one.
bool CreateLevel(engine::Storage& stores);

/// Raises a level whose points exceed its requirement by one, pays the new level's reward and sets "_ChangedData";
/// puts the stored requirement right otherwise. The top level keeps its points at its requirement.
LevelCheck CheckLevel(engine::Storage& stores, const engine::List<LevelReward>& rewards);

/// The stored level, points and requirement, as they stand.
LevelState StoredLevel(engine::Storage& stores);

}  // namespace game
