#include "game/appearance/body_rules.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kMiddle = 0.5f;
/// A middleweight's slider stops this far from the middle.
constexpr float kMiddleweightReach = 0.25f;
/// The blend weight of the slider's ends.
constexpr float kBlendPerSlider = 200.0f;

}  // namespace

BodyBlend BodyBlendAt(float slider, bool middleweight) {
    const float fromMiddle = slider - kMiddle;
    if (slider < kMiddle) {
        const float lean = middleweight ? std::max(fromMiddle, -kMiddleweightReach) : fromMiddle;
        return {.fat = lean * -kBlendPerSlider, .heavy = lean < -kMiddleweightReach};
    }
    return {.muscle = (middleweight ? std::min(fromMiddle, kMiddleweightReach) : fromMiddle) * kBlendPerSlider};
}

float WeightSliderFor(float fat, float muscle) {
    return kMiddle + (muscle - fat) / kBlendPerSlider;
}

float HeightAt(float slider, float span) {
    return kTallest - span * slider;
}

float HeightSliderFor(float height, float span) {
    return (kTallest - height) / span;
}

}  // namespace game
