#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

/// What a ".material" file holds: YAML, one property a line, all of them optional. Textures are resource names.
///
///     shading: lit            # lit, skin (softer, warm at the edge of the light) or unlit
///     blend: opaque           # opaque, cutout (hair: alpha below `cutoff` is dropped), alpha or additive
///     twoSided: false
///     color: [1, 1, 1, 1]     # times `albedo` and the vertex colours
///     albedo: Skins/Tan
///     normal: Skins/Ripped    # red is right and green is up in the picture; scaled by `normalStrength`
///     specular: Skins/Sweat   # its red channel, times `shine`, is the highlight's strength
///     shine: 0.3
///     gloss: 0.5              # 0 is a broad highlight, 1 a tight one
///     tattoo: Tattoos/Wolf    # laid over `albedo` by its alpha, times `tattooStrength`
///     cuts: Skins/Cuts1       # likewise, times `cutsStrength`
///     emission: [0, 0, 0]     # light of its own, times the surface's colour
namespace engine {

/// Collects properties for a bake step that writes a material.
class MaterialData {
public:
    MaterialData& Set(const std::string& property, const std::string& word);
    MaterialData& Set(const std::string& property, float number);
    MaterialData& Set(const std::string& property, Color color);

    /// Makes the folders on the way. Throws when it cannot write.
    void Write(const std::filesystem::path& file) const;

private:
    std::string text;
};

}  // namespace engine
