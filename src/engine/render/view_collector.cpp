#include "engine/render/view_collector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A box at least this many pixels across gets full detail; each halving takes the next level. Below it the coarser
/// levels lose nothing that the picture shows, and every triangle left out is one less to set up.
constexpr float kFullDetailPixels = 840.0f;
constexpr int kCoarsest = 99;
/// Things smaller than this share of the picture's height cast no shadow, which keeps the map sharp for the rest.
constexpr float kSmallestCaster = 0.3f;
constexpr float kShadowReach = 1.0f;
constexpr float kShadowDepth = 30.0f;
constexpr float kContactShadowRadius = 0.62f;
constexpr float kContactShadowLift = 0.012f;

ImageData SoftDot() {
    constexpr int kSide = 64;
    ImageData dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
            dot.At(x, y) = Pixel::From(Color{}.WithAlpha(1.0f - glm::smoothstep(0.15f, 0.96f, distance)));
        }
    }
    return dot;
}

/// Opaque things first, nearest first so that what they hide is never shaded; then the rest from back to front.
bool DrawnBefore(const DrawItem& a, const DrawItem& b) {
    const bool transparent = a.material->IsTransparent();
    if (transparent != b.material->IsTransparent()) return !transparent;
    return transparent ? a.distance > b.distance : a.distance < b.distance;
}

}  // namespace

StockShapes::StockShapes() : softDot(Texture::FromImage(SoftDot())) {
    floorQuad = std::make_shared<Mesh>(MeshData{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                                .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
                                                .subMeshes = {{.indices = {0, 1, 2, 0, 2, 3}}}});
    contactShadow = {.shading = Shading::Unlit, .blend = Blend::Alpha, .color = {0, 0, 0, 0.34f}, .albedo = softDot};
}

ViewCollector::ViewCollector(ViewPlan& plan, const StockShapes& stock, bool keyCastsShadows)
    : plan(plan), stock(stock), frustum(plan.viewProjection) {
    if (keyCastsShadows) plan.shadow.emplace();
}

Presence ViewCollector::PresenceOf(const Bounds& box, bool castsShadows) const {
    const bool casts = castsShadows && plan.shadow && frustum.Touches(box.Grown(kShadowReach)) &&
                       SizeOnScreen(box.Grown(kShadowReach)) > kSmallestCaster;
    return {frustum.Touches(box), casts};
}

void ViewCollector::Add(DrawItem item, const Bounds& box, Presence presence) {
    if (item.mesh->Data().subMeshes[item.subMesh].indices.empty()) return;
    if (presence.seen) {
        const float pixels = SizeOnScreen(box) * static_cast<float>(plan.resolution.y);
        item.lod = std::max(0, CeilToInt(std::log2(kFullDetailPixels / std::max(pixels, 1.0f))));
        // Scenery that surrounds the camera counts as far away, so that it is drawn after what stands in front of it.
        item.distance = std::max(glm::distance(Eye(), box.Center()), box.Radius());
        plan.items.push_back(item);
    }
    if (presence.casts && item.material->blend == Blend::Opaque) {
        item.lod = kCoarsest;
        casterBounds.Add(box);
        plan.shadow->casters.push_back(std::move(item));
    }
}

void ViewCollector::Ground(const Object& figure, const Bounds& box) {
    figures[&figure].Add(box);
}

void ViewCollector::Finish() {
    AddContactShadows();
    std::ranges::stable_sort(plan.items, DrawnBefore);
    if (!plan.shadow || casterBounds.IsEmpty()) return;

    const Mat4 toLight = glm::mat4_cast(glm::inverse(LookRotation(-plan.lighting.keyDirection, kForward)));
    const Bounds area = casterBounds.Transformed(toLight).Grown(0.1f);
    plan.shadow->viewProjection =
        glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, area.min.z, area.min.z + kShadowDepth) *
        toLight;
}

float ViewCollector::SizeOnScreen(const Bounds& box) const {
    const Mat4 rows = glm::transpose(plan.viewProjection);
    const float depth = glm::dot(rows[3], Vec4(box.Center(), 1.0f));
    return box.Radius() * glm::length(Vec3(rows[1])) / std::max(depth, 0.01f);
}

void ViewCollector::AddContactShadows() {
    // On a transparent picture there is no floor to darken.
    if (plan.background.a < 1.0f) return;
    for (const auto& [figure, box] : figures) {
        const Vec3 spot(box.Center().x, figure->Position().y + kContactShadowLift, box.Center().z);
        const Vec3 size(kContactShadowRadius * figure->Scale().y);
        plan.items.push_back({.mesh = stock.floorQuad,
                              .material = &stock.contactShadow,
                              .transform = glm::scale(glm::translate(Mat4(1.0f), spot), size),
                              .distance = std::numeric_limits<float>::max()});
    }
}

}  // namespace engine
