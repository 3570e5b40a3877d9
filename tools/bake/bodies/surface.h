#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/model_data.h"

/// The triangle meshes that the bake cuts, drapes and joins before they become a model.
namespace bake {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// One position, or one offset, for each vertex of the body data.
using Points = std::vector<Vec3>;

/// A weighted mean of vertices of the body data. Whatever hangs on an anchor takes its bones and shapes from them.
struct Anchor {
    std::vector<std::pair<int, float>> shares;

    template <class T>
    T Of(const std::vector<T>& values) const {
        T sum(0.0f);
        for (const auto& [index, share] : shares) sum += values[index] * share;
        return sum;
    }
};

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal = engine::kUp;
    Vec2 uv{0.0f};
    Anchor anchor;
    /// Takes the place of the anchor's bones, for gear that does not stretch as skin does.
    std::optional<engine::SkinWeights> skin;
};

using Triangle = std::array<int, 3>;

/// A number for each vertex. As a region, it is the distance inside the edge: positive within, negative without.
using Field = std::function<float(const Vertex&)>;

struct Surface {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    void Append(const Surface& other);
    /// Smooth normals, alike on both sides of a texture seam.
    void UpdateNormals();
    /// Keeps the region, cutting through triangles so that the new edge is clean.
    void Clip(const Field& region);
    /// Drops the triangles that lie wholly outside the region.
    void Trim(const Field& region);
    /// Moves each vertex along its normal.
    void Inflate(const Field& distance);
    /// Irons out detail. Open edges stay in place.
    void Smooth(int passes);
    /// Pulls the surface taut over its bumps, as cloth lies: hollows fill and nothing sinks.
    void Drape(int passes);
    /// Turns every open edge in towards `skin`, so that a garment has thickness and nothing shows beneath it.
    void Hem(const Points& skin);
    /// Collapses edges down to about `triangleCount`. `magnified` gives each vertex's place in a space where the
    /// regions that deserve more triangles are larger.
    void Simplify(std::size_t triangleCount, const std::function<Vec3(const Vertex&)>& magnified = {});
    /// Gives texture coordinates whose u wraps around at 1, splitting the vertices along that seam.
    void WrapUvs(const std::function<Vec2(const Vertex&)>& uvOf);
    /// Stretches the texture coordinates in use over the whole texture.
    void FillUvs();
    /// The twin on the other side of the body. Its anchors still lie on this side.
    Surface Mirrored() const;

private:
    /// For each vertex, the first one that lies in the same place.
    std::vector<int> Welded() const;
    /// Edges that belong to one triangle only, in that triangle's direction.
    std::vector<std::pair<int, int>> OpenEdges() const;
    void Relax(int passes, bool outwardOnly);
    void DropUnusedVertices();
};

/// A sheet of `columns` by `rows` quads. It faces along cross(column direction, row direction).
Surface Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

/// A round tube through `path`, whose w is the radius there. u runs around it and v along it.
Surface Tube(std::span<const engine::Vec4> path, int sides);

}  // namespace bake
