/*
 * Bakes each surface design into up to two pictures and a material, then records what shapes must
 * know to be covered with it. The resource name, made of folder and key, ties these together: the
 * pictures are written under it, the material refers to them by it, and the Surface entry carries
 * it.
 */
#include "bake/venues/surfaces.h"

#include <algorithm>

#include "bake/venues/painter.h"
#include "engine/assets/material_data.h"

namespace bake {
namespace {

constexpr float kUsualSide = 256.0f;

void WritePicture(const Node& design, const Node& strokes, const Kit& kit, const std::string& name,
                  const std::filesystem::path& output) {
    const engine::ImageData image = Paint(kit.Lay(strokes, name), design.Get("size", Vec2(kUsualSide)),
                                          design.Get("area", Vec4(-0.5f, -0.5f, 0.5f, 0.5f)));
    // JPEG cannot hold transparency, so a single pixel that is not fully opaque makes the whole
    // picture a PNG.
    const bool solid = std::ranges::all_of(image.pixels, [](engine::Pixel pixel) { return pixel.a == 255; });
    engine::WriteImage(output / (name + (solid ? ".jpg" : ".png")), image);
}

void WriteMaterial(const Node& design, const std::string& name, const std::filesystem::path& output) {
    engine::MaterialData material;
    // The colour multiplies the darkened bake back up: white stored as 1 / 1.5 shows as 1 again.
    material.Set("shading", "unlit").Set("color", Color{kLightHeadroom, kLightHeadroom, kLightHeadroom});
    if (design.Has("paint")) material.Set("albedo", name);
    if (design.Has("lights")) material.Set("emissionMap", name + "_lights").Set("emission", Color{});
    // The design's own properties are set last, after the defaults above.
    for (const auto& [property, value] : design["material"].Entries()) material.Set(property.Text(), value.Text());
    material.Write(output / (name + ".material"));
}

}  // namespace

void BakeSurfaces(const Node& designs, const Kit& kit, const std::string& folder, const std::filesystem::path& output,
                  Surfaces& surfaces) {
    for (const auto& [key, design] : designs.Entries()) {
        design.AllowOnly({"size", "area", "paint", "lights", "tile", "whole", "strips", "material"});
        const std::string name = folder + key.Text();
        if (design.Has("paint")) WritePicture(design, design["paint"], kit, name, output);
        if (design.Has("lights")) WritePicture(design, design["lights"], kit, name + "_lights", output);
        WriteMaterial(design, name, output);

        const Node material = design["material"];
        // An existing entry with the same key is replaced. Any "blend" property, whatever its
        // value, marks the surface as not opaque, and cylinders then get no caps.
        surfaces[key.Text()] = {.material = name,
                                .tile = design.Has("tile") ? std::optional(design["tile"].As<Vec2>()) : std::nullopt,
                                .whole = design.Get("whole", false),
                                .strips = design.Get("strips", 0),
                                .opaque = !material.Has("blend"),
                                .twoSided = material.Get("twoSided", false)};
    }
}

}  // namespace bake
