#include "game/combat/aim_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace game {

HeightBend BendToMeet(float drop, float aimHeight) {
    // The waist that bends, and how far in front of it a glove lands.
    constexpr float kWaistHeight = 1.05f;
    constexpr float kGloveAhead = 0.65f;
    // Beyond this the boxer would fold over or fall back rather than punch.
    constexpr float kMostDegrees = 25.0f;

    const float up = aimHeight - kWaistHeight;
    const float arm = std::hypot(kGloveAhead, up);
    const float raised = std::atan2(up, kGloveAhead);
    const float wanted = std::asin(std::clamp((up - drop) / arm, -1.0f, 1.0f));
    const float degrees = std::clamp(glm::degrees(raised - wanted), -kMostDegrees, kMostDegrees);
    return {degrees, arm * std::cos(raised - glm::radians(degrees)) - kGloveAhead};
}

}  // namespace game
