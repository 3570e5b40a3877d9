#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/model_data.h"
#include "engine/render/bounds.h"

namespace engine {

class Resources;

/// Geometry to draw; always held by shared pointer, and shared by every renderer that shows it.
class Mesh {
public:
    /// "Model:Mesh" names one mesh of a model, and "Model" its first. Empty when there is none.
    static std::shared_ptr<Mesh> Load(Resources& resources, std::string_view name);

    explicit Mesh(MeshData data = {}) : data(std::move(data)) {}

    const MeshData& Data() const { return data; }
    /// The geometry to change; the screen shows the change from the next frame. Ask again for every change.
    MeshData& Edit();
    int Revision() const { return revision; }
    const Bounds& LocalBounds() const;

private:
    MeshData data;
    int revision = 0;
    mutable std::optional<Bounds> bounds;
};

/// The meshes and bones of a ".model" file.
struct Model {
    /// Reads NAME.model; empty when there is none.
    static std::shared_ptr<Model> Load(Resources& resources, std::string_view name);

    explicit Model(ModelData data);

    /// The first mesh for an empty name; empty when there is none of that name.
    std::shared_ptr<Mesh> FindMesh(std::string_view name) const;

    std::vector<Bone> bones;
    /// From the model's space to each bone's own.
    std::vector<Mat4> inverseRestPose;
    std::vector<std::shared_ptr<Mesh>> meshes;
};

}  // namespace engine
