/*
 * Records where the object has been and turns those points into a ribbon that faces the camera.
 * `OnLateFrame` drops old points at the front and adds new ones at the back, which keeps them in
 * time order. `Build` then makes two vertices from each point and joins neighbouring pairs with
 * two triangles.
 */
#include "engine/render/trail_renderer.h"

#include "engine/assets/model_data.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kShortestStretch = 0.02f;

}  // namespace

void TrailRenderer::OnDisable() {
    Renderable::OnDisable();
    points.clear();
}

void TrailRenderer::OnLateFrame() {
    while (!points.empty() && Time().Now() - points.front().time > seconds) points.pop_front();
    if (!emitting) return;
    const Vec3 here = Owner().Position();
    if (points.empty() || glm::distance(points.back().position, here) > kShortestStretch)
        points.push_back({here, Time().Now()});
}

void TrailRenderer::Build(MeshData& mesh, const Mat4& cameraToWorld) const {
    const auto count = static_cast<std::uint32_t>(points.size());
    if (count < 2) return;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec3 here = points[i].position;
        // From the previous point to the next, or one-sided at either end: of three points, the
        // first uses 0 to 1 and the middle one 0 to 2. Taking `max` before subtracting keeps the
        // unsigned index from wrapping.
        const Vec3 heading = points[std::min(i + 1, count - 1)].position - points[std::max(i, 1u) - 1].position;
        const float age = InverseLerp(0.0f, seconds, static_cast<float>(Time().Now() - points[i].time));
        const Vec3 side = Normalized(glm::cross(heading, Vec3(cameraToWorld[3]) - here)) * width * (1.0f - age);
        Color shade = Lerp(startColor, endColor, age);
        shade.a *= 1.0f - age;
        for (const float edge : {0.0f, 1.0f}) {
            mesh.positions.push_back(here + side * (edge - 0.5f));
            mesh.uvs.emplace_back(0.5f, edge);
            mesh.colors.push_back(Pixel::From(shade));
        }
        if (i == 0) continue;
        // Counts from vertex 0, so the mesh has to arrive without vertices: i = 2 gives 2, 3, 4
        // and 4, 3, 5.
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.subMeshes[0].indices.push_back((i - 1) * 2 + corner);
    }
}

RC_COMPONENT(TrailRenderer) {
    RC_FIELDS(additive, emitting, seconds, width, startColor, endColor);
    RC_OPTIONAL(texture);
}

}  // namespace engine
