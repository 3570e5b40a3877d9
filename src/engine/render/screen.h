#pragma once

#include <functional>

#include "engine/core/world.h"

namespace engine {

class DrawList;

/// The window as a world sees it, or what stands in for one when there is none. A service.
struct Screen {
    explicit Screen(World& world) : width(world.Config().screenSize.x), height(world.Config().screenSize.y) {}

    int width;
    int height;

    /// These fill the flat layers under and over the cameras' picture, and are called only for frames that are drawn.
    /// The lower one shows where a camera's background is transparent.
    std::function<void(DrawList&)> paintUnderlay;
    std::function<void(DrawList&)> paintOverlay;

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace engine
