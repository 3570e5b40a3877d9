/*
 * Reads models from files and finds their meshes by name; each mesh works out its box when first
 * asked and keeps it until it is edited.
 */
#include "engine/render/model.h"

#include "engine/core/resources.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Load(Resources& resources, std::string_view name) {
    // "Hero:Head" gives the model "Hero" and its mesh "Head". Without a colon, the whole name is
    // the model's.
    const std::size_t colon = name.find(':');
    const Asset<Model> model = resources.Load<Model>(name.substr(0, colon));
    return model ? model->FindMesh(colon == name.npos ? "" : name.substr(colon + 1)) : nullptr;
}

MeshData& Mesh::Edit() {
    ++revision;
    // Dropped before the caller has changed anything, so asking for the box halfway through an
    // edit would keep an outdated one.
    bounds.reset();
    return data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!bounds) {
        bounds.emplace();
        for (const Vec3& position : data.positions) bounds->Add(position);
    }
    return *bounds;
}

std::shared_ptr<Model> Model::Load(Resources& resources, std::string_view name) {
    const auto file = resources.Find(std::string(name) + ".model");
    return file ? std::make_shared<Model>(ReadModel(*file)) : nullptr;
}

Model::Model(ModelData data) : bones(data.bones) {
    // Inverted once at load, in bone order, since skinning looks these up by bone number.
    for (const Mat4& rest : data.RestPose()) inverseRestPose.push_back(glm::inverse(rest));
    for (MeshData& mesh : data.meshes) meshes.push_back(std::make_shared<Mesh>(std::move(mesh)));
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    for (const auto& mesh : meshes)
        if (name.empty() || mesh->Data().name == name) return mesh;
    return nullptr;
}

}  // namespace engine
