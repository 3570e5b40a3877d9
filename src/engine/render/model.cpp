#include "engine/render/model.h"

#include "engine/core/resources.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Load(Resources& resources, std::string_view name) {
    const std::size_t colon = name.find(':');
    const Asset<Model> model = resources.Load<Model>(name.substr(0, colon));
    return model ? model->FindMesh(colon == name.npos ? "" : name.substr(colon + 1)) : nullptr;
}

MeshData& Mesh::Edit() {
    ++revision;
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
    for (const Mat4& rest : data.RestPose()) inverseRestPose.push_back(glm::inverse(rest));
    for (MeshData& mesh : data.meshes) meshes.push_back(std::make_shared<Mesh>(std::move(mesh)));
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    for (const auto& mesh : meshes)
        if (name.empty() || mesh->Data().name == name) return mesh;
    return nullptr;
}

void AppendMesh(MeshData& whole, const MeshData& part, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(whole.positions.size());
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        whole.positions.emplace_back(transform * Vec4(part.positions[i], 1.0f));
        whole.normals.push_back(part.normals.empty() ? kUp : Normalized(turn * part.normals[i]));
        whole.uvs.push_back(part.uvs.empty() ? Vec2(0.0f) : part.uvs[i]);
        whole.colors.push_back(part.colors.empty() ? Pixel{} : part.colors[i]);
    }
    for (const SubMesh& slot : part.subMeshes) {
        if (whole.subMeshes.empty()) whole.subMeshes.push_back({.material = slot.material});
        for (const std::uint32_t index : slot.indices) whole.subMeshes.front().indices.push_back(first + index);
    }
}

}  // namespace engine
