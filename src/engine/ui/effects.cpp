/*
 * Works out how effects alter a widget's Look. Each Apply adds to or multiplies what is already
 * there, so several effects can combine on one widget. Appear and Pulse derive their motion from
 * real time alone.
 */
#include "engine/ui/effects.h"

#include <numbers>

#include "engine/core/declare.h"

namespace engine {

void Group::FadeTo(float target, float seconds) {
    // Stops an earlier fade, which would otherwise keep writing alpha as well; the new one starts
    // from the current value.
    fading.Cancel();
    fading = Tween(alpha, target, seconds, [this](float value) { alpha = value; }, {.unscaled = true});
}

void Group::Apply(Look& look) const {
    look.tint.a *= Clamp01(alpha);
    look.interactable &= interactable;
    look.touchable &= blocks;
    look.clips |= clips;
}

void Appear::Apply(Look& look) const {
    // Never quite clear, so that what is appearing already counts as being on screen.
    constexpr float kFaintest = 0.02f;
    const float progress = InverseLerp(delay, delay + seconds, static_cast<float>(Time().RealNow() - began));
    const float eased = Eased(Ease::OutCubic, progress);
    look.tint.a *= std::max(eased, kFaintest);
    look.shift += from * (1.0f - eased);
    look.scale *= scale + (1.0f - scale) * Eased(Ease::OutBack, progress);
}

void Pulse::Apply(Look& look) const {
    const double now = Time().RealNow();
    // Swell runs from 0 to 1 and back once a period: with 1.4 seconds it peaks at 0.7.
    const auto swell = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * now / period));
    look.scale *= 1.0f + scale * swell;
    look.tint.a *= 1.0f - fade * swell;
    look.shift += sway * swell;
    // The angle is wrapped while still a double, so a long running time costs no precision in the
    // float.
    look.degrees -= static_cast<float>(std::fmod(now * spin, 360.0));
}

RC_COMPONENT(Group) {
    RC_FIELDS(alpha, interactable, blocks, clips);
    RC_OPERATIONS(FadeTo);
}

RC_COMPONENT(Appear) {
    RC_FIELDS(from, scale, seconds, delay);
    RC_OPERATIONS(Play);
}

RC_COMPONENT(Pulse) {
    RC_FIELDS(scale, fade, sway, period, spin);
}

}  // namespace engine
