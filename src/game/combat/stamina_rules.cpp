/*
 * Works out stamina and pace from its arguments alone, with no state between calls. The regained
 * stamina is a product: a height from CurveAt, the base from BaseStaminaRegen, a boost and a rate
 * that differs for human and computer.
 */
#include "game/combat/stamina_rules.h"

#include <algorithm>

namespace game {

float ShrunkPool(float pool, float loss) {
    constexpr float kSmallestPool = 1.0f;
    return std::max(pool - loss, kSmallestPool);
}

float PoolLossPerAttack(float energy, float pool) {
    // The pool must not be 0, which ShrunkPool's floor of 1 ensures. At 50 energy of 100 the loss
    // is 0.5 * 0.51 = 0.255.
    return (1.0f - energy / pool) * 0.6f * 0.85f;
}

float BaseStaminaRegen(float pool, bool replacement) {
    constexpr float kPoolPerPoint = 750.0f;
    constexpr float kStarter = 1.95f;
    constexpr float kReplacement = 1.35f;
    return pool / kPoolPerPoint + (replacement ? kReplacement : kStarter);
}

float CurveAt(std::span<const engine::Vec2> points, float x) {
    if (points.empty()) return 0.0f;
    // The search is for a point strictly to the right, so the two neighbours differ in x and the
    // interpolation never divides by 0, even where points share an x.
    const auto after = std::ranges::find_if(points, [x](engine::Vec2 point) { return point.x > x; });
    if (after == points.begin()) return points.front().y;
    if (after == points.end()) return points.back().y;
    const engine::Vec2 before = *(after - 1);
    return engine::Lerp(before.y, after->y, engine::InverseLerp(before.x, after->x, x));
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
        // Attribute times freshness moves the pace between about 1.05 and 2.17; a product of 2
        // gives 2.132.
        base = std::clamp(2.0f * (input.speedAttribute * input.freshness / 5.0f + 0.666f), kWindedPace, kTopPace);
        // The floor holds at normal time alone, since in slow motion it would cancel the slowdown:
        // base 2 at 0.3 gives 0.6.
        attacks = input.slowMotion == 1.0f ? std::max(kSlowestAttacks, base * input.speedBoost)
                                           : input.speedBoost * base * input.slowMotion;
    }
    return {attacks, std::max(kSlowestSteps, input.speedBoost * input.slowMotion * base * 0.5f)};
}

}  // namespace game
