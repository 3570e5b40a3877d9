#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "engine/ui/box.h"
#include "engine/ui/fill.h"

namespace engine {

class GlyphAtlas;

/// Two colours that blend across a box, downward or to the right.
struct Shade {
    Color from;
    Color to;
    bool across = false;
};

/// A rectangle around the origin with rounded corners, whose top edge lies `slant` to the right of its bottom edge.
struct Shape {
    Vec2 size{0.0f};
    float radius = 0.0f;
    float slant = 0.0f;
};

/// Where and how one widget is painted.
struct PaintState {
    /// From canvas units around the widget's centre to pixels.
    Affine toScreen;
    /// The canvas's own scale. Glyphs are rasterised for it, so that a scale animation makes no new ones.
    float pixelsPerUnit = 1.0f;
    /// In pixels.
    Box clip;
    Color tint;
};

/// Turns widgets' shapes, pictures and glyphs into triangles. Edges are smoothed by a fringe one pixel wide.
class Painter {
public:
    Painter(DrawList& list, GlyphAtlas& atlas) : list(list), atlas(atlas) {}

    /// Starts a widget: no texture, no cut, ordinary blending.
    void Begin(const PaintState& state);
    void SetAdditive(bool additive) { brush.additive = additive; }
    /// Shows only `amount` of what is painted inside `box` from here on.
    void SetFill(Box box, FillFrom from, float amount);

    void Fill(const Shape& shape, const Shade& shade);
    /// Cuts the shape out of a picture that lies over `picture`.
    void Fill(const Shape& shape, const Shade& shade, std::shared_ptr<const Texture> texture, Box picture);
    /// A line along the inside of the shape's edge.
    void Stroke(const Shape& shape, float width, Color color);
    /// A haze that fades out over `reach` beyond the edge of the shape, moved by `offset`.
    void Glow(const Shape& shape, float reach, Vec2 offset, Color color);
    /// Stretches a picture over `box`. Its `border`, in its own pixels, keeps its size.
    void Slices(std::shared_ptr<const Texture> texture, Box box, Insets border, const Shade& shade);

    struct GlyphLook {
        Shade shade;
        /// Whether the colours of the text's markup are left out, as for its outline and shadow.
        bool plain = false;
        float outline = 0.0f;
        Vec2 offset{0.0f};
        bool italic = false;
    };
    void Glyphs(std::span<const PlacedGlyph> glyphs, const GlyphLook& look);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    /// Keeps the points whose dot product with `normal` is at most `limit`.
    struct Cut {
        Vec2 normal;
        float limit;
    };
    using Loop = std::vector<Corner>;

    int CornerSteps(float radius) const;
    Loop Outline(const Shape& shape, float inset, const Shade& shade) const;
    /// Whether every outline from the shape's own to the one `inset` further in lies the same distance further in at
    /// each of its points, so that one band spans them.
    bool EvenlyInset(const Shape& shape, float inset) const;
    void UsePlainColor(const Shape& shape);
    void FillLoops(const Shape& shape, const Shade& shade, std::optional<Box> picture);
    void Band(const Loop& inner, const Loop& outer);
    /// Fills a convex loop around the origin, a half pixel outside the shape, with one triangle to the middle from each
    /// of its edges, softened over a pixel inside it by the atlas.
    void SoftFan(const Loop& outside, Color middle);
    void Polygon(std::span<const Corner> corners);
    void Emit(std::span<const Corner> corners);
    float HalfPixel() const;
    static Loop Clipped(const Loop& corners, Cut cut);
    static Loop Faded(Loop loop);

    DrawList& list;
    GlyphAtlas& atlas;
    PaintState state;
    Brush brush;
    /// The convex regions that the fill leaves visible; none when all is.
    std::vector<std::vector<Cut>> regions;
    std::vector<Vertex2D> vertices;
};

}  // namespace engine
