#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

/// The root of a tree of widgets. It covers the screen, also when it lies inside another canvas.
class Canvas : public Component {
public:
    /// The units that every screen is laid out for.
    static constexpr Vec2 kReferenceSize{1280.0f, 720.0f};

    /// Higher ones are drawn later and touched first.
    int order = 0;
    /// Lies behind the 3D picture, and shows where the cameras' backgrounds are clear.
    bool underCameras = false;
    /// 0 scales the reference size to the screen's width and 1 to its height. Unset, whichever keeps all of it in view.
    std::optional<float> match;

    float PixelsPerUnit() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
