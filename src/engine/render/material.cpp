/*
 * Loads materials from YAML and lets callers reach some of their fields by a text name. Three
 * constant tables, one for each type of value, pair names with member pointers. The setters and
 * the texture getter look a name up in the table of their type and apply the pointer they get to
 * their own material.
 */
#include "engine/render/material.h"

#include "engine/core/declare.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

template <class T>
struct Property {
    std::string_view name;
    T Material::*field;
};

using TextureProperty = Property<std::shared_ptr<Texture>>;

// Several names may lead to one field, so setting "_BaseMap" and then "_MainTex" writes `albedo`
// twice and the later texture stays.
constexpr TextureProperty kTextures[] = {
    {"albedo", &Material::albedo},
    {"_BaseMap", &Material::albedo},
    {"_MainTex", &Material::albedo},
    {"_DiffuseBase", &Material::albedo},
    {"normal", &Material::normal},
    {"_BumpMap", &Material::normal},
    {"_NormalMap", &Material::normal},
    {"specular", &Material::specular},
    {"_Spec", &Material::specular},
    {"_SpecGlossMap", &Material::specular},
    {"tattoo", &Material::tattoo},
    {"_Overlay_copy", &Material::tattoo},
    {"cuts", &Material::cuts},
    {"_DetailMask", &Material::cuts},
    {"_DetailAlbedoMap", &Material::cuts},
    {"emissionMap", &Material::emissionMap},
    {"_EmissionMap", &Material::emissionMap},
};

constexpr Property<Color> kColors[] = {
    {"color", &Material::color},       {"_BaseColor", &Material::color},        {"_TintColor", &Material::color},
    {"emission", &Material::emission}, {"_EmissionColor", &Material::emission},
};

constexpr Property<float> kNumbers[] = {
    {"shine", &Material::shine},
    {"gloss", &Material::gloss},
    {"normalStrength", &Material::normalStrength},
    {"tattooStrength", &Material::tattooStrength},
    {"cutsStrength", &Material::cutsStrength},
    {"cutoff", &Material::cutoff},
    {"fog", &Material::fog},
};

// Returns a member pointer, not a value, so that one lookup serves both reading and writing. Names
// must match exactly, case included, and in the right table: "color" fails among the numbers.
auto FieldNamed(const auto& properties, std::string_view name) {
    for (const auto& property : properties)
        if (property.name == name) return property.field;
    Fail("a material has no property \"{}\" of that kind", name);
}

}  // namespace

RC_ENUM(Shading, Lit, Skin, Unlit);
RC_ENUM(Blend, Opaque, Cutout, Alpha, Additive);

RC_RECORD(Material) {
    RC_FIELDS(shading, blend, twoSided, billboard, softEdges, takesShadows, color, emission, uvScale, uvOffset, shine,
              gloss, normalStrength, tattooStrength, cutsStrength, cutoff, fog, sway);
    RC_OPTIONAL(albedo, normal, specular, tattoo, cuts, emissionMap);
}

std::shared_ptr<Material> Material::Load(Resources& resources, std::string_view name) {
    const std::string file = std::string(name) + ".material";
    if (!resources.Find(file)) return nullptr;
    // Each call decodes a new material, so two direct calls with one name give two separate
    // materials.
    return std::make_shared<Material>(Decode<Material>(resources.Yaml(file), Wiring{resources.GetWorld()}));
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // The call binds tighter than `->*`, so the name is looked up first and the field it gives is
    // then taken from this material.
    this->*FieldNamed(kTextures, property) = std::move(texture);
}

void Material::SetColor(std::string_view property, Color value) {
    this->*FieldNamed(kColors, property) = value;
}

void Material::SetFloat(std::string_view property, float value) {
    this->*FieldNamed(kNumbers, property) = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return this->*FieldNamed(kTextures, property);
}

}  // namespace engine
