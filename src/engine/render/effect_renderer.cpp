#include "engine/render/effect_renderer.h"

#include "engine/render/model.h"
#include "engine/render/view_collector.h"

namespace engine {

void EffectRenderer::Submit(ViewCollector& view) {
    MeshData built{.subMeshes = {{}}};
    Build(built, view.CameraToWorld());
    if (built.positions.empty()) return;
    // A view planned earlier in this frame may still hold the last mesh.
    if (geometry.use_count() != 1) geometry = std::make_shared<Mesh>();
    geometry->Edit() = std::move(built);

    material.blend = additive ? Blend::Additive : Blend::Alpha;
    material.albedo = texture ? texture : Service<StockShapes>().softDot;
    const Bounds& box = geometry->LocalBounds();
    view.Add({.mesh = geometry, .material = &material}, box, view.PresenceOf(box, false));
}

}  // namespace engine
