#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image_data.h"
#include "engine/core/math.h"

/// What a ".model" file holds. Bake steps fill and write it; the game reads it as a `Model`.
namespace engine {

using Indices = std::vector<std::uint32_t>;

/// Up to four bones of the model, by index, with weights that add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// The triangles of one material slot. Triangle (a, b, c) faces along cross(b - a, c - a): clockwise on screen.
struct SubMesh {
    /// Resource name of the material that the slot starts with.
    std::string material;
    Indices indices;
    /// Ever coarser stand-ins over the same vertices, each about half of the last. Chosen by size on screen; optional.
    std::vector<Indices> lods;
};

/// Offsets of just the vertices that a shape moves, at full weight.
struct BlendShape {
    std::string name;
    Indices vertices;
    std::vector<Vec3> positionOffsets;
    /// Optional; without them the shape leaves the shading as it is.
    std::vector<Vec3> normalOffsets;
};

/// Positions and normals are required. Each other vertex array is either empty or as long as they are.
struct MeshData {
    std::string name;
    /// In the model's space, with the bones at rest, for a skinned mesh; in its object's own space otherwise.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// Multiplied into the material's colour.
    std::vector<Pixel> colors;
    std::vector<SkinWeights> skin;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> shapes;

    std::size_t TriangleCount() const;
};

/// A joint at rest, which is also the pose the meshes are bound in.
struct Bone {
    std::string name;
    /// Index of an earlier bone, or -1 for a child of the model's own object.
    int parent = -1;
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
};

struct ModelData {
    std::vector<Bone> bones;
    std::vector<MeshData> meshes;

    /// Null when there is none of that name.
    const MeshData* FindMesh(std::string_view name) const;
    /// -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    /// Each bone at rest, in the model's space.
    std::vector<Mat4> RestPose() const;
};

/// Smooth normals for `positions` under the mesh's triangles. Vertices that lie together at a texture seam get the
/// same.
std::vector<Vec3> SmoothNormals(const MeshData& mesh, const std::vector<Vec3>& positions);

/// Both throw when the file cannot be used or the model contradicts itself. Writing makes the folders on the way.
ModelData ReadModel(const std::filesystem::path& file);
void WriteModel(const std::filesystem::path& file, const ModelData& model);

}  // namespace engine
