/*
 * Works out what a blow does to life, recoverable damage, stamina, guard and critical meter,
 * without keeping any state. A hit value first passes through DefendedHit or DefendedGroundHit,
 * and the result feeds the matching damage and recovery functions. Those values are negative,
 * which decides the direction of each min, max and subtraction. The pools and start life are
 * divisors and must not be zero.
 */
#include "game/combat/damage_rules.h"

#include <algorithm>
#include <array>

namespace game {

float DefendedHit(float hitValue, float defenceValue) {
    constexpr float kSting = 1.0f;
    // Subtracting makes a negative hit heavier: -10 at a defence of 0.8 becomes -9.
    return hitValue * defenceValue - kSting;
}

float StandUpDamage(float defendedHit, float multiplier, const Condition& defender) {
    constexpr float kExhaustedFactor = 1.333f;
    constexpr float kHumanHandicap = 1.05f;
    // Full energy gives 1.0 and none gives 1.333. The current pool is the measure here, whereas
    // the critical meter uses the full one.
    const float fatigue = kExhaustedFactor - defender.energy / defender.pool / 3.0f;
    const float damage = fatigue * multiplier * (defendedHit * 2.0f) * 0.7f * 0.666f;
    return defender.computer ? damage : damage * kHumanHandicap;
}

float RecoverableAfterHit(float recoverable, float defendedHit, float startLife) {
    constexpr float kShare = 0.4f;
    constexpr float kCap = 0.15f;
    // Subtracting a negative hit adds to the recoverable part: 5 with a hit of -10 becomes 9,
    // capped at 15 for a start life of 100.
    return std::min(recoverable - defendedHit * kShare, startLife * kCap);
}

float BlockStaminaChange(float attackerPower) {
    constexpr float kPowerPerPoint = 80.0f;
    return -attackerPower / kPowerPerPoint;
}

int GuardLimit(int extraBlocks) {
    return extraBlocks + 2;
}

int HurtGuardLimit(int weakness) {
    return weakness + 4;
}

float CriticalGain(float knockOutValue, const Condition& defender) {
    constexpr float kSpentEnergy = 25.0f;
    constexpr float kSpentFatigue = 5.0f;
    constexpr float kMaxWeight = 7.5f;
    constexpr float kComputerShare = 0.925f;
    constexpr float kHumanShare = 0.825f;
    // The factor climbs from 1 towards 2 as energy falls, then jumps to 5 at 25 energy or less.
    const float fatigue = defender.energy <= kSpentEnergy ? kSpentFatigue : 2.0f - defender.energy / defender.fullPool;
    const float wear = 1.2f - defender.life / defender.startLife / 5.0f;
    // A fresh fighter reaches the cap exactly at a knock-out value of 6, a spent one already at
    // 1.2.
    const float weight = std::min(fatigue * knockOutValue * 1.25f, kMaxWeight);
    return wear * weight * (defender.computer ? kComputerShare : kHumanShare);
}

float CriticalAfterRest(float meter, const Condition& fighter) {
    constexpr float kRestedDrain = 1.89f;
    // A step takes off 1.89 at full energy and about 2.65 at none, and the meter stops at zero.
    return std::max(0.0f, meter - kRestedDrain * (1.4f - fighter.energy / fighter.fullPool / 2.5f));
}

bool EarnsCut(int level, float life, float startLife) {
    constexpr float kLifePerLevel = 0.1f;
    // The comparison is strict: with a start life of 100, level 2 needs life below 80, not at it.
    return life < startLife - static_cast<float>(level) * (startLife * kLifePerLevel);
}

float DefendedGroundHit(float hitValue, float defenceValue) {
    constexpr float kHeaviestHit = -1700.0f;
    constexpr float kSting = 3.0f;
    // Hits are negative, so max limits the heaviest one; the sting is added after that limit.
    return std::max(hitValue, kHeaviestHit) * defenceValue - kSting;
}

float GroundDamage(float defendedHit, float multiplier, int comboHits) {
    constexpr std::array kComboFactors{1.0f, 2.0f, 2.1f, 2.5f};
    // Three hits give 2.5, but a fourth is off the table and falls back to 1.
    const bool listed = comboHits >= 0 && comboHits < std::ssize(kComboFactors);
    return multiplier * (listed ? kComboFactors[comboHits] : 1.0f) * defendedHit * 0.7f;
}

float RecoverableAfterGroundHit(float recoverable, float defendedHit, float startLife) {
    constexpr float kShare = 0.65f;
    constexpr float kCap = 0.5f;
    return std::min(recoverable - defendedHit * kShare, startLife * kCap);
}

}  // namespace game
