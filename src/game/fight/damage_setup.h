#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/fight/fighting_form.h"

/// How hard each side hits.
namespace game {

/// What a fighter's base damages are multiplied by.
struct DamageFactors {
    float regular = 1.0f;
    float special = 1.0f;

    DamageFactors operator*(float factor) const { return {regular * factor, special * factor}; }
};

/// The base damage of every attack that no move overrides.
inline constexpr float kBasicPunchDamage = 50.0f;
inline constexpr size_t kDamageTableSize = 1500;

DamageFactors PlayerDamage(float power, float speed, RuleSet rules);
/// Before the mode's multiplier.
DamageFactors OpponentDamage(float power, float speed, float stageBonus, RuleSet rules);

/// For a name as the options spell it, such as "VERY HARD". An unknown name counts as "NORMAL".
float DifficultyMultiplier(std::string_view name);
/// For a name as the rivals event spells it, such as "VeryHard".
std::optional<float> RivalsMultiplier(std::string_view name);

/// The candidates for the opponent's damage multiplier.
struct DifficultyTerms {
    GameMode mode = GameMode::None;
    /// From the options, or from the online search or the event league, which have their own.
    float difficulty = 1.0f;
    /// Set in a rivals bout and in a title bout, where they take the difficulty's place.
    std::optional<float> rivals;
    std::optional<float> title;
    float careerStage = 1.0f;
};

float OpponentDamageMultiplier(const DifficultyTerms& terms);

/// A damage table, by attack id, in which every attack is a basic punch. Entries are life changes, so negative.
std::vector<float> BasicDamageTable(float regularFactor);

/// What a strong fighter's unlevelled moves gain.
float StrengthBonus(float totalStrength);

}  // namespace game
