#pragma once

#include <optional>

#include "game/fighter/attributes.h"

/// The health that a fighter carries through a survival run.
namespace game::survival {

/// The life that the bout gives the fighter, the one-bout boost and the permanent boost included, the pending
/// superior boost too.
float FullHealth(float health, BoostPercents boosts, bool superiorBoost);

struct Health {
    float remaining = 0.0f;
    float full = 0.0f;
};

/// A fighter grown stronger since the run's health was saved keeps the same share of it left. Nothing when the saved
/// health is not to be rescaled: unknown, or as high as the new one or higher.
std::optional<Health> Rescaled(Health saved, float full);

/// A number of health or strength as the survival screen shows it: whole, halves to the even neighbour.
int Shown(float value);

}  // namespace game::survival
