#pragma once

#include <optional>
#include <vector>

#include "engine/ui/box.h"

namespace engine {

class Canvas;
class Control;
class Object;

/// An object of a canvas as it stands on the screen. Good only until the tree changes.
struct Widget {
    Object* object = nullptr;
    /// In canvas units.
    Vec2 size{0.0f};
    /// From canvas units around its centre to pixels.
    Affine toScreen;
    float pixelsPerUnit = 1.0f;
    /// The pixels that it may use.
    Box clip;
    Color tint;
    bool interactable = true;
    bool touchable = true;
    /// Whether a finger stops here.
    bool blocks = false;
    /// Its own, or that of its nearest ancestor with one.
    Control* control = nullptr;

    Box ScreenBox() const { return toScreen.Bounds(Box::OfSize(size)); }
    /// Whether it is a control itself, rather than a part drawn inside one.
    bool IsControl() const;
    bool IsVisible() const;
    bool Covers(Vec2 pixel) const;
};

/// Widgets from the back to the front.
class Widgets : public std::vector<Widget> {
public:
    /// Adds the canvas and all that it shows.
    void AddCanvas(const Canvas& canvas);

    /// The foremost widget that stops a finger at that pixel, or null.
    const Widget* At(Vec2 pixel) const;
    /// A pixel at which a finger reaches the widget's own control, if there is one.
    std::optional<Vec2> Reach(const Widget& widget) const;
};

/// The widget that an object is, or would be if it were shown.
Widget Locate(const Object& object);

}  // namespace engine
