#pragma once

#include <optional>

#include "engine/ui/box.h"
#include "engine/ui/fill.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture;

enum class Scaling {
    /// All of the picture shows, in its own proportions.
    Contain,
    /// The picture keeps its proportions and is cropped to the widget.
    Cover,
    Stretch,
};

/// A picture or a camera's render target, tinted by `color`. With no picture it shows nothing.
class Image : public Graphic {
public:
    Asset<Texture> picture;
    Scaling scaling = Scaling::Contain;
    /// The share that shows, from 0 to 1.
    float fill = 1.0f;
    FillFrom fillFrom = FillFrom::Left;
    /// What `color` blends into toward the bottom, or toward the right when `across` is set.
    std::optional<Color> gradient;
    bool across = false;
    /// Of the corners.
    float radius = 0.0f;
    /// How far the top edge lies to the right of the bottom edge.
    float slant = 0.0f;
    float border = 0.0f;
    Color borderColor;
    /// How far a shadow or a glow reaches.
    float shadow = 0.0f;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 shadowOffset{0.0f};
    bool additive = false;
    /// The frame of the picture, in its pixels, that keeps its size while the middle stretches.
    std::optional<Insets> slices;

    /// Shows the texture resource of that name; nothing when there is none.
    void SetPicture(std::string name);

    void Paint(Painter& painter, Vec2 size) const override;

protected:
    bool solid = false;
};

/// An image that is a plain shape while it has no picture, and that swallows taps.
class Panel : public Image {
public:
    Panel() {
        solid = blocks = true;
        scaling = Scaling::Cover;
    }
};

}  // namespace engine
