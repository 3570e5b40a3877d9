#pragma once

#include "engine/core/math.h"

namespace engine {

/// The treatment of a camera's finished picture. The defaults leave it as it is.
struct PostSettings {
    /// Multiplies the picture; may exceed 1.
    Color tint;
    float contrast = 1.0f;
    float saturation = 1.0f;
    /// How far the corners go towards `vignetteColor`, from 0 to 1.
    float vignette = 0.0f;
    Color vignetteColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Colour fringes and smear towards the edges, from 0 to 1.
    float aberration = 0.0f;
    /// Torn scan lines, from 0 to 1.
    float glitch = 0.0f;
};

PostSettings Lerp(const PostSettings& from, const PostSettings& to, float t);

}  // namespace engine
