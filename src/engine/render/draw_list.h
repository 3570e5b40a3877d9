#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/image_data.h"

namespace engine {

class Texture;

struct Vertex2D {
    /// Pixels from the bottom left of the screen.
    Vec2 position;
    /// (0, 0) is the texture's top left. Clamped, never repeated.
    Vec2 uv;
    Pixel color;
};

/// What a run of triangles shares. Neighbours with equal brushes are drawn in one call.
struct Brush {
    /// Empty for plain colour.
    std::shared_ptr<const Texture> texture;
    /// Left, bottom, right and top of what may be drawn on, in pixels.
    Vec4 clip{0.0f, 0.0f, 1e5f, 1e5f};
    bool additive = false;

    bool operator==(const Brush&) const = default;
};

/// Flat triangles, of either winding, drawn over the cameras' picture in the order they were added.
class DrawList {
public:
    struct Batch {
        Brush brush;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// `corners` count from the first of `added`.
    void AddTriangles(const Brush& brush, std::span<const Vertex2D> added, std::span<const std::uint32_t> corners);
    /// Three or more corners in order around a convex outline; four make a quad.
    void AddPolygon(const Brush& brush, std::span<const Vertex2D> outline);
    void Clear();

    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Corners() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void Extend(const Brush& brush, std::span<const Vertex2D> added, std::size_t indexCount);

    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
