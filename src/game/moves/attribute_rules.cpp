/*
 * Works out how far an attribute rises and when a tap is refused, without changing the fighter or
 * the balance itself. A tap runs CheckTap first, then TapStep on the balance, then RaisedByTap,
 * which relies on the attribute being below its cap. Training calls RaisedByTraining alone, so
 * that one makes its own check.
 */
#include "game/moves/attribute_rules.h"

#include <algorithm>

#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

constexpr float kValuesPerEntry = 100.0f;

constexpr auto kMultipliers = [] {
    constexpr size_t kSecondWindEntry = 20;
    std::array<float, 41> table{1.0f};
    for (size_t entry = 1; entry < table.size(); ++entry)
        table[entry] = table[entry - 1] * (entry == kSecondWindEntry ? 1.5f : 0.91f);
    return table;
}();

struct StepTier {
    int fromBalance;
    int step;
};
// Highest first, since the first tier reached wins: 250 points give 10, while 100 points reach
// none and give 1.
constexpr std::array kStepTiers{StepTier{500, 25}, StepTier{200, 10}, StepTier{101, 5}};

}  // namespace

float AttributeMultiplier(float value) {
    // An attribute at 350 gives 2.5, cut to entry 2: 0.91 x 0.91, about 0.83 per point. Values
    // under 200 use entry 0, and from 4100 on the last entry, 40, holds.
    const float entry = (value - kValuesPerEntry) / kValuesPerEntry;
    return kMultipliers[static_cast<size_t>(std::clamp(entry, 0.0f, kMultipliers.size() - 1.0f))];
}

int TapStep(int balance) {
    for (const StepTier& tier : kStepTiers)
        if (balance >= tier.fromBalance) return tier.step;
    return 1;
}

TapRefusal CheckTap(const FighterStats& fighter, const FighterStats& caps, Attribute attribute, int balance) {
    if (fighter.Total() >= caps.Total()) return TapRefusal::FighterMaxed;
    if (fighter[attribute] >= caps[attribute]) return TapRefusal::AttributeMaxed;
    return balance < 1 ? TapRefusal::NoPoints : TapRefusal::None;
}

float RaisedByTap(const FighterStats& fighter, const FighterStats& caps, Attribute attribute, int step) {
    const float value = fighter[attribute];
    return std::min(value + AttributeMultiplier(value) * step * fighter.TrainingBoost, caps[attribute]);
}

float RaisedByTraining(const FighterStats& fighter, const FighterStats& caps, Attribute attribute, float amount) {
    const float value = fighter[attribute];
    // Without this the minimum below would pull a value above the cap down to it.
    if (value >= caps[attribute]) return value;
    const float gain = attribute == Attribute::Health ? AttributeMultiplier(value) * amount : amount;
    return std::min(value + gain, caps[attribute]);
}

}  // namespace game
