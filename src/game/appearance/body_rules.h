#pragma once

/// The arithmetic of the body screen's two sliders, for weight and for height, both from 0 to 1.
namespace game {

/// The body's blend weights, from 0 to 100. At most one of the two is above 0.
struct BodyBlend {
    float fat = 0.0f;
    float muscle = 0.0f;
    /// Fat enough to lose the lines of its muscles.
    bool heavy = false;
};

/// Below the middle the weight slider adds fat, above it muscle; a middleweight's reaches only half as far either way.
BodyBlend BodyBlendAt(float slider, bool middleweight);
/// Where the weight slider stands for a body, the middle for neither fat nor muscle.
float WeightSliderFor(float fat, float muscle);

/// The tallest fighter of every weight class, in centimetres, at the height slider's 0.
inline constexpr float kTallest = 195.0f;
/// The height slider's 1 is `span` centimetres below the tallest.
float HeightAt(float slider, float span);
float HeightSliderFor(float height, float span);

}  // namespace game
