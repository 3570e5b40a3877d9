/*
 * Turns a list of marks into sparse lists of texel and coverage once, then replays them as colour
 * or as relief. The walk through the list settles where a mark falls and how strongly, so painting
 * needs neither stencils nor noise again. Texels are kept as plain indices, so a canvas must have
 * the same layout as the chart that the marks were laid out on.
 */
#include "bake/bodies/artwork.h"

namespace bake {
namespace {

/// Breaks a mark up by noise: stubble, camouflage, dirt, folds.
struct Mottle {
    explicit Mottle(const Design& design)
        : present(design),
          size(design.Get("size", Vec3(1.0f)) * kCentimetre),
          range(design.Get("range", Vec2(0.3f, 0.7f))),
          seed(design.Get("seed", 0.0f)) {}

    float At(Vec3 position) const {
        return present ? glm::smoothstep(range.x, range.y, RoughNoise(position / size + seed)) : 1.0f;
    }

    bool present;
    Vec3 size;
    Vec2 range;
    float seed;
};

}  // namespace

Artwork::Artwork(const Design& marks, const Chart& chart) : texelCount(chart.texels.size()) {
    Add(marks, chart);
}

void Artwork::PaintOn(Canvas& canvas, const Design& palette) const {
    // Marks go down in list order, so a later one covers an earlier one.
    for (const Mark& mark : marks) {
        const Design named = mark.design["color"];
        const Design found = named.Text().starts_with('#') ? named : palette[named.Text()];
        const bool erases = mark.design.Get("erase", false);
        if (!found && !erases) continue;

        const Color color = found ? found.As<Color>() : Color();
        const float opacity = color.a * mark.design.Get("opacity", 1.0f);
        for (const auto& [texel, coverage] : mark.coverage) {
            if (erases) {
                // Erasing scales the alpha and leaves the colour alone: where coverage times
                // opacity is 0.5, half the alpha stays.
                canvas.colors[texel].a *= 1.0f - coverage * opacity;
            } else {
                canvas.Blend(texel, color.WithAlpha(coverage * opacity));
            }
        }
    }
}

std::vector<float> Artwork::Relief() const {
    std::vector<float> heights(texelCount);
    for (const Mark& mark : marks) {
        const float height = mark.design.Get("height", 0.0f) * kCentimetre;
        for (const auto& [texel, coverage] : mark.coverage) heights[texel] += height * coverage;
    }
    return heights;
}

void Artwork::Add(const Design& design, const Chart& chart) {
    if (!design.IsMap()) {
        for (const Design& item : design.Items()) Add(item, chart);
        return;
    }
    const Stencil stencil(design);
    const Mottle mottle(design["mottle"]);
    const float soft = design.Get("soft", 0.12f);
    Mark mark{.design = design};
    for (int i = 0; i < std::ssize(chart.texels); ++i) {
        const float depth = stencil.Depth(chart.texels[i], soft);
        if (depth <= -soft) continue;
        // The edge fades over `soft` on both sides of the outline: with 0.12, a depth of 0 gives
        // 0.5 and a depth of 0.06 gives 0.84.
        const float coverage = glm::smoothstep(-soft, soft, depth) * mottle.At(chart.texels[i].position);
        if (coverage > 0.0f) mark.coverage.emplace_back(i, coverage);
    }
    marks.push_back(std::move(mark));
}

}  // namespace bake
