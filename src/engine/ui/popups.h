#pragma once

#include "engine/core/component.h"

namespace engine {

/// Short texts, such as damage numbers, that spring from a point of the 3D world, rise and fade. Sits on a canvas.
class Popups : public Component {
public:
    /// A hidden child with a rectangle, a group and a text, copied for each.
    Handle<Object> item;
    float seconds = 0.9f;
    /// In canvas units.
    float rise = 110.0f;

    /// Shows nothing when the point is behind the main camera.
    void Spawn(std::string text, Vec3 position);
};

}  // namespace engine
