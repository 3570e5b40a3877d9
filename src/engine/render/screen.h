#pragma once

#include <functional>

#include "engine/core/math.h"

namespace engine {

class DrawList;

/// The window as a world sees it, or what stands in for one when there is none. A service.
struct Screen {
    int width = 1280;
    int height = 720;

    /// Fills the flat layer over the cameras' picture. Called only for frames that are drawn.
    std::function<void(DrawList&)> paintOverlay;

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace engine
