#pragma once

#include "engine/core/component.h"

namespace engine {

class Painter;

/// Something that a widget shows. A `Handle<Graphic>` takes an image, a panel, an icon or a text alike.
class Graphic : public Component {
public:
    Color color;
    /// Whether a finger stops here, instead of reaching what lies beneath.
    bool blocks = false;

    /// Paints a box of `size` around the origin.
    virtual void Paint(Painter& painter, Vec2 size) const = 0;
    /// What a size of `fit` comes to when the widget may be `width` wide.
    virtual Vec2 PreferredSize(float /*width*/) const { return Vec2(0.0f); }
};

}  // namespace engine
