/*
 * Rasterises quads into depth maps, one for the sun and one for each sky direction, then adds up
 * the light that reaches a point. Occluders and lamps must be in before LightAt is asked, as it
 * reads them as they stand. Colours are squared on the way in, summed as linear light, and brought
 * back by a square root at the end.
 */
#include "bake/venues/light_baker.h"

namespace bake {
namespace {

constexpr int kMapSide = 320;
constexpr float kMapMetres = 110.0f;
constexpr float kTexelMetres = kMapMetres / kMapSide;
/// Points are lifted off their surface by about a texel, so that it does not shade itself.
constexpr float kLift = 1.6f * kTexelMetres;
constexpr int kSkyDirections = 9;
/// The share of the sky's light that reaches even the deepest corner.
constexpr float kLeastSky = 0.3f;

Vec3 Linear(Color color) {
    return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b);
}

Vec3 Towards(Vec2 bearingAndHeight) {
    return engine::FromEuler({-bearingAndHeight.y, bearingAndHeight.x, 0.0f}) * engine::kForward;
}

}  // namespace

DepthMap::DepthMap(Vec3 towardsLight)
    : towardsLight(towardsLight),
      toLight(glm::mat3_cast(glm::inverse(engine::LookRotation(-towardsLight)))),
      depths(kMapSide * kMapSide, std::numeric_limits<float>::max()) {}

// The origin lands on texel (160, 160). A texel is 110 / 320 = 0.34 m, so a point 11 m to the side
// lands 32 texels away.
Vec3 DepthMap::Project(Vec3 point) const {
    const Vec3 seen = toLight * point;
    return {Vec2(seen) / kTexelMetres + kMapSide / 2.0f, seen.z};
}

void DepthMap::Add(const Quad& quad) {
    const auto at = [&](int corner) { return Project(quad.corners[corner].position); };
    AddTriangle(at(0), at(1), at(2));
    AddTriangle(at(0), at(2), at(3));
}

void DepthMap::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const glm::mat2 edges(Vec2(b - a), Vec2(c - a));
    // A triangle seen edge-on covers no texels, and its matrix could not be inverted.
    if (std::abs(glm::determinant(edges)) < 1e-4f) return;
    const glm::mat2 toShares = glm::inverse(edges);
    // Clamping leaves low above high for a triangle wholly off the map, so the loops do not run.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(glm::min(a, glm::min(b, c)))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::floor(glm::max(a, glm::max(b, c)))), kMapSide - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 share = toShares * (Vec2(x, y) - Vec2(a));
            if (share.x < 0.0f || share.y < 0.0f || share.x + share.y > 1.0f) continue;
            float& depth = depths[y * kMapSide + x];
            depth = std::min(depth, a.z + share.x * (b.z - a.z) + share.y * (c.z - a.z));
        }
    }
}

float DepthMap::Visibility(Vec3 point) const {
    const Vec3 seen = Project(point);
    const glm::ivec2 cell(glm::floor(Vec2(seen)));
    // The blend also reads the next texel each way, hence the limit of kMapSide - 2. Points off
    // the map count as lit.
    if (cell != glm::clamp(cell, 0, kMapSide - 2)) return 1.0f;
    const auto lit = [&](int x, int y) {
        // The lift serves as a depth tolerance too: only a surface at least 0.55 m nearer the
        // light casts shade here.
        return depths[(cell.y + y) * kMapSide + cell.x + x] > seen.z - kLift ? 1.0f : 0.0f;
    };
    const Vec2 t = Vec2(seen) - Vec2(cell);
    return glm::mix(glm::mix(lit(0, 0), lit(1, 0), t.x), glm::mix(lit(0, 1), lit(1, 1), t.x), t.y);
}

LightBaker::LightBaker(const Node& light)
    : sunlight(Linear(ReadColor(light["sunlight"], {0, 0, 0}))),
      skylight(Linear(ReadColor(light["skylight"]))),
      bounce(Linear(ReadColor(light["bounce"], {0, 0, 0}))),
      sun(Towards(light.Get("sun", Vec2(200.0f, 50.0f)))) {
    light.AllowOnly({"sun", "sunlight", "skylight", "bounce"});
    // Bearings are 40 degrees apart and heights cycle through 25, 47 and 69, so i = 4 gives 160
    // and 47.
    for (int i = 0; i < kSkyDirections; ++i)
        sky.emplace_back(
            Towards({360.0f * static_cast<float>(i) / kSkyDirections, 25.0f + 22.0f * static_cast<float>(i % 3)}));
}

void LightBaker::AddOccluder(const Quad& quad) {
    sun.Add(quad);
    for (DepthMap& map : sky) map.Add(quad);
}

void LightBaker::AddLamp(const Placed& lamp) {
    lamps.push_back({lamp.transform[3], Linear(ReadColor(lamp.design["color"])) * lamp.design.Get("power", 1.0f),
                     lamp.design["lamp"].As<float>()});
}

Vec3 LightBaker::LightAt(Vec3 point, Vec3 normal, bool shaded) const {
    const auto reaches = [&](const DepthMap& map) { return shaded ? map.Visibility(point + normal * kLift) : 1.0f; };
    float open = 0.0f;
    float facing = 0.0f;
    for (const DepthMap& map : sky) {
        // The small extra weight keeps the sum above zero for a normal that faces away from the
        // whole sky.
        const float weight = std::max(glm::dot(normal, map.towardsLight), 0.0f) + 0.01f;
        open += weight * reaches(map);
        facing += weight;
    }
    // A face looking up takes pure skylight, a wall 60% of it, and one looking down 20%, with
    // bounce for the rest.
    Vec3 light = glm::mix(bounce, skylight, normal.y * 0.4f + 0.6f) * glm::mix(kLeastSky, 1.0f, open / facing);
    light += sunlight * std::max(glm::dot(normal, sun.towardsLight), 0.0f) * reaches(sun);
    for (const Lamp& lamp : lamps) {
        const float reach = 1.0f - glm::distance(lamp.position, point) / lamp.range;
        if (reach <= 0.0f) continue;
        // Lamps cast no shadows. Halfway through its range a lamp gives a quarter of its light,
        // and faces turned slightly away still get some.
        light += lamp.color * reach * reach *
                 std::max(glm::dot(normal, engine::Normalized(lamp.position - point)) * 0.8f + 0.2f, 0.0f);
    }
    return glm::sqrt(light);
}

}  // namespace bake
