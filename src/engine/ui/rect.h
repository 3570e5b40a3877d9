#pragma once

#include "engine/core/component.h"
#include "engine/ui/box.h"

namespace engine {

/// A point of a box, from (0, 0) at the bottom left to (1, 1). Content writes [x, y] or a name such as top-left.
struct Anchor {
    float x = 0.5f, y = 0.5f;

    operator Vec2() const { return {x, y}; }
};

/// A width and a height in canvas units. Content may write `fill` or `fit` for either.
struct RectSize {
    /// Takes all the room there is.
    static constexpr float kFill = -1.0f;
    /// Takes what the text or the children need.
    static constexpr float kFit = -2.0f;

    float x = kFill, y = kFill;

    float operator[](int axis) const { return axis == 0 ? x : y; }
};

/// Where a widget lies in its parent: `area` picks a share of the parent, `margin` is taken off that, and a box of
/// `size` is pushed toward `anchor` in what remains and then moved by `offset`. An object without one fills its parent.
/// The object's own position, scale and rotation about Z come on top, which leaves them free for animation.
class Rect : public Component {
public:
    Anchor anchor;
    RectSize size;
    Vec2 offset{0.0f};
    Insets margin;
    /// Left, bottom, right and top as shares of the parent.
    Vec4 area{0.0f, 0.0f, 1.0f, 1.0f};
    /// What the widget turns and scales about.
    Anchor pivot;
    /// Stays out of the parent's row, column or grid.
    bool floating = false;
};

/// The size that a widget has right now in canvas units, or would have if it were shown.
Vec2 SizeOf(const Object& widget);
/// The pixels that a widget covers, or would cover if it were shown.
Box ScreenBoxOf(const Object& widget);
/// Turns a pixel of the screen into canvas units from the widget's centre.
Vec2 ToWidget(const Object& widget, Vec2 pixel);

}  // namespace engine
