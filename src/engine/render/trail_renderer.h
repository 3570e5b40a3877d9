#pragma once

#include <deque>

#include "engine/render/effect_renderer.h"

namespace engine {

/// A tapering ribbon along the way its object has just come.
class TrailRenderer : public EffectRenderer {
public:
    /// While it is off, no more is added and what there is fades.
    bool emitting = true;
    /// How long a stretch of it lasts.
    float seconds = 0.2f;
    float width = 0.12f;
    /// At the object, and at the tail, where the ribbon also fades out.
    Color startColor;
    Color endColor;

    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void Build(MeshData& mesh, const Mat4& cameraToWorld) const override;

    /// Oldest first.
    std::deque<Point> points;
};

}  // namespace engine
