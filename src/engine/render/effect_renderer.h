#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;
struct MeshData;

/// A glowing or translucent thing whose triangles are made anew, in the world's space, for each view.
class EffectRenderer : public Renderable {
public:
    /// A soft dot when left out.
    Asset<Texture> texture;
    /// Adds its light to the picture, as sparks and flames do, rather than covering it.
    bool additive = false;

    void Submit(ViewCollector& view) final;

protected:
    /// Adds positions, texture coordinates, colours and the first slot's indices to an emptied mesh.
    virtual void Build(MeshData& mesh, const Mat4& cameraToWorld) const = 0;

private:
    Asset<Mesh> geometry;
    Material material{.shading = Shading::Unlit, .twoSided = true};
};

}  // namespace engine
