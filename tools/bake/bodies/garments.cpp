#include "bake/bodies/garments.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

#include "bake/bodies/stencil.h"

namespace bake {
namespace {

/// How far skin reaches in under a hem, so that no gap opens when the body bends.
constexpr float kOverlap = 0.025f;
constexpr float kCrotchHeight = 0.86f;

/// From the middle of the nearer leg to the position, level, with x pointing away from the other leg.
Vec3 FromLeg(const Rig& rig, Vec3 position) {
    const Vec3 hip = rig.At("RightUpLeg") + Vec3(-0.015f, 0.0f, 0.04f);
    const Vec3 knee = rig.At("RightLeg") + Vec3(-0.008f, 0.0f, -0.005f);
    const Vec3 ankle = rig.At("RightFoot") + Vec3(0.005f, 0.0f, -0.01f);
    const Vec3 end = position.y > knee.y ? hip : ankle;
    const Vec3 middle = engine::Lerp(knee, end, engine::InverseLerp(knee.y, end.y, position.y));
    return {std::abs(position.x) - middle.x, 0.0f, position.z - middle.z};
}

/// Lets the legs hang loose: each is at least a tube whose radius runs from the hem's to the thigh's, with soft folds.
void WidenLegs(Surface& cloth, const Rig& rig, const Design& legs) {
    constexpr float kFolds = 5.0f;
    constexpr float kFoldDepth = 0.035f;
    constexpr float kHalfGap = 0.004f;
    const Vec2 radii = legs.Required("radius").As<Vec2>() * kCentimetre;
    const float hem = legs.Required("hem").As<float>() * kCentimetre;
    for (Vertex& vertex : cloth.vertices) {
        Vec3& at = vertex.position;
        const float side = at.x >= 0.0f ? 1.0f : -1.0f;
        const float up = engine::InverseLerp(hem, kCrotchHeight, at.y);
        const Vec3 radial = FromLeg(rig, at);
        const float fold = std::sin(std::atan2(radial.z, radial.x) * kFolds + side) * kFoldDepth * (1.0f - up);
        const float slack = glm::mix(radii.x, radii.y, up) * (1.0f + fold) - glm::length(radial);
        const float loose = 1.0f - glm::smoothstep(kCrotchHeight, kCrotchHeight + 0.14f, at.y);
        const Vec3 push = glm::normalize(radial) * std::max(slack, 0.0f) * loose;
        const float x = std::max(std::abs(at.x) + push.x, std::min(std::abs(at.x), kHalfGap));
        at = {x * side, at.y, at.z + push.z};
    }
    cloth.UpdateNormals();
}

/// Both legs share one panel: u runs from the inner seam by way of the front, and v between `rows`, from the top.
void UnrollLegs(Surface& cloth, const Rig& rig, const Design& legs) {
    const Vec2 rows = legs.Required("rows").As<Vec2>() / 100.0f;
    const float hem = legs.Required("hem").As<float>() * kCentimetre;
    const float top = std::ranges::max(cloth.vertices, {}, [](const Vertex& v) { return v.position.y; }).position.y;
    cloth.WrapUvs([&](const Vertex& vertex) {
        const Vec3 radial = FromLeg(rig, vertex.position);
        return Vec2(0.5f - std::atan2(radial.z, radial.x) / glm::two_pi<float>(),
                    1.0f - glm::mix(rows.x, rows.y, engine::InverseLerp(hem, top, vertex.position.y)));
    });
}

Field Covered(const Design& design) {
    return [region = Region(design.Required("cover"))](const Vertex& vertex) {
        return region.Depth(vertex.position) - kOverlap;
    };
}

}  // namespace

Outfit Garment(const Figure& figure, const Design& design) {
    const Design legs = design["legs"];
    const Region region(design.Required("cover"));
    Surface cloth = design.Get("fromSkin", false) ? OuterSkin(figure) : figure.Tights();
    cloth.Clip([&](const Vertex& vertex) { return region.Depth(vertex.position); });
    cloth.Smooth(design.Get("smooth", 0));
    if (legs) WidenLegs(cloth, figure.rig, legs);
    cloth.Drape(design.Get("drape", 0));
    cloth.Inflate([ease = design.Get("ease", 0.5f)](const Vertex&) { return ease * kCentimetre; });
    if (design["triangles"]) cloth.Simplify(design["triangles"].As<int>());
    if (legs) {
        UnrollLegs(cloth, figure.rig, legs);
    } else {
        cloth.FillUvs();
    }
    // What comes off again hides nothing, and a hem would close its torn edges.
    if (design.Get("removable", false)) return {.surface = cloth};
    cloth.Hem(figure.points);
    return {.surface = cloth, .covers = Covered(design)};
}

Outfit ReadyMade(const Figure& figure, const Design& design) {
    Surface cloth = figure.Placed(figure.human.ReadProxy(design["proxy"].Text()).surface);
    cloth.Simplify(design.Required("triangles").As<int>());
    return {.surface = cloth, .covers = Covered(design)};
}

Surface OuterSkin(const Figure& figure) {
    Surface skin = figure.Skin();
    // Each is an island of its own in the texture.
    skin.Trim([](const Vertex& vertex) {
        const bool socket = vertex.uv.x < 0.16f && vertex.uv.y > 0.35f && vertex.uv.y < 0.46f;
        const bool mouth = vertex.uv.x > 0.74f && vertex.uv.y > 0.855f;
        return vertex.position.y > 1.5f && (socket || mouth) ? -1.0f : 1.0f;
    });
    return skin;
}

}  // namespace bake
