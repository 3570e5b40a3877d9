#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace game {

/// One step of a critically damped approach that takes about `seconds`. `velocity` is kept from step to step.
inline engine::Vec3 SmoothDamp(engine::Vec3 from, engine::Vec3 to, engine::Vec3& velocity, float seconds, float delta) {
    const float stiffness = 2.0f / seconds;
    const float decay = std::exp(-stiffness * delta);
    const engine::Vec3 gap = from - to;
    const engine::Vec3 pull = (velocity + gap * stiffness) * delta;
    velocity = (velocity - pull * stiffness) * decay;
    return to + (gap + pull) * decay;
}

}  // namespace game
