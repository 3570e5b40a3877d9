/*
 * Works out how hard each side hits, purely from its arguments. PlayerDamage and OpponentDamage
 * turn power and speed into factors, and BasicDamageTable spreads a regular factor over a whole
 * table. OpponentDamageMultiplier picks one multiplier from the candidates and leaves applying it
 * to the caller.
 */
#include "game/fight/damage_setup.h"

#include <algorithm>
#include <array>

#include "game/core/mode_table.h"
#include "game/shell/options.h"

namespace game {
namespace {

struct DifficultyRow {
    Difficulty level;
    std::string_view rivalsName;
    float multiplier;
};

constexpr DifficultyRow kNormal{Difficulty::Normal, "Normal", 1.2f};
// One row serves two spellings: NameOf(level) matches the options' names and `rivalsName` the
// rivals event's. The normal row has its own constant because unknown options names fall back to
// it.
constexpr std::array kDifficulties{
    DifficultyRow{Difficulty::Easy, "Easy", 0.9f},     kNormal,
    DifficultyRow{Difficulty::Hard, "Hard", 1.75f},    DifficultyRow{Difficulty::VeryHard, "VeryHard", 2.1f},
    DifficultyRow{Difficulty::Insane, "Insane", 2.4f}, DifficultyRow{Difficulty::Mayhem, "Mayhem", 2.8f},
};

/// Power, with up to half as much again for speed.
float HittingForce(float power, float speed) {
    const float share = power / kNominalAttribute;
    // With power and speed both nominal this is 1 + 0.1 + 0.5 = 1.6. With no power, 0.1 is left
    // whatever the speed.
    return share + 0.1f + speed * (share * 0.5f) / kNominalAttribute;
}

}  // namespace

DamageFactors PlayerDamage(float power, float speed, RuleSet rules) {
    // Street rules lower only the regular factor: at nominal power and speed it is 1.6 * 1.6 =
    // 2.56 instead of 8, while the special one is 5.12 under either.
    const DamageFactors perForce{.regular = rules == RuleSet::Street ? 1.6f : 5.0f, .special = 3.2f};
    return perForce * HittingForce(power, speed);
}

DamageFactors OpponentDamage(float power, float speed, float stageBonus, RuleSet rules) {
    const DamageFactors perForce{.regular = rules == RuleSet::Street ? 1.7f : 5.1f, .special = 2.9f};
    return perForce * (stageBonus * HittingForce(power, speed));
}

float DifficultyMultiplier(std::string_view name) {
    const auto found =
        std::ranges::find(kDifficulties, name, [](const DifficultyRow& row) { return NameOf(row.level); });
    return found != kDifficulties.end() ? found->multiplier : kNormal.multiplier;
}

// An unknown name gives none, which leaves the fallback to the caller.
std::optional<float> RivalsMultiplier(std::string_view name) {
    const auto found = std::ranges::find(kDifficulties, name, &DifficultyRow::rivalsName);
    return found != kDifficulties.end() ? std::optional(found->multiplier) : std::nullopt;
}

float OpponentDamageMultiplier(const DifficultyTerms& terms) {
    const ModeTraits& mode = TraitsOf(terms.mode);
    // The title multiplier comes first, but only in a mode that has title bouts. Rivals count only
    // where the mode goes by difficulty.
    if (mode.titleBouts && terms.title) return *terms.title;
    switch (mode.damage) {
        case DamageFrom::Difficulty: return terms.rivals.value_or(terms.difficulty);
        // A career stage can raise the damage but not lower it: 0.8 counts as 1.
        case DamageFrom::CareerStage: return std::max(terms.careerStage, 1.0f);
        case DamageFrom::Flat: return 1.0f;
    }
    return 1.0f;
}

std::vector<float> BasicDamageTable(float regularFactor) {
    // A factor of 2 fills all 1500 entries with -100.
    return std::vector(kDamageTableSize, -kBasicPunchDamage * regularFactor);
}

float StrengthBonus(float totalStrength) {
    // A total strength of 3500 gives 1.5.
    return 1.0f + totalStrength / 7000.0f;
}

}  // namespace game
