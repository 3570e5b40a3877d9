/*
 * Maps progress from 0 to 1 onto eased progress. Quad, Cubic and Back define the slow-start
 * shapes, and Out and InOut derive the other variants from them by mirroring. Eased picks the
 * curve and does not clamp its input.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below zero before rising: at 0.5 it gives about -0.088, so a tween first moves slightly
    // away from its target.
    return t * t * (t + kOvershoot * (t - 1.0f));
}

float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

float InOut(float (*in)(float), float t) {
    // Each half runs the curve at double speed and half height, and they meet at 0.5. For Quad,
    // 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

/// A fall and three rebounds, each a quarter as high as the last.
float Bounce(float t) {
    // The fall takes 1 unit and the rebounds 1, 0.5 and 0.25, which add up to 2.75. The added
    // constants make neighbouring pieces meet at exactly 1.
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    if (x < 1.0f) return x * x;
    if (x < 2.0f) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace engine
