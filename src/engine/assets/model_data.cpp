/*
 * Stores models in binary files, finds their parts by name and derives rest poses and smooth
 * normals from them. The same `Validate` runs after the reading and before the writing, and
 * `Members` gives the file layer each type's fields. What it establishes, such as parents before
 * children and indices within the vertex arrays, is what the other functions build on without
 * checking again.
 */
#include "engine/assets/model_data.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/assets/binary_file.h"

namespace engine {

static auto Members(SubMesh& part) {
    return std::tie(part.material, part.indices, part.lods);
}
static auto Members(BlendShape& shape) {
    return std::tie(shape.name, shape.vertices, shape.positionOffsets, shape.normalOffsets);
}
static auto Members(MeshData& mesh) {
    return std::tie(mesh.name, mesh.positions, mesh.normals, mesh.uvs, mesh.colors, mesh.skin, mesh.subMeshes,
                    mesh.shapes);
}
static auto Members(Bone& bone) {
    return std::tie(bone.name, bone.parent, bone.position, bone.rotation);
}
static auto Members(ModelData& model) {
    return std::tie(model.bones, model.meshes);
}

namespace {

using binary::Require;

constexpr binary::Signature kSignature{{'R', 'C', 'M'}, '1'};

void Validate(const MeshData& mesh, std::size_t boneCount) {
    const std::size_t count = mesh.positions.size();
    // For optional arrays: either left out altogether or of full length.
    const auto fits = [](const auto& array, std::size_t size) { return array.empty() || array.size() == size; };
    const auto inRange = [&](const Indices& indices) {
        return std::ranges::all_of(indices, [&](std::uint32_t index) { return index < count; });
    };
    Require(mesh.normals.size() == count && fits(mesh.uvs, count) && fits(mesh.colors, count) && fits(mesh.skin, count),
            mesh.name + ": vertex arrays differ in length");
    // All four bone entries are tested, even those of zero weight, so unused ones must hold a
    // valid index such as 0. A mesh with skin in a model without bones fails.
    Require(std::ranges::all_of(mesh.skin, [&](const SkinWeights& v) { return std::ranges::max(v.bones) < boneCount; }),
            mesh.name + ": skinned to a missing bone");
    for (const SubMesh& part : mesh.subMeshes)
        Require(inRange(part.indices) && std::ranges::all_of(part.lods, inRange), mesh.name + ": index out of range");
    for (const BlendShape& shape : mesh.shapes) {
        const std::size_t moved = shape.vertices.size();
        // `vertices` and the offsets run in parallel: entry i of each offset array belongs to the
        // vertex that entry i of `vertices` names.
        Require(inRange(shape.vertices) && shape.positionOffsets.size() == moved && fits(shape.normalOffsets, moved),
                mesh.name + ": bad shape " + shape.name);
    }
}

void Validate(const ModelData& model) {
    // `index` is the bone's own position until the comparison has read it. Bone 0 can therefore
    // only have parent -1, and bone 2 may have -1, 0 or 1. `RestPose` needs this order.
    for (int index = 0; const Bone& bone : model.bones)
        Require(bone.parent >= -1 && bone.parent < index++, bone.name + " comes before its parent");
    for (const MeshData& mesh : model.meshes) Validate(mesh, model.bones.size());
}

}  // namespace

// Counts full detail only; the coarser `lods` are left out.
std::size_t MeshData::TriangleCount() const {
    std::size_t count = 0;
    for (const SubMesh& part : subMeshes) count += part.indices.size() / 3;
    return count;
}

// The first match wins if names repeat. The pointer leads into `meshes` and is invalid once that
// vector reallocates.
const MeshData* ModelData::FindMesh(std::string_view name) const {
    const auto found = std::ranges::find(meshes, name, &MeshData::name);
    return found == meshes.end() ? nullptr : &*found;
}

int ModelData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<Mat4> ModelData::RestPose() const {
    std::vector<Mat4> pose;
    for (const Bone& bone : bones) {
        Mat4 local = glm::mat4_cast(bone.rotation);
        local[3] = Vec4(bone.position, 1.0f);
        // The parent's entry is already in `pose`, as parents come first. Without rotations, a
        // bone at (0, 1, 0) under a parent at (0, 2, 0) ends at (0, 3, 0).
        pose.push_back(bone.parent < 0 ? local : pose[bone.parent] * local);
    }
    return pose;
}

std::vector<Vec3> SmoothNormals(const MeshData& mesh, const std::vector<Vec3>& positions) {
    // Maps each exact position to the first vertex there, so if vertices 0 and 7 coincide,
    // `welded[7]` is 0. The mesh's own positions decide this, not the ones passed in, so a seam
    // stays joined however `positions` moves its vertices. Both arrays must be equally long.
    std::map<std::array<float, 3>, std::uint32_t> firstAt;
    Indices welded;
    for (const Vec3& at : mesh.positions)
        welded.push_back(firstAt.try_emplace({at.x, at.y, at.z}, welded.size()).first->second);

    std::vector<Vec3> sums(positions.size(), Vec3(0.0f));
    for (const SubMesh& part : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
            const std::uint32_t* corner = &part.indices[i];
            const Vec3 origin = positions[corner[0]];
            // The cross product is twice as long as the triangle's area, so large triangles count
            // for more in the sum. Normalising it here would lose that weight.
            const Vec3 area = glm::cross(positions[corner[1]] - origin, positions[corner[2]] - origin);
            for (int k = 0; k < 3; ++k) sums[welded[corner[k]]] += area;
        }
    }
    std::vector<Vec3> normals;
    // Each vertex takes the sum of its first twin. Where that is zero, as for a vertex in no
    // triangle, normalising would divide by zero, so `kUp` stands in.
    for (const std::uint32_t first : welded)
        normals.push_back(glm::length(sums[first]) > 0.0f ? glm::normalize(sums[first]) : kUp);
    return normals;
}

ModelData ReadModel(const std::filesystem::path& file) {
    return binary::Read<ModelData>(file, kSignature, Validate);
}

void WriteModel(const std::filesystem::path& file, const ModelData& model) {
    // A model that fails the check throws before the file is opened.
    Validate(model);
    binary::Write(file, kSignature, model);
}

}  // namespace engine
