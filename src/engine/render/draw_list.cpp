/*
 * Gathers triangles into shared vertex and index arrays, cut into batches by brush. Both adding
 * methods note the vertex count, call Extend, then push exactly as many indices as they announced;
 * a batch's range is wrong if that order or count changes.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex2D> added,
                            std::span<const std::uint32_t> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Extend(brush, added, corners.size());
    for (const std::uint32_t corner : corners) indices.push_back(first + corner);
}

void DrawList::AddPolygon(const Brush& brush, std::span<const Vertex2D> outline) {
    if (outline.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Extend(brush, outline, (outline.size() - 2) * 3);
    // A fan around the first corner: a quad gives (0, 1, 2) and (0, 2, 3), the 6 indices announced
    // above.
    for (std::uint32_t i = 2; i < outline.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Extend(const Brush& brush, std::span<const Vertex2D> added, std::size_t indexCount) {
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (batches.empty() || batches.back().brush != brush) batches.push_back({brush, indices.size()});
    batches.back().indexCount += indexCount;
    vertices.insert(vertices.end(), added.begin(), added.end());
}

}  // namespace engine
