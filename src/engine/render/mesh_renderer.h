#pragma once

#include <map>
#include <set>

#include "engine/render/bounds.h"
#include "engine/render/listed.h"

namespace engine {

class Mesh;
class Skeleton;
struct Material;
struct Model;
struct PosedVertices;

/// Shows one mesh of a model. A mesh with skin weights follows the bones of the nearest `Skeleton` at or above it.
class MeshRenderer : public Renderable {
public:
    /// Blend shape weights run from 0 to this, and may go beyond.
    static constexpr float kFullWeight = 100.0f;

    Asset<Model> model;
    /// Which of the model's meshes; the first when empty.
    std::string mesh;
    /// By slot. Slots left out take the materials that the mesh names.
    List<Asset<Material>> materials;
    /// Blend shape weights by name.
    std::map<std::string, float, std::less<>> shapes;
    /// When set, the weights are always that renderer's: clothes and hair follow their body this way.
    Handle<MeshRenderer> shapesFrom;
    /// When given in a file, the colour of its own copy of the first material.
    std::optional<Color> tint;
    /// Left out, skinned meshes cast shadows and others do not.
    std::optional<bool> castsShadows;

    /// Empty when there is nothing to show.
    const Asset<Mesh>& SharedMesh() const;
    /// Shows another mesh, such as one made by code, with the same materials.
    void SetSharedMesh(Asset<Mesh> other);

    int SlotCount() const;
    /// The slot's material as it is; a change to it shows on everything that shares it.
    const Asset<Material>& SharedMaterial(int slot = 0);
    /// The slot's material, copied on first use so that a change shows on this renderer alone.
    Material& OwnMaterial(int slot = 0);
    void SetMaterial(int slot, Asset<Material> material);

    int ShapeCount() const;
    /// -1 when the mesh has none of that name.
    int ShapeIndex(std::string_view name) const;
    /// A shape that the mesh lacks is ignored, and reads as 0.
    void SetShapeWeight(int index, float weight);
    void SetShapeWeight(std::string_view name, float weight);
    float ShapeWeight(int index) const;
    float ShapeWeight(std::string_view name) const;

    /// A box around what it shows now.
    Bounds WorldBounds();

    void Submit(ViewCollector& view) override;
    void OnBuild() override;
    void OnCloned(const Component& source) override;
    void OnFieldsChanged() override;

private:
    /// False when the mesh is drawn rigid.
    bool BindBones();
    void ApplyShapes();
    void Skin();

    mutable Asset<Mesh> shown;
    std::set<int> ownSlots;

    Handle<Skeleton> skeleton;
    List<Handle<Object>> bones;
    /// What `shaped` was made from, so that shapes are applied again only when they change.
    std::map<std::string, float, std::less<>> appliedShapes;
    std::shared_ptr<PosedVertices> shaped;
    std::shared_ptr<PosedVertices> skinned;
};

}  // namespace engine
