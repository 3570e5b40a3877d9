#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// What the picture may cost. A service; changes show from the next frame. The flat layers are always drawn sharp.
struct Quality {
    /// The cameras draw as many rows as this has, rather than as many as the screen has, and never more.
    std::optional<glm::ivec2> resolution;
    /// Multiplies the resolution, from 0.1 to 1.
    float renderScale = 1.0f;
    /// From 0, the sharpest textures, to 3.
    int mipmapLimit = 0;
    /// Frames a second that the window aims at.
    int targetFrameRate = 60;

    /// The share of the screen's width and height that the cameras draw.
    float Scale(int screenHeight) const {
        const float fit = resolution ? static_cast<float>(resolution->y) / static_cast<float>(screenHeight) : 1.0f;
        return glm::clamp(glm::min(fit, 1.0f) * renderScale, 0.1f, 1.0f);
    }
};

}  // namespace engine
