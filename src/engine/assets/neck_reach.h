#pragma once

#include "engine/core/math.h"

/// The range of a neck, shared by the clips, which are baked within it, and by whatever turns a head as the game runs.
namespace engine {

/// How far a head turns from the chest, in degrees: turned to either side, lowered, raised, and tipped to either side.
inline constexpr float kHeadTurn = 75.0f;
inline constexpr float kHeadDown = 45.0f;
inline constexpr float kHeadUp = 35.0f;
inline constexpr float kHeadTip = 30.0f;

/// A face's rotation from the chest told as angles: turned to the right, lowered, then tipped to the right.
struct HeadAngles {
    float right;
    float down;
    float tip;
};

HeadAngles AnglesOf(Quat face);
/// The face turned, lowered and tipped in that order.
Quat FaceOf(HeadAngles angles);
/// `face`, seen from the chest, kept within the range that a neck allows.
Quat WithinNeckReach(Quat face);

}  // namespace engine
