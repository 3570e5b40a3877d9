/*
 * Draws strokes with cairo and reads the result back as pixels with straight alpha. The
 * constructor maps the area onto the pixels once; each stroke then applies its own transform
 * within a save and restore, and runs the brushes that its keys name. The noise brushes take the
 * running count of strokes as their seed, so a stroke put in earlier changes the noise of those
 * after it.
 */
#include "bake/venues/painter.h"

#include <cairo.h>

#include <numbers>

namespace bake {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
/// Noise is worked out on no more pixels across than this, and stretched.
constexpr int kWidestNoise = 1024;
/// Type is set large and scaled down, as tiny sizes are rounded.
constexpr double kTypeSize = 100.0;

// The deleter is a function pointer, so each owner has to be given the destroy function that fits
// its type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

float Lattice(glm::ivec2 cell, glm::ivec2 period, int seed) {
    // The remainder of a negative number is negative in C++, so the period is added and the
    // remainder taken again: with a period of 8, cell -1 becomes 7. No part of the period may be
    // zero.
    const glm::uvec2 wrapped((cell % period + period) % period);
    std::uint32_t bits = wrapped.x * 374761393u + wrapped.y * 668265263u + static_cast<std::uint32_t>(seed) * 362437u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFF) / 65535.0f;
}

class Painter {
public:
    Painter(glm::ivec2 size, Vec4 area)
        : size(size),
          area(area),
          surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy),
          context(cairo_create(surface.get()), cairo_destroy),
          pen(context.get()) {
        // The vertical scale is negative, as the area's bottom is less than its top: heights run
        // upwards while cairo's rows run down. For a bottom of -5, a top of 55 and 512 rows,
        // height 55 falls on row 0 and -5 on row 512.
        cairo_scale(pen, size.x / (area.z - area.x), size.y / (area.y - area.w));
        cairo_translate(pen, -area.x, -area.w);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    }

    void Add(const Placed& stroke) {
        using Brush = void (Painter::*)(const Node& value, const Node& design);
        static const std::map<std::string, Brush> kBrushes{
            {"fill", &Painter::Fill},   {"gradient", &Painter::Gradient}, {"rect", &Painter::Rect},
            {"disc", &Painter::Disc},   {"blur", &Painter::Blur},         {"polygon", &Painter::Polygon},
            {"star", &Painter::Star},   {"text", &Painter::Text},         {"noise", &Painter::Mottle},
            {"ridge", &Painter::Ridge},
        };
        const Node& design = stroke.design;
        design.AllowOnly({"fill", "gradient", "rect", "disc", "blur", "polygon", "star", "text", "noise", "ridge",
                          "color", "line", "height", "width", "font", "levels", "band"});
        const Mat4& m = stroke.transform;
        // Cairo wants the x axis, the y axis and then the shift; depth is dropped.
        const cairo_matrix_t placement{m[0].x, m[0].y, m[1].x, m[1].y, m[3].x, m[3].y};
        cairo_save(pen);
        cairo_transform(pen, &placement);
        SetColor(ReadColor(design["color"]));
        ++strokeCount;
        // One stroke may name several brushes, which run in the order of its entries and share the
        // pen's state until the restore.
        for (const auto& [key, value] : design.Entries())
            if (const auto brush = kBrushes.find(key.Text()); brush != kBrushes.end())
                (this->*brush->second)(value, design);
        cairo_restore(pen);
    }

    engine::ImageData Picture() {
        // Cairo may hold back drawing, so it is flushed before the bytes are read.
        cairo_surface_flush(surface.get());
        const std::uint8_t* bgra = cairo_image_surface_get_data(surface.get());
        engine::ImageData image(size.x, size.y);
        for (engine::Pixel& pixel : image.pixels) {
            // Cairo stores colours already multiplied by alpha, so that is divided out: 64 at
            // alpha 128 becomes 127. Rows of this format have no padding, which lets one pointer
            // walk the whole picture.
            const auto straight = [&](int channel) { return static_cast<std::uint8_t>(bgra[channel] * 255 / bgra[3]); };
            // Clear pixels are light, so that filtering leaves no dark fringe on a glow.
            pixel = bgra[3] ? engine::Pixel{straight(2), straight(1), straight(0), bgra[3]}
                            : engine::Pixel{200, 200, 200, 0};
            bgra += 4;
        }
        return image;
    }

private:
    void SetColor(Color color) { cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a); }

    static void AddStop(cairo_pattern_t* pattern, double at, Color color) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    }

    /// Fills the path, or outlines it when the design gives a `line` width.
    void Finish(const Node& design) {
        if (!design.Has("line")) return cairo_fill(pen);
        // The width is in the stroke's own units, so it scales with the placement.
        cairo_set_line_width(pen, design["line"].As<float>());
        cairo_stroke(pen);
    }

    void Fill(const Node& value, const Node&) {
        // This replaces the stroke's `color` for any brush that follows in the same stroke.
        SetColor(ReadColor(value));
        cairo_paint(pen);
    }

    void Gradient(const Node& value, const Node&) {
        const Owned<cairo_pattern_t> ramp(cairo_pattern_create_linear(0, area.y, 0, area.w), cairo_pattern_destroy);
        // Stops run from 0 at the bottom of the area to 1 at its top: with an area from -5 to 55,
        // height 25 is at 0.5. The placement moves the ramp too.
        for (const auto& [height, color] : value.Entries())
            AddStop(ramp.get(), engine::InverseLerp(area.y, area.w, height.As<float>()), ReadColor(color));
        cairo_set_source(pen, ramp.get());
        cairo_paint(pen);
    }

    void Rect(const Node& value, const Node& design) {
        const Vec2 extent = value.As<Vec2>();
        cairo_rectangle(pen, -extent.x / 2, -extent.y / 2, extent.x, extent.y);
        Finish(design);
    }

    void Disc(const Node& value, const Node& design) {
        cairo_arc(pen, 0, 0, value.As<float>(), 0, kFullTurn);
        Finish(design);
    }

    void Blur(const Node& value, const Node& design) {
        constexpr int kStops = 8;
        const Color color = ReadColor(design["color"]);
        const Owned<cairo_pattern_t> fade(cairo_pattern_create_radial(0, 0, 0, 0, 0, value.As<float>()),
                                          cairo_pattern_destroy);
        for (int stop = 0; stop <= kStops; ++stop) {
            const float out = static_cast<float>(stop) / kStops;
            // Opacity falls with the square of the distance left, to a quarter halfway out. Cairo
            // blends evenly between stops, so eight steps follow the curve.
            AddStop(fade.get(), out, color.WithAlpha(color.a * (1.0f - out) * (1.0f - out)));
        }
        cairo_set_source(pen, fade.get());
        // The empty design has no `line`, so a blur is filled even when its stroke has one.
        Disc(value, {});
    }

    void Polygon(const Node& value, const Node& design) {
        // With no current point, the first line only moves the pen. The path is not closed: a fill
        // closes it by itself, but an outline leaves the last side open.
        for (const Node& corner : value.Items()) cairo_line_to(pen, corner.As<Vec2>().x, corner.As<Vec2>().y);
        Finish(design);
    }

    void Star(const Node& value, const Node& design) {
        const std::vector<float> star = ReadNumbers(value, 3);
        // The numbers are the count of points and the reach of the even and odd corners. Five
        // points make ten corners, 36 degrees apart, starting straight up.
        for (int corner = 0; corner < star[0] * 2; ++corner) {
            const double angle = kFullTurn * corner / (star[0] * 2);
            const float reach = star[1 + corner % 2];
            cairo_line_to(pen, reach * std::sin(angle), reach * std::cos(angle));
        }
        cairo_close_path(pen);
        Finish(design);
    }

    void Text(const Node& value, const Node& design) {
        const std::string font = design.Get<std::string>("font", "Bebas Neue");
        cairo_select_font_face(pen, font.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_save(pen);
        // Letters are measured and traced in plain pixels at the large size, then kept as a path.
        // The path is not part of what cairo saves, so it is cleared by hand before the placement
        // comes back.
        cairo_identity_matrix(pen);
        cairo_set_font_size(pen, kTypeSize);
        cairo_text_extents_t ink;
        cairo_text_extents(pen, value.Text().c_str(), &ink);
        cairo_move_to(pen, -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
        cairo_text_path(pen, value.Text().c_str());
        const Owned<cairo_path_t> letters(cairo_copy_path(pen), cairo_path_destroy);
        cairo_new_path(pen);
        cairo_restore(pen);
        // Blank text has no ink, and its width is divided by below.
        if (ink.width <= 0.0) return;

        // The tighter limit wins: ink 70 high and 300 wide, with height 1 and width 3, is scaled
        // by 0.01 and not by 1 / 70.
        const double scale = std::min(design.Get("height", 1.0f) / ink.height, design.Get("width", 1e6f) / ink.width);
        cairo_save(pen);
        // Letters run downwards and the strokes' units upwards, so the height is flipped.
        cairo_scale(pen, scale, -scale);
        cairo_append_path(pen, letters.get());
        cairo_restore(pen);
        Finish(design);
    }

    /// Lays the colour on where noise passes from the first of `levels` to the second, fading out of the `band` of
    /// heights.
    void Mottle(const Node& value, const Node& design) {
        const glm::ivec2 cells(value.As<Vec2>());
        const Vec2 levels = design.Get("levels", Vec2(0.3f, 0.7f));
        // A picture of 4096 by 512 gets a grid of 1024 by 256.
        const glm::ivec2 grid(std::min(size.x, kWidestNoise), size.x > kWidestNoise ? size.y / 2 : size.y);
        const Owned<cairo_surface_t> mask(cairo_image_surface_create(CAIRO_FORMAT_A8, grid.x, grid.y),
                                          cairo_surface_destroy);
        for (int y = 0; y < grid.y; ++y) {
            // Row 0 is the top of the picture. Rows of no strength are skipped and stay clear, as
            // a new surface starts out zeroed.
            const float strength =
                BandStrength(design["band"], engine::Lerp(area.w, area.y, static_cast<float>(y) / grid.y));
            std::uint8_t* row =
                cairo_image_surface_get_data(mask.get()) + y * cairo_image_surface_get_stride(mask.get());
            for (int x = 0; strength > 0.0f && x < grid.x; ++x) {
                // The period equals the cells across the picture, so opposite edges match when it
                // is tiled.
                const float noise = Noise(Vec2(x, y) / Vec2(grid) * Vec2(cells), cells, strokeCount);
                row[x] = static_cast<std::uint8_t>(255.0f * strength * glm::smoothstep(levels.x, levels.y, noise));
            }
        }
        // Cairo has to be told that the bytes were changed behind its back.
        cairo_surface_mark_dirty(mask.get());
        const Owned<cairo_pattern_t> stencil(cairo_pattern_create_for_surface(mask.get()), cairo_pattern_destroy);
        // Padding repeats the edge pixels, so that stretching does not fade the picture's border.
        cairo_pattern_set_extend(stencil.get(), CAIRO_EXTEND_PAD);
        // The placement is dropped here: mottling covers the whole picture wherever its stroke is
        // put.
        cairo_identity_matrix(pen);
        cairo_scale(pen, static_cast<double>(size.x) / grid.x, static_cast<double>(size.y) / grid.y);
        cairo_mask(pen, stencil.get());
    }

    static float BandStrength(const Node& band, float height) {
        if (!band) return 1.0f;
        const float within = engine::InverseLerp(band.As<Vec2>().x, band.As<Vec2>().y, height);
        // The outer quarters of the band fade: for a band from 0 to 20, height 2.5 gives 0.5, and
        // 5 to 15 gives full strength.
        return engine::Clamp01(std::min(within, 1.0f - within) * 4.0f);
    }

    /// A line of hills right across the picture: how many, and their least and greatest height.
    void Ridge(const Node& value, const Node& design) {
        const std::vector<float> hills = ReadNumbers(value, 3);
        // The outline starts and ends on the bottom edge, so that a fill covers everything below
        // the hills.
        cairo_move_to(pen, area.x, area.y);
        for (int x = 0; x <= size.x; x += 2) {
            const float across = static_cast<float>(x) / static_cast<float>(size.x);
            const float noise = Noise({across * hills[0], 0.0f}, {hills[0], 1}, strokeCount, 6);
            // Noise of 0.25 gives the first height and 0.75 the second.
            cairo_line_to(pen, engine::Lerp(area.x, area.z, across), glm::mix(hills[1], hills[2], noise * 2.0f - 0.5f));
        }
        cairo_line_to(pen, area.z, area.y);
        Finish(design);
    }

    glm::ivec2 size;
    Vec4 area;
    Owned<cairo_surface_t> surface;
    Owned<cairo_t> context;
    cairo_t* pen;
    int strokeCount = 0;
};

}  // namespace

float Noise(Vec2 at, glm::ivec2 period, int seed, int layers) {
    float sum = 0.0f;
    float weight = 1.0f;
    // The period doubles along with the position, so the finer layers repeat at the same place as
    // the first.
    for (int layer = 0; layer < layers; ++layer, at *= 2.0f, period *= 2, weight *= 0.5f) {
        const glm::ivec2 cell(glm::floor(at));
        const Vec2 t = glm::smoothstep(Vec2(0.0f), Vec2(1.0f), at - Vec2(cell));
        const auto corner = [&](int x, int y) { return Lattice(cell + glm::ivec2(x, y), period, seed + layer * 57); };
        sum += weight *
               glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
    }
    // This is the sum of the weights: four layers leave weight at 1/16, and 1 + 1/2 + 1/4 + 1/8 =
    // 2 - 2/16. There must be at least one layer.
    return sum / (2.0f - 2.0f * weight);
}

engine::ImageData Paint(std::span<const Placed> strokes, glm::ivec2 size, Vec4 area) {
    Painter painter(size, area);
    for (const Placed& stroke : strokes) painter.Add(stroke);
    return painter.Picture();
}

}  // namespace bake
