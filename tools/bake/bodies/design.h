#pragma once

#include "engine/core/node.h"

namespace bake {

/// An entry of one of the files in content/bodies.
using Design = engine::Node;

/// Lengths in those files are centimetres, which are easier on the eye at the scale of a face.
inline constexpr float kCentimetre = 0.01f;

}  // namespace bake
