/*
 * Bakes the skin's colour images, normal maps, transparent overlays and eye images from design
 * lists. Each baking function makes a chart, lays out named layers of marks on it, paints or sums
 * them for each entry and saves one image per entry. The skin images are built on the reference
 * figure's layout, so a value at some index belongs to the same texel in the canvas, the relief
 * and the chart. Layers holds the laid-out artwork, because many entries may use the same layer.
 */
#include <algorithm>

#include "bake/bodies/artwork.h"
#include "bake/bodies/textures.h"

namespace bake {
namespace {

// Relief and canvas are matched by index, so both must be laid out at the same size.
constexpr int kSkinSize = 1024;

/// Every figure shares the reference's texture layout, so one chart serves them all.
Chart SkinChart(const Workshop& workshop, int size) {
    return {workshop.Reference().Skin(), size, size};
}

/// The photograph's detail in another complexion.
Canvas Recoloured(const Chart& chart, const engine::ImageData& photograph, Color tone, float contrast) {
    // The colour at this spot stands for plain skin and comes out as exactly the wanted tone,
    // since its ratio to itself is 1.
    constexpr Vec2 kMidriff{0.34f, 0.37f};
    const Color plain = photograph.Sample(kMidriff);
    return {chart, [&](const Texel& texel) {
                const Color seen = photograph.Sample(texel.uv);
                const auto channel = [&](float Color::*of) {
                    // Carries over ratios instead of colours. With a tone of 0.8, a texel of 0.3
                    // against plain 0.6 and a contrast of 0.9, the factor is 0.55 and the result
                    // 0.44. A contrast of 0 gives the flat tone.
                    return tone.*of * glm::mix(1.0f, seen.*of / plain.*of, contrast);
                };
                return Color{channel(&Color::r), channel(&Color::g), channel(&Color::b)};
            }};
}

/// Hollows between the muscles are darker and redder, which keeps them readable under flat light.
void ShadeHollows(Canvas& canvas, const std::vector<float>& relief, float strength) {
    constexpr float kDarkeningPerMetre = 55.0f;
    for (std::size_t i = 0; i < relief.size(); ++i) {
        // Hollows reach the full 30 % at about 5.5 mm, ridges their 6 % at about 1.1 mm. The
        // strength multiplies after the clamp, so a definition of 2 can darken by 60 %.
        const float change = std::clamp(relief[i] * kDarkeningPerMetre, -0.3f, 0.06f) * strength;
        Color& color = canvas.colors[i];
        // Red gives way less than the other channels: at a change of -0.3 it keeps 74.5 % while
        // green and blue keep 70 %.
        color = {color.r * (1.0f + change * 0.85f), color.g * (1.0f + change), color.b * (1.0f + change)};
    }
}

/// Lays out each named list of marks the first time it is asked for.
class Layers {
public:
    Layers(Design lists, const Chart& chart) : lists(std::move(lists)), chart(chart) {}

    const Artwork& operator[](const std::string& name) {
        // The artwork is constructed just when the name is new. References handed out earlier stay
        // valid, because a map does not move its elements as it grows.
        return laidOut.try_emplace(name, lists.Required(name), chart).first->second;
    }

private:
    Design lists;
    // Held by reference, so the chart must outlive the layers.
    const Chart& chart;
    std::map<std::string, Artwork> laidOut;
};

}  // namespace

void BakeSkins(const Workshop& workshop) {
    const Design designs = workshop.Designs("skins");
    const Chart chart = SkinChart(workshop, kSkinSize);
    Layers layers(designs.Required("layers"), chart);
    // Laid out once on the skins' own chart, then shared by all of them.
    const std::vector<float> muscles = Artwork(workshop.Designs("muscles")["layers"]["muscles"], chart).Relief();

    const Design skins = designs.Required("skins");
    for (const auto& [name, skin] : skins.Entries()) {
        Canvas canvas = Recoloured(chart, workshop.human.ReadSkin(skin.Required("from").Text()),
                                   skin.Required("tone").As<Color>(), skin.Get("contrast", 0.9f));
        // Later layers paint over earlier ones, so the order in the list matters.
        for (const Design& layer : skin["layers"].Items()) layers[layer.Text()].PaintOn(canvas, skin);
        // Comes after the layers, so that the marks are shaded together with the skin beneath
        // them.
        ShadeHollows(canvas, muscles, skin.Get("definition", 1.0f));
        workshop.Save(name.Text() + ".jpg", canvas.Image());
    }
}

void BakeSkinRelief(const Workshop& workshop) {
    const Design designs = workshop.Designs("muscles");
    const Chart chart = SkinChart(workshop, kSkinSize);
    Layers layers(designs.Required("layers"), chart);
    const Design maps = designs.Required("maps");
    for (const auto& [name, mix] : maps.Entries()) {
        // Heights start flat and add up by weight: 0.002 at a strength of 0.5 and 0.001 at 1 make
        // 0.002. An entry without layers gives a flat map.
        std::vector<float> heights(chart.texels.size());
        for (const auto& [layer, amount] : mix.Entries()) {
            const float strength = amount.As<float>();
            std::ranges::transform(layers[layer.Text()].Relief(), heights, heights.begin(),
                                   [&](float height, float sum) { return sum + height * strength; });
        }
        workshop.Save(name.Text() + ".jpg", chart.NormalMap(heights));
    }

    // Artwork is laid out for one chart, so the half-size image needs a chart and a layout of its
    // own.
    const Chart coarse = SkinChart(workshop, kSkinSize / 2);
    Canvas sweat(coarse, Color());
    Artwork(designs.Required("sweat"), coarse).PaintOn(sweat);
    workshop.Save("SpecularMap/Spec.jpg", sweat.Image());
}

void BakeSkinOverlays(const Workshop& workshop) {
    const Design designs = workshop.Designs("overlays");
    const Chart chart = SkinChart(workshop, kSkinSize);
    Layers layers(designs.Required("layers"), chart);
    const Design overlays = designs.Required("overlays");
    for (const auto& [name, overlay] : overlays.Entries()) {
        // Filtering mixes in the colour of clear texels, so they have that of the marks.
        Canvas canvas(chart, overlay.Required("ink").As<Color>().WithAlpha(0.0f));
        for (const Design& layer : overlay["layers"].Items()) layers[layer.Text()].PaintOn(canvas, overlay);
        // Saved as PNG because JPEG has no alpha channel.
        workshop.Save(name.Text() + ".png", canvas.Image());
    }
}

void BakeEyes(const Workshop& workshop) {
    constexpr int kEyeSize = 256;
    const Design designs = workshop.Designs("skins");
    const engine::ImageData photograph =
        engine::ReadImage(workshop.human.ReadProxy("eyes/Low-Poly").textures / "grey_eye.png").value();
    const Chart chart = Chart::Sheet(kEyeSize, 0.1f);
    // The iris is laid out once and painted with each palette in turn.
    const Artwork iris(designs["layers"].Required("eye"), chart);
    const Design eyes = designs.Required("eyes");
    for (const auto& [name, palette] : eyes.Entries()) {
        // Each palette starts from a fresh copy of the photograph, made opaque, so that no colour
        // carries over from the entry before.
        Canvas canvas(chart, [&](const Texel& texel) { return photograph.Sample(texel.uv).WithAlpha(1.0f); });
        iris.PaintOn(canvas, palette);
        workshop.Save(name.Text() + ".jpg", canvas.Image());
    }
}

}  // namespace bake
