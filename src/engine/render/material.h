#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Resources;
class Texture;

enum class Shading { Lit, Skin, Unlit };
enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks. engine/assets/material_data.h describes the file, whose properties are these fields.
struct Material {
    /// Reads NAME.material; empty when there is none.
    static std::shared_ptr<Material> Load(Resources& resources, std::string_view name);

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// Each vertex is pushed across the view by its normal's X and Y, so that quads always face the camera.
    bool billboard = false;
    /// Thins out towards its outline and near the camera, as a shaft of light does.
    bool softEdges = false;
    /// Lit surfaces always take shadows; unlit ones, whose light is baked, only when this is set.
    bool takesShadows = false;

    Color color;
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture> albedo;
    std::shared_ptr<Texture> normal;
    std::shared_ptr<Texture> specular;
    std::shared_ptr<Texture> tattoo;
    std::shared_ptr<Texture> cuts;
    /// What `emission` is multiplied by, in place of the surface's colour. Unlit surfaces only.
    std::shared_ptr<Texture> emissionMap;
    Vec2 uvScale{1.0f};
    Vec2 uvOffset{0.0f};

    float shine = 0.3f;
    float gloss = 0.5f;
    float normalStrength = 1.0f;
    float tattooStrength = 1.0f;
    float cutsStrength = 1.0f;
    float cutoff = 0.5f;
    /// Share of the scene's fog that settles on it; 0 for skies and lamps.
    float fog = 1.0f;
    /// Metres that its vertices bob by, each in its own time: crowds, flags and leaves.
    float sway = 0.0f;

    /// Set a field by its name, or by a slot name such as "_BaseMap" or "_EmissionColor". An unknown name throws.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    bool IsTransparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

}  // namespace engine
