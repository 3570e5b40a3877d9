/*
 * Turns stored experience points into levels and pays the reward of each level reached.
 * CreateLevel seeds the three stored keys for a new player; CheckLevel compares the points with
 * the requirement table, rewrites the keys and pays through the wallet. Rewards come from a
 * content file, are held sorted by a service of the world and are looked up by level number. A
 * content rule at the end checks the assumptions that the lookup and the payment make.
 */
#include "game/economy/experience.h"

#include <algorithm>
#include <cmath>

#include "engine/core/content_check.h"
#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "game/economy/account_records.h"

namespace game {

RC_RECORD(LevelReward) {
    RC_FIELDS(level, goldAmount, silverAmount, boostAmount, trainingTicketsAmount, permanentBoostAmount);
}

namespace {

constexpr std::string_view kRewardsFile = "economy/level_rewards.yaml";
constexpr int kRequirementCount = 25;

/// The world's level rewards, in order of level.
struct RewardTable {
    explicit RewardTable(engine::World& world) {
        for (const engine::Node& row : world.Service<engine::Resources>().Yaml(kRewardsFile).Items())
            rewards.push_back(engine::Decode<LevelReward>(row, {world}));
        // A stable sort keeps rows of the same level in file order, so a lookup finds the one
        // written first.
        std::ranges::stable_sort(rewards, {}, &LevelReward::level);
    }

    engine::List<LevelReward> rewards;
};

// The result points into the list and is valid only while the list is unchanged; null means that
// the level has no row.
const LevelReward* Find(const engine::List<LevelReward>& rewards, int level) {
    const auto found = std::ranges::find(rewards, level, &LevelReward::level);
    return found == rewards.end() ? nullptr : &*found;
}

int ClampedLevel(int level) {
    return std::clamp(level, 1, kTopLevel);
}

}  // namespace

const engine::List<int>& LevelRequirements() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const engine::List<int> table = [] {
        // Entry 0 is a filler that lets a level index the table directly. Each rounded entry feeds
        // the next: 500, 600, 720, 864, then 1036.8 becomes 1037, and 1244.4 becomes 1244.
        engine::List<int> entries{0, 500};
        // In single precision, to the nearest whole number and ties to even, as the table has always been.
        while (entries.Count() < kRequirementCount)
            entries.push_back(static_cast<int>(std::nearbyint(static_cast<float>(entries.back()) * 1.2f)));
        return entries;
    }();
    return table;
}

std::optional<CurrencyAmount> LevelReward::Paid() const {
    const CurrencyAmount amounts[] = {{Currency::Gold, goldAmount},
                                      {Currency::Silver, silverAmount},
                                      {Currency::Boosts, boostAmount},
                                      {Currency::TrainingTickets, trainingTicketsAmount},
                                      {Currency::PermanentBoosts, permanentBoostAmount}};
    // The order of the array decides: a row with 100 gold and 50 silver pays the gold alone. A row
    // of zeros pays nothing.
    for (const CurrencyAmount& amount : amounts)
        if (amount.amount != 0) return amount;
    return std::nullopt;
}

const engine::List<LevelReward>& LevelRewards(engine::World& world) {
    return world.Service<RewardTable>().rewards;
}

RewardPair RewardsAt(const engine::List<LevelReward>& rewards, int level) {
    // Both are found by number, so a gap at the following level gives null even if a higher level
    // has a row.
    return {Find(rewards, level), Find(rewards, level + 1)};
}

float LevelState::Progress() const {
    // A requirement that was never stored gives an empty bar instead of a division by zero. The
    // result is not capped: 600 points of 500 give 1.2.
    return requirement > 0 ? static_cast<float>(points) / static_cast<float>(requirement) : 0.0f;
}

LevelState StoredLevel(engine::Storage& stores) {
    return {kExperienceLevel(stores).Get(), kExperience(stores).Get(), kExperienceNextLevelXP(stores).Get()};
}

bool CreateLevel(engine::Storage& stores) {
    // The level key alone marks an existing player; once it is there, nothing is touched.
    if (kExperienceLevel(stores).Exists()) return false;
    // Points won before the level display first ran count toward level 2.
    if (!kExperience(stores).Exists()) kExperience(stores).Set(1);
    kExperienceLevel(stores).Set(1);
    kExperienceNextLevelXP(stores).Set(LevelRequirements()[1]);
    return true;
}

LevelCheck CheckLevel(engine::Storage& stores, const engine::List<LevelReward>& rewards) {
    const engine::List<int>& table = LevelRequirements();
    const LevelState stored = StoredLevel(stores);
    // Any stored level from the top upward is brought back to the top. Points equal to the
    // requirement make Progress return 1, a full bar, and points won since are dropped.
    if (stored.level >= kTopLevel) {
        const LevelState top{kTopLevel, table[kTopLevel], table[kTopLevel]};
        kExperience(stores).Set(top.points);
        kExperienceLevel(stores).Set(top.level);
        kExperienceNextLevelXP(stores).Set(top.requirement);
        return {top};
    }
    // A stored level below 1 counts as 1, which keeps the table index in range.
    const int level = ClampedLevel(stored.level);
    // Against the table, not the stored requirement: a requirement that was never written must not raise a level and
    // leave the points below zero.
    if (stored.points <= table[level]) {
        if (stored.requirement != table[level]) kExperienceNextLevelXP(stores).Set(table[level]);
        return {{level, stored.points, table[level]}};
    }

    // One call raises one level, and the surplus waits for the next call. Level 1 with 1300 points
    // becomes level 2 with 800 points of 600 required. The level here is below the top, so the
    // entry after it exists.
    LevelCheck check{.state = {level + 1, stored.points - table[level], table[level + 1]}, .levelledUp = true};
    kExperience(stores).Set(check.state.points);
    kExperienceLevel(stores).Set(check.state.level);
    kExperienceNextLevelXP(stores).Set(check.state.requirement);
    // A level without a reward is still raised; the paid amount then stays empty.
    if (const LevelReward* reward = Find(rewards, check.state.level)) {
        check.paid = reward->Paid();
        // The wallet keeps the career fighter's tickets and permanent boosts in his file and their keys alike.
        if (check.paid) Wallet(stores).Add(check.paid->currency, check.paid->amount);
    }
    // Set only when a level was raised, not when a requirement was merely corrected.
    kChangedData(stores).Set(1);
    return check;
}

RC_CONTENT_RULE(EveryLevelHasOneReward, End) {
    const engine::List<LevelReward>& rewards = LevelRewards(check.world);
    for (int level = 1; level <= kTopLevel; ++level) {
        // Catches missing rows and duplicates alike, since a lookup would return null for the
        // first and ignore all but one of the second.
        const auto count = std::ranges::count(rewards, level, &LevelReward::level);
        if (count != 1)
            check.problems.push_back(fmt::format("{}: level {} has {} rewards, not 1", kRewardsFile, level, count));
    }
    for (const LevelReward& reward : rewards) {
        // Each comparison adds 1 for an amount that is not 0, so a row that pays nothing is
        // reported as well.
        const int amounts = (reward.goldAmount != 0) + (reward.silverAmount != 0) + (reward.boostAmount != 0) +
                            (reward.trainingTicketsAmount != 0) + (reward.permanentBoostAmount != 0);
        if (amounts != 1)
            check.problems.push_back(fmt::format("{}: level {} pays {} amounts; only the first would be paid",
                                                 kRewardsFile, reward.level, amounts));
    }
}

}  // namespace game
