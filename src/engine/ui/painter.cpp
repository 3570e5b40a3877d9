/*
 * Breaks shapes, pictures and glyphs into convex polygons in the widget's own units, with y up.
 * Outline makes loops of corners at chosen insets, and Band joins two such loops into soft edges,
 * strokes and glows. Every polygon passes through Polygon, which cuts it to the fill's regions,
 * and Emit, which moves it to the screen, tints it and adds it to the list. Begin must come first;
 * the brush and the regions then last until they are set again.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/render/texture.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kItalicLean = 0.2f;
constexpr int kLargestGlyph = 256;
/// Past this many pixels, skipping the texture saves more than a draw call of its own costs.
constexpr float kLargeShape = 200.0f * 200.0f;

Color ShadeAt(const Shade& shade, Box box, Vec2 point) {
    // Runs from 0 at the top to 1 at the bottom, or from left to right when `across` is set.
    const float along =
        shade.across ? InverseLerp(box.min.x, box.max.x, point.x) : InverseLerp(box.max.y, box.min.y, point.y);
    return Lerp(shade.from, shade.to, along);
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Half the size of the box that a shape's corners are rounded in, its slant left out.
Vec2 HalfSize(const Shape& shape) {
    // Outline leans the shape by half the slant to either side, so taking the slant off here keeps
    // the whole width at `size.x`.
    return glm::max(shape.size - Vec2(std::abs(shape.slant), 0.0f), 0.0f) * 0.5f;
}

}  // namespace

void Painter::Begin(const PaintState& newState) {
    state = newState;
    // Assigning the whole brush also drops the texture and the blending of whatever was painted
    // before.
    brush = {.clip = {state.clip.min, state.clip.max}};
    regions.clear();
}

void Painter::SetFill(Box box, FillFrom from, float amount) {
    // No regions means no cutting, which is how a full shape is painted.
    regions.clear();
    if (amount >= 1.0f) return;
    if (from != FillFrom::Clockwise && from != FillFrom::CounterClockwise) {
        // Indexed by FillFrom, so the order must stay Left, Right, Bottom, Top.
        constexpr std::array<Vec2, 4> kGrowth{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        const Vec2 growth = kGrowth[static_cast<int>(from)];
        // A cut keeps the points whose product with its normal is at most the limit. From the left
        // at 0.3, x may reach 0.3 of the box; from the right, the normal is turned round and x
        // must be at least 0.7 of it.
        regions.push_back({{growth, glm::dot(growth, box.At(0.5f + growth * (amount - 0.5f)))}});
        return;
    }
    // A sector of more than half a turn is not convex, so each half of the dial is a region of its own.
    const float side = from == FillFrom::Clockwise ? 1.0f : -1.0f;
    // This normal points ahead of the hand. Clockwise at a quarter it is (0, -1), which keeps y >=
    // 0, and together with the first half's x >= 0 leaves the upper right quarter. The other
    // direction mirrors x. All these cuts pass through the origin, so the dial turns about the
    // widget's centre.
    const Vec2 pastHand = Direction(-2 * kPi * amount) * Vec2(side, 1.0f);
    const Cut firstHalf{{-side, 0.0f}, 0.0f}, secondHalf{{side, 0.0f}, 0.0f}, hand{pastHand, 0.0f};
    if (amount <= 0.5f)
        regions = {{firstHalf, hand}};
    else
        regions = {{firstHalf}, {secondHalf, hand}};
}

float Painter::HalfPixel() const {
    // The root of the area gives the mean scale: where a unit covers 2 x 2 pixels, half a pixel is
    // 0.25 units.
    return 0.5f / std::sqrt(std::abs(state.toScreen.Area()));
}

int Painter::CornerSteps(float radius) const {
    // Steps per quarter turn grow with the root of the radius in pixels: 16 pixels give 4.4, so 5
    // steps. A radius of 0 gives no steps, which marks a square corner.
    return std::min(CeilToInt(std::sqrt(radius * state.pixelsPerUnit) * 1.1f), 16);
}

// Gives the shape's edge, counter-clockwise from the right, moved inward by `inset` or outward
// when that is negative.
Painter::Loop Painter::Outline(const Shape& shape, float inset, const Shade& shade) const {
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Vec2 half = HalfSize(shape);
    const float fullRadius = std::min({shape.radius, half.x, half.y});
    // Counted from the full radius and not from the inset one, so that all outlines of a shape
    // have the same number of corners. Band pairs them by index and depends on it.
    const int steps = CornerSteps(fullRadius);
    // A rounded corner shrinks about a fixed centre until its radius is used up; past that the
    // centre itself moves inward. Square corners stay square at any inset.
    const float radius = steps == 0 ? 0.0f : std::max(fullRadius - inset, 0.0f);
    const Vec2 hub = glm::max(half - inset - radius, 0.0f);

    Loop loop;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // In quarter turns, so each corner's arc begins in the direction where the one before
            // it ended.
            const float turn = corner + static_cast<float>(step) / std::max(steps, 1);
            Vec2 point = hub * kCorners[corner] + Direction(turn * kPi / 2) * radius;
            point.x += point.y * shape.slant / shape.size.y;
            loop.push_back({point, atlas.WhiteUv(), ShadeAt(shade, Box::OfSize(shape.size), point)});
        }
    }
    return loop;
}

bool Painter::EvenlyInset(const Shape& shape, float inset) const {
    const Vec2 half = HalfSize(shape);
    const float fullRadius = std::min({shape.radius, half.x, half.y});
    // Past the corners' centres, or past the middle of a square-cornered box, the outlines stop shrinking evenly.
    return CornerSteps(fullRadius) > 0 ? fullRadius >= inset : std::min(half.x, half.y) >= inset;
}

Painter::Loop Painter::Faded(Loop loop) {
    for (Corner& corner : loop) corner.color.a = 0.0f;
    return loop;
}

void Painter::UsePlainColor(const Shape& shape) {
    const bool large = shape.size.x * shape.size.y * std::abs(state.toScreen.Area()) > kLargeShape;
    // No texture also tells FillLoops that it cannot take the soft edge from the atlas.
    brush.texture = large ? nullptr : atlas.Picture();
}

void Painter::Fill(const Shape& shape, const Shade& shade) {
    UsePlainColor(shape);
    FillLoops(shape, shade, std::nullopt);
}

void Painter::Fill(const Shape& shape, const Shade& shade, std::shared_ptr<const Texture> texture, Box picture) {
    brush.texture = std::move(texture);
    FillLoops(shape, shade, picture);
}

void Painter::FillLoops(const Shape& shape, const Shade& shade, std::optional<Box> picture) {
    if (shade.from.a <= 0.0f && shade.to.a <= 0.0f) return;
    const auto outline = [&](float inset) {
        Loop loop = Outline(shape, inset, shade);
        if (!picture) return loop;
        // Texture coordinates start at the picture's top left, so v grows as y falls. Corners
        // outside the picture's box get values outside 0 to 1.
        for (Corner& corner : loop)
            corner.uv = Vec2(corner.position.x - picture->min.x, picture->max.y - corner.position.y) / picture->Size();
        return loop;
    };
    // Without a fringe, upright rectangles that touch leave no seam.
    const bool upright = shape.radius <= 0.0f && shape.slant == 0.0f && state.toScreen.x.y == 0.0f;
    if (upright) return Polygon(outline(0.0f));
    // A plain colour drawn from the atlas takes its soft edge from there, with a third of the triangles.
    if (!picture && brush.texture) return SoftFan(outline(-HalfPixel()), ShadeAt(shade, Box::OfSize(shape.size), {}));
    // The fade is one pixel wide and centred on the true edge: full cover half a pixel inside,
    // none half a pixel outside.
    const Loop inner = outline(HalfPixel());
    Polygon(inner);
    Band(inner, Faded(outline(-HalfPixel())));
}

// Draws a triangle from the origin to each edge of a loop that already lies half a pixel outside
// the shape. The second distance stays at 2, past the fading part, so only the outer edge turns
// soft.
void Painter::SoftFan(const Loop& outside, Color middle) {
    const float pixel = 2 * HalfPixel();
    for (size_t i = 0, previous = outside.size() - 1; i < outside.size(); previous = i++) {
        const Vec2 from = outside[previous].position, along = outside[i].position - from;
        const float length = glm::length(along);
        // In a full circle the arcs meet in the same point, and such an edge has no length to
        // divide by.
        if (length <= 0.0f) continue;
        // Across the triangle the atlas reads the distance from the edge's line, which is this much at the middle.
        const float depth = std::abs(along.x * from.y - along.y * from.x) / length / pixel;
        const Corner apex{{}, atlas.BandUv(depth, 2.0f), middle};
        Corner edge[2] = {outside[previous], outside[i]};
        for (Corner& corner : edge) corner.uv = atlas.BandUv(0.0f, 2.0f);
        Polygon(std::array{apex, edge[0], edge[1]});
    }
}

void Painter::Stroke(const Shape& shape, float width, Color color) {
    UsePlainColor(shape);
    const float half = HalfPixel();
    // A stroke is never thinner than one screen pixel.
    width = std::max(width, 2 * half);
    const Shade shade{color, color};
    // One band from a half pixel outside to a half pixel inside the stroke, its two soft edges read from the atlas.
    const float across = width / (2 * half) + 1.0f;
    if (EvenlyInset(shape, width + half)) {
        // Even a large shape needs the atlas here, since the soft edges are read from it. A stroke
        // of 3 pixels makes a band 4 wide, with distances of 0 and 4 on one side and 4 and 0 on
        // the other.
        brush.texture = atlas.Picture();
        Loop outside = Outline(shape, -half, shade), inside = Outline(shape, width + half, shade);
        for (Corner& corner : outside) corner.uv = atlas.BandUv(0.0f, across);
        for (Corner& corner : inside) corner.uv = atlas.BandUv(across, 0.0f);
        return Band(inside, outside);
    }
    // Where the outlines do not shrink evenly, three bands fade by alpha instead: outer fringe,
    // core and inner fringe. At a width of one pixel the core's two loops coincide, so it is left
    // out.
    const Loop outer = Outline(shape, half, shade);
    const Loop inner = Outline(shape, width - half, shade);
    Band(outer, Faded(Outline(shape, -half, shade)));
    if (width > 2 * half) Band(inner, outer);
    Band(Faded(Outline(shape, width + half, shade)), inner);
}

// Paints only a ring, not the middle of the shape. Alpha falls in two stages, steeply and then
// gently: with a reach of 20 it is down to 0.3 at 8 units and to 0 at 20. The offset grows along
// with it, so the ring stays attached to the shape while its rim shifts.
void Painter::Glow(const Shape& shape, float reach, Vec2 offset, Color color) {
    constexpr float kKneeReach = 0.4f, kKneeAlpha = 0.3f;
    UsePlainColor(shape);
    Shape rounded = shape;
    rounded.radius = std::max(shape.radius, 4.0f);
    const auto ring = [&](float inset, float alpha, Vec2 shift) {
        const Color faded = color.WithAlpha(color.a * alpha);
        Loop loop = Outline(rounded, inset, {faded, faded});
        for (Corner& corner : loop) corner.position += shift;
        return loop;
    };
    const Loop knee = ring(-reach * kKneeReach, kKneeAlpha, offset * kKneeReach);
    // Begins one unit inside the edge, so that no gap shows between the glow and the shape.
    Band(ring(1.0f, 1.0f, Vec2(0.0f)), knee);
    Band(knee, ring(-reach, 0.0f, offset));
}

void Painter::Slices(std::shared_ptr<const Texture> texture, Box box, Insets border, const Shade& shade) {
    // Read before the texture is moved into the brush.
    const Vec2 pixels = texture->Size();
    brush.texture = std::move(texture);
    const Vec2 room = box.Size() / glm::max(border.Total(), 1.0f);
    // The frame shrinks only when the box cannot hold it: 30 + 30 in a width of 40 scales by two
    // thirds, so each side gets 20 and the middle nothing.
    const float scale = std::min({1.0f, room.x, room.y});
    const std::array xs{box.min.x, box.min.x + border.left * scale, box.max.x - border.right * scale, box.max.x};
    // Listed from the top down, in step with `vs`.
    const std::array ys{box.max.y, box.max.y - border.top * scale, box.min.y + border.bottom * scale, box.min.y};
    const std::array us{0.0f, border.left / pixels.x, 1.0f - border.right / pixels.x, 1.0f};
    const std::array vs{0.0f, border.top / pixels.y, 1.0f - border.bottom / pixels.y, 1.0f};
    const auto at = [&](int column, int row) {
        const Vec2 point(xs[column], ys[row]);
        return Corner{point, {us[column], vs[row]}, ShadeAt(shade, box, point)};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Polygon(std::array{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)});
}

void Painter::Glyphs(std::span<const PlacedGlyph> glyphs, const GlyphLook& look) {
    constexpr float kShadedHeight = 0.72f;
    brush.texture = atlas.Picture();
    const Affine& toScreen = state.toScreen;
    // True when nothing is rotated or scaled beyond the usual pixels per unit. Only then does a
    // whole pixel for the baseline make sense.
    const bool atRest = toScreen.x == Vec2(state.pixelsPerUnit, 0.0f) && toScreen.y == Vec2(0.0f, state.pixelsPerUnit);
    for (const PlacedGlyph& glyph : glyphs) {
        const int wanted = RoundToInt(glyph.size * state.pixelsPerUnit);
        const int pixels = std::clamp(wanted, 1, kLargestGlyph);
        // At a normal size one atlas pixel covers exactly one screen pixel, even though the size
        // was rounded: 20.6 pixels use the glyph for 21 at its own size. Beyond the limit it is
        // stretched: 400 wanted pixels come from a glyph of 256.
        const float unitsPerPixel = pixels == wanted ? 1.0f / state.pixelsPerUnit : glyph.size / pixels;
        // Outlines are rounded to half pixels, because each different width takes up its own place
        // in the atlas.
        const GlyphAtlas::Entry entry = atlas.Find(glyph.id, pixels, std::round(look.outline / unitsPerPixel * 2) / 2);

        // Only the baseline is put on a whole pixel: doing the same along the line would make the spacing uneven.
        Vec2 pen = glyph.pen + look.offset;
        if (atRest) pen.y += (std::round(toScreen(pen).y) - toScreen(pen).y) / state.pixelsPerUnit;
        const float lean = look.italic || glyph.italic ? kItalicLean : 0.0f;
        // The gradient spans this common height and not each glyph's own box, so that low and tall
        // letters match.
        const Box letter{{0.0f, 0.0f}, {glyph.size, glyph.size * kShadedHeight}};
        const auto at = [&](float x, float y) {
            const Vec2 point = entry.bounds.At({x, y}) * unitsPerPixel;
            Color color = ShadeAt(look.shade, letter, point);
            // A glyph's own colour replaces the shade but still fades with its alpha.
            if (glyph.color && !look.plain) color = glyph.color->WithAlpha(glyph.color->a * color.a);
            // The lean turns about the middle of the letter's height, so the top moves right and
            // the bottom left. The flipped y is needed because `bounds` starts at the bottom and
            // `uv` at the top.
            return Corner{pen + point + Vec2((point.y - letter.Center().y) * lean, 0.0f), entry.uv.At({x, 1 - y}),
                          color};
        };
        Polygon(std::array{at(0, 0), at(1, 0), at(1, 1), at(0, 1)});
    }
}

// Both loops must have the same number of corners. The last one is joined to the first, which
// closes the ring.
void Painter::Band(const Loop& inner, const Loop& outer) {
    for (size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++)
        Polygon(std::array{inner[previous], outer[previous], outer[i], inner[i]});
}

// Walks the edges, keeps the corners within the cut and adds one where an edge crosses it. A
// polygon that lies wholly beyond comes back empty.
Painter::Loop Painter::Clipped(const Loop& corners, Cut cut) {
    Loop kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % corners.size()];
        const float fromBeyond = glm::dot(from.position, cut.normal) - cut.limit;
        const float toBeyond = glm::dot(to.position, cut.normal) - cut.limit;
        if (fromBeyond <= 0.0f) kept.push_back(from);
        if ((fromBeyond <= 0.0f) == (toBeyond <= 0.0f)) continue;
        // The signs differ here, so the divisor is not 0. From -1 to 3 the crossing lies at 0.25,
        // and UV and colour are mixed by the same share so that the picture does not shift.
        const float t = fromBeyond / (fromBeyond - toBeyond);
        kept.push_back(
            {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

void Painter::Polygon(std::span<const Corner> corners) {
    if (regions.empty()) return Emit(corners);
    // Cuts within a region all apply, while regions add up. The two halves of a dial share only
    // their border, so nothing is painted twice.
    for (const std::vector<Cut>& region : regions) {
        Loop piece(corners.begin(), corners.end());
        for (Cut cut : region) piece = Clipped(piece, cut);
        Emit(piece);
    }
}

void Painter::Emit(std::span<const Corner> corners) {
    // The buffer is kept between polygons and must be emptied before each one.
    vertices.clear();
    for (const Corner& corner : corners)
        vertices.push_back({state.toScreen(corner.position), corner.uv, Pixel::From(corner.color * state.tint)});
    list.AddPolygon(brush, vertices);
}

}  // namespace engine
