#pragma once

#include "bake/bodies/surface.h"

namespace bake {

/// The place on a surface that one pixel of its texture covers.
struct Texel {
    Vec3 position{0.0f};
    Vec3 normal = engine::kUp;
    Vec2 uv{0.0f};
};

/// A surface laid out in its texture, so that it can be painted by where things are on the body, across the seams.
class Chart {
public:
    Chart(const Surface& surface, int width, int height);
    /// A plain sheet, `metres` wide and high.
    static Chart Sheet(int size, float metres);

    /// A tangent-space normal map of a height in metres for each texel.
    engine::ImageData NormalMap(const std::vector<float>& heights) const;

    int width;
    int height;
    /// Row by row. Those around each island repeat its edge, so that filtering finds no seam.
    std::vector<Texel> texels;

private:
    void Rasterise(const std::array<const Vertex*, 3>& corners, std::vector<bool>& filled);
    void Spread(std::vector<bool>& filled);
};

/// A colour for each texel of a chart.
class Canvas {
public:
    Canvas(const Chart& chart, const std::function<Color(const Texel&)>& colorAt);
    Canvas(const Chart& chart, Color fill);

    /// Lays `color` over one texel by its alpha.
    void Blend(std::size_t texel, Color color);
    engine::ImageData Image() const;

    const Chart& chart;
    std::vector<Color> colors;
};

/// Smooth noise from 0 to 1, with features about one unit across.
float Noise(Vec3 at);
/// The same with finer detail on top.
float RoughNoise(Vec3 at);

/// The colour made brighter or darker, with its alpha as it was.
inline Color Shaded(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace bake
