/*
 * Computes survival health without reading or writing any save.
 */
#include "game/career/survival_rules.h"

#include <cmath>

#include "game/core/bout_keys.h"
#include "game/fight/fighting_form.h"

namespace game::survival {

float FullHealth(float health, BoostPercents boosts, bool superiorBoost) {
    // boosts is a copy, so the caller's percentages stay unchanged.
    if (superiorBoost) boosts.permanent += kSuperiorBoostPercent;
    return FullLife(boosts.Raise(health));
}

std::optional<Health> Rescaled(Health saved, float full) {
    // Also keeps the division below from dividing by zero.
    if (saved.full == 0.0f || saved.remaining == 0.0f || saved.full >= full) return std::nullopt;
    // 50 of 100 becomes 60 of 120.
    return Health{.remaining = saved.remaining * full / saved.full, .full = full};
}

int Shown(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace game::survival
