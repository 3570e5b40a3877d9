#include "game/combat/stamina_rules.h"

#include <algorithm>

namespace game {

float ShrunkPool(float pool, float loss) {
    constexpr float kSmallestPool = 1.0f;
    return std::max(pool - loss, kSmallestPool);
}

float PoolLossPerAttack(float energy, float pool) {
    return (1.0f - energy / pool) * 0.6f * 0.85f;
}

float BaseStaminaRegen(float pool, bool replacement) {
    constexpr float kPoolPerPoint = 750.0f;
    constexpr float kStarter = 1.95f;
    constexpr float kReplacement = 1.35f;
    return pool / kPoolPerPoint + (replacement ? kReplacement : kStarter);
}

float StaminaRegen(float curve, float base, float boost, bool computer) {
    constexpr float kComputerRate = 1.15f;
    constexpr float kHumanRate = 0.97f;
    return curve * base * boost * (computer ? kComputerRate : kHumanRate);
}

Pace FighterPace(const PaceInput& input) {
    constexpr float kWindedEnergy = 35.0f;
    constexpr float kWindedPace = 1.75f;
    constexpr float kTopPace = 2.2f;
    constexpr float kSlowestAttacks = 1.7f;
    constexpr float kSlowestSteps = 0.7f;

    float base = kWindedPace;
    float attacks = kWindedPace;
    if (input.energy >= kWindedEnergy) {
        base = std::clamp(2.0f * (input.speedAttribute * input.freshness / 5.0f + 0.666f), kWindedPace, kTopPace);
        attacks = input.slowMotion == 1.0f ? std::max(kSlowestAttacks, base * input.speedBoost)
                                           : input.speedBoost * base * input.slowMotion;
    }
    return {attacks, std::max(kSlowestSteps, input.speedBoost * input.slowMotion * base * 0.5f)};
}

}  // namespace game
