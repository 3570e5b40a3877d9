/*
 * Joins the surfaces of several material slots into one skinned mesh with coarser levels and blend
 * shapes. BuildMesh first appends all the slots to shared vertex lists, each with its own submesh,
 * and then derives the shapes, because their normals need the complete mesh.
 */
#include "bake/bodies/mesh_builder.h"

#include <meshoptimizer.h>

namespace bake {
namespace {

/// The share of the triangles that each coarser level aims for, and the error it may make, in metres.
constexpr std::array<Vec2, 3> kDetailLevels{{{0.5f, 0.003f}, {0.22f, 0.008f}, {0.1f, 0.02f}}};
// In metres: a vertex that a shape moves by less than 0.2 mm is left out of it.
constexpr float kSmallestOffset = 0.0002f;

// Indices count from the slot's own first vertex while meshoptimizer works on them, and move to
// their place in the whole mesh at the end. After a slot of 500 vertices, index 0 of the next
// becomes 500. The slot must have at least one vertex.
engine::SubMesh BuildSubMesh(const Slot& slot, std::uint32_t firstVertex) {
    engine::SubMesh part{.material = slot.material};
    for (const Triangle& triangle : slot.surface.triangles)
        part.indices.insert(part.indices.end(), triangle.begin(), triangle.end());
    Points places;
    for (const Vertex& vertex : slot.surface.vertices) places.push_back(vertex.position);
    meshopt_optimizeVertexCache(part.indices.data(), part.indices.data(), part.indices.size(), places.size());

    // The simplifier takes its error relative to the size of the mesh. For an extent of 0.5 m, an
    // allowed 3 mm becomes 0.006.
    const float extent = meshopt_simplifyScale(&places[0].x, places.size(), sizeof(Vec3));
    for (const Vec2 level : kDetailLevels) {
        engine::Indices& coarse = part.lods.emplace_back(part.indices.size());
        // The buffer starts at full length, as the simplifier needs that much room, and shrinks to
        // what it returns. A level may keep more than its share when the error limit stops it
        // first. All levels start from the full mesh, so errors do not add up.
        coarse.resize(meshopt_simplify(coarse.data(), part.indices.data(), part.indices.size(), &places[0].x,
                                       places.size(), sizeof(Vec3), static_cast<std::size_t>(coarse.size() * level.x),
                                       level.y / extent));
        for (std::uint32_t& index : coarse) index += firstVertex;
    }
    for (std::uint32_t& index : part.indices) index += firstVertex;
    return part;
}

engine::BlendShape BuildShape(const Figure::Shape& shape, const engine::MeshData& mesh,
                              const std::vector<const Vertex*>& vertices, const Points& restNormals) {
    engine::BlendShape built{.name = shape.name};
    Points moved = mesh.positions;
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        // Shapes are offsets of body vertices, and the anchor blends them, so clothes and hair
        // move with the skin beneath.
        const Vec3 offset = vertices[i]->anchor.Of(shape.offsets);
        if (glm::length(offset) < kSmallestOffset) continue;
        moved[i] += offset;
        built.vertices.push_back(i);
        built.positionOffsets.push_back(offset);
    }
    if (built.vertices.empty()) return built;
    // Both sets of normals come from the same calculation, so their difference shows the movement
    // alone and not any difference from the surface's own normals.
    const Points normals = engine::SmoothNormals(mesh, moved);
    for (const std::uint32_t i : built.vertices) built.normalOffsets.push_back(normals[i] - restNormals[i]);
    return built;
}

}  // namespace

engine::MeshData BuildMesh(const std::string& name, const std::vector<Slot>& slots, const Figure& figure,
                           bool keepAllShapes) {
    engine::MeshData mesh{.name = name};
    std::vector<const Vertex*> vertices;
    for (const Slot& slot : slots) {
        mesh.subMeshes.push_back(BuildSubMesh(slot, vertices.size()));
        for (const Vertex& vertex : slot.surface.vertices) {
            // These pointers lead into the caller's slots, which stay unchanged until the shapes
            // are built.
            vertices.push_back(&vertex);
            mesh.positions.push_back(vertex.position);
            mesh.normals.push_back(vertex.normal);
            mesh.uvs.push_back(vertex.uv);
            mesh.skin.push_back(figure.rig.WeightsOf(vertex));
        }
    }

    const Points restNormals = engine::SmoothNormals(mesh, mesh.positions);
    for (const Figure::Shape& shape : figure.shapes) {
        engine::BlendShape built = BuildShape(shape, mesh, vertices, restNormals);
        // Dropping an empty shape moves the later ones to lower indices.
        if (keepAllShapes || !built.vertices.empty()) mesh.shapes.push_back(std::move(built));
    }
    return mesh;
}

}  // namespace bake
