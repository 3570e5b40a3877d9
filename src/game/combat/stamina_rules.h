#pragma once

#include <span>

#include "engine/core/math.h"

namespace game {

/// The stamina pool after losing `loss`. It is a divisor elsewhere, so it never reaches 0.
float ShrunkPool(float pool, float loss);

/// What throwing an attack costs the pool: nothing on a full bar, most on an empty one.
float PoolLossPerAttack(float energy, float pool);

/// Stamina per physics step, before the curve; a survival wave's newcomer recovers more slowly.
float BaseStaminaRegen(float pool, bool replacement);

/// The height at `x` of the line through `points`, which run from left to right. It is level beyond their ends.
float CurveAt(std::span<const engine::Vec2> points, float x);

/// Stamina regained in one physics step.
float StaminaRegen(float curve, float base, float boost, bool computer);

struct PaceInput {
    float energy = 0;
    /// Stamina over the full pool, from 0 to 1.
    float freshness = 1;
    float speedAttribute = 1;
    float speedBoost = 1;
    float slowMotion = 1;
};

/// The values of the "Speed" and "MovementSpeed" parameters.
struct Pace {
    float attacks = 0;
    float steps = 0;
};

Pace FighterPace(const PaceInput& input);

}  // namespace game
