#include "game/fight/damage_setup.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct Difficulty {
    std::string_view name;
    std::string_view rivalsName;
    float multiplier;
};

constexpr Difficulty kNormal{"NORMAL", "Normal", 1.2f};
constexpr std::array kDifficulties{
    Difficulty{"EASY", "Easy", 0.9f},     kNormal,
    Difficulty{"HARD", "Hard", 1.75f},    Difficulty{"VERY HARD", "VeryHard", 2.1f},
    Difficulty{"INSANE", "Insane", 2.4f}, Difficulty{"MAYHEM", "Mayhem", 2.8f},
};

/// Power, with up to half as much again for speed.
float HittingForce(float power, float speed) {
    const float share = power / kNominalAttribute;
    return share + 0.1f + speed * (share * 0.5f) / kNominalAttribute;
}

}  // namespace

DamageFactors PlayerDamage(float power, float speed, RuleSet rules) {
    const DamageFactors perForce{.regular = rules == RuleSet::Street ? 1.6f : 5.0f, .special = 3.2f};
    return perForce * HittingForce(power, speed);
}

DamageFactors OpponentDamage(float power, float speed, float stageBonus, RuleSet rules) {
    const DamageFactors perForce{.regular = rules == RuleSet::Street ? 1.7f : 5.1f, .special = 2.9f};
    return perForce * (stageBonus * HittingForce(power, speed));
}

float DifficultyMultiplier(std::string_view name) {
    const auto found = std::ranges::find(kDifficulties, name, &Difficulty::name);
    return found != kDifficulties.end() ? found->multiplier : kNormal.multiplier;
}

std::optional<float> RivalsMultiplier(std::string_view name) {
    const auto found = std::ranges::find(kDifficulties, name, &Difficulty::rivalsName);
    return found != kDifficulties.end() ? std::optional(found->multiplier) : std::nullopt;
}

float OpponentDamageMultiplier(const DifficultyTerms& terms) {
    const GameMode mode = terms.mode;
    if (mode == GameMode::QuickFight && terms.title) return *terms.title;
    if (IsQuickBout(mode) || IsEventLeague(mode) || mode == GameMode::Multiplayer)
        return terms.rivals.value_or(terms.difficulty);
    if (mode == GameMode::Career || IsCareerEvent(mode)) return std::max(terms.careerStage, 1.0f);
    return 1.0f;
}

std::vector<float> BasicDamageTable(float regularFactor) {
    return std::vector(kDamageTableSize, -kBasicPunchDamage * regularFactor);
}

float StrengthBonus(float totalStrength) {
    return 1.0f + totalStrength / 7000.0f;
}

}  // namespace game
