/*
 * Builds triangle meshes and cuts, inflates, smooths, hems and simplifies them. Vertices that
 * share a place but differ in uv or normal are kept apart in the list, and Welded maps each to the
 * first one there, so that steps which move or shade the surface treat a seam as closed. Clip,
 * Trim, Simplify and WrapUvs end by dropping unused vertices, which renumbers the rest, so indices
 * must not be kept across these calls. Inflate and Hem push along the stored normals, which
 * therefore have to be up to date.
 */
#include "bake/bodies/surface.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <map>
#include <set>

namespace bake {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    // Both ends may hang on the same body vertex, so shares are summed by index; if each end's
    // shares add up to 1, so do these. Fixed skin weights are not blended but taken from `from`.
    std::map<int, float> shares;
    for (const auto& [index, share] : from.anchor.shares) shares[index] += share * (1.0f - t);
    for (const auto& [index, share] : to.anchor.shares) shares[index] += share * t;
    return {.position = glm::mix(from.position, to.position, t),
            .normal = engine::Normalized(glm::mix(from.normal, to.normal, t)),
            .uv = glm::mix(from.uv, to.uv, t),
            .anchor = {{shares.begin(), shares.end()}},
            .skin = from.skin};
}

// Reads the field for all vertices up front, so a caller can then move or add vertices without
// changing the answers.
std::vector<float> Evaluate(const std::vector<Vertex>& vertices, const Field& field) {
    std::vector<float> values;
    for (const Vertex& vertex : vertices) values.push_back(field(vertex));
    return values;
}

}  // namespace

void Surface::Append(const Surface& other) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // The other mesh's indices start anew at 0: after 100 vertices, its triangle 0, 1, 2 becomes
    // 100, 101, 102.
    for (const auto& [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
}

void Surface::UpdateNormals() {
    const std::vector<int> welded = Welded();
    Points sums(vertices.size(), Vec3(0.0f));
    for (const Triangle& triangle : triangles) {
        const Vec3 origin = vertices[triangle[0]].position;
        // Its length is twice the triangle's area, so larger triangles weigh more in the sum.
        const Vec3 area = glm::cross(vertices[triangle[1]].position - origin, vertices[triangle[2]].position - origin);
        for (const int corner : triangle) sums[welded[corner]] += area;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 sum = sums[welded[i]];
        // Vertices without any triangle, or whose triangles cancel out, keep the normal they had.
        if (glm::length(sum) > 0.0f) vertices[i].normal = glm::normalize(sum);
    }
}

void Surface::Clip(const Field& region) {
    const std::vector<float> depth = Evaluate(vertices, region);
    std::map<std::pair<int, int>, int> cuts;
    const auto cut = [&](int inside, int outside) {
        // Both triangles at an edge ask for the same inside and outside corner, so they share one
        // new vertex and no crack opens between them.
        const auto [found, isNew] = cuts.try_emplace({inside, outside}, vertices.size());
        // The place where the depth falls to 0: with 0.03 inside and -0.01 outside, it lies three
        // quarters of the way out.
        const float t = depth[inside] / (depth[inside] - depth[outside]);
        if (isNew) vertices.push_back(Between(vertices[inside], vertices[outside], t));
        return found->second;
    };

    std::vector<Triangle> kept;
    for (const Triangle& triangle : triangles) {
        // Collects the part inside, in the triangle's own winding. One corner inside leaves a
        // triangle, two leave four corners, which the fan below splits into two triangles. A depth
        // of exactly 0 counts as outside.
        std::vector<int> corners;
        for (int k = 0; k < 3; ++k) {
            const int from = triangle[k];
            const int to = triangle[(k + 1) % 3];
            if (depth[from] > 0.0f) corners.push_back(from);
            if (depth[from] > 0.0f && depth[to] <= 0.0f) corners.push_back(cut(from, to));
            if (depth[from] <= 0.0f && depth[to] > 0.0f) corners.push_back(cut(to, from));
        }
        for (std::size_t k = 2; k < corners.size(); ++k) kept.push_back({corners[0], corners[k - 1], corners[k]});
    }
    triangles = std::move(kept);
    DropUnusedVertices();
}

void Surface::Trim(const Field& region) {
    const std::vector<float> depth = Evaluate(vertices, region);
    // A triangle stays whole if just one corner is inside, so unlike Clip this adds no vertices
    // and the border follows existing edges.
    std::erase_if(triangles, [&](const Triangle& triangle) {
        return std::ranges::all_of(triangle, [&](int corner) { return depth[corner] <= 0.0f; });
    });
    DropUnusedVertices();
}

void Surface::Inflate(const Field& distance) {
    // Copies along a seam move by the normal and distance of the first one, or the seam would
    // gape.
    const std::vector<int> welded = Welded();
    const std::vector<float> distances = Evaluate(vertices, distance);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].position += vertices[welded[i]].normal * distances[welded[i]];
    UpdateNormals();
}

void Surface::Smooth(int passes) {
    Relax(passes, false);
}

void Surface::Drape(int passes) {
    Relax(passes, true);
}

void Surface::Hem(const Points& skin) {
    constexpr float kSunk = 0.004f;
    // The list is complete before the loop adds vertices and triangles, so the hem's own edges are
    // not hemmed in turn.
    for (const auto& [from, to] : OpenEdges()) {
        // The hem has vertices of its own, so that its shading does not bleed into the cloth.
        const int first = static_cast<int>(vertices.size());
        for (const int corner : {from, to}) {
            Vertex edge = vertices[corner];
            vertices.push_back(edge);
            // The inner edge lies 4 mm beneath the skin, which closes the gap between cloth and
            // body from sight. The points must be those that the anchors refer to.
            edge.position = edge.anchor.Of(skin) - edge.normal * kSunk;
            edge.normal = -engine::kUp;
            vertices.push_back(edge);
        }
        // Runs along the edge from `to` to `from`, against the cloth's own direction, so the hem
        // faces the same way as the cloth.
        triangles.push_back({first + 2, first, first + 1});
        triangles.push_back({first + 2, first + 1, first + 3});
    }
}

void Surface::Simplify(std::size_t triangleCount, const std::function<Vec3(const Vertex&)>& magnified) {
    // Also makes sure that there is a first triangle to point at below.
    if (triangles.size() <= triangleCount) return;
    const std::vector<int> welded = Welded();
    Points places;
    // Welded places let the simplifier recognise seam copies as one point. Parts that `magnified`
    // enlarges cost more to simplify and keep more triangles; the vertices themselves stay where
    // they are.
    for (const int first : welded) places.push_back(magnified ? magnified(vertices[first]) : vertices[first].position);

    // A relative error of 1 is as large as the mesh, so the triangle count is the real limit. The
    // result may still stay above it where the mesh's shape allows no further collapse.
    constexpr float kAnyError = 1.0f;
    const std::size_t indexCount =
        meshopt_simplify(triangles[0].data(), triangles[0].data(), triangles.size() * 3, &places[0].x, places.size(),
                         sizeof(Vec3), triangleCount * 3, kAnyError);
    triangles.resize(indexCount / 3);
    DropUnusedVertices();
}

void Surface::WrapUvs(const std::function<Vec2(const Vertex&)>& uvOf) {
    const std::vector<int> welded = Welded();
    for (Vertex& vertex : vertices) vertex.uv = uvOf(vertex);
    std::map<int, int> wrapped;
    for (Triangle& triangle : triangles) {
        float highest = 0.0f;
        for (int& corner : triangle) {
            // Old seam copies are merged here, so the only seam left is where u wraps.
            corner = welded[corner];
            highest = std::max(highest, vertices[corner].uv.x);
        }
        for (int& corner : triangle) {
            // A triangle across the wrap has corners such as 0.95, 0.98 and 0.02. The last is 0.96
            // below the highest, so it gets a copy at 1.02; otherwise the whole texture would be
            // squeezed backwards into the triangle.
            if (highest - vertices[corner].uv.x < 0.5f) continue;
            // One copy per vertex, shared by all triangles that need it.
            const auto [found, isNew] = wrapped.try_emplace(corner, vertices.size());
            if (isNew) {
                vertices.push_back(vertices[corner]);
                vertices.back().uv.x += 1.0f;
            }
            corner = found->second;
        }
    }
    DropUnusedVertices();
}

void Surface::FillUvs() {
    constexpr float kMargin = 0.01f;
    // Starting from the opposite ends lets the first uv between 0 and 1 replace both.
    Vec2 low(1.0f);
    Vec2 high(0.0f);
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.uv);
        high = glm::max(high, vertex.uv);
    }
    // Stretches the used part to run from 0.01 to 0.99: when u spans 0.2 to 0.6, 0.4 becomes 0.5.
    // The uvs must differ in both directions, or this divides by zero.
    for (Vertex& vertex : vertices) vertex.uv = kMargin + (vertex.uv - low) / (high - low) * (1.0f - 2.0f * kMargin);
}

Surface Surface::Mirrored() const {
    // Anchors, uvs and fixed skin weights are copied unchanged, so they still refer to the side
    // that the surface came from.
    Surface twin = *this;
    for (Vertex& vertex : twin.vertices) {
        vertex.position.x = -vertex.position.x;
        vertex.normal.x = -vertex.normal.x;
    }
    // Mirroring turns the triangles inside out, and swapping two corners turns them back.
    for (Triangle& triangle : twin.triangles) std::swap(triangle[1], triangle[2]);
    return twin;
}

std::vector<int> Surface::Welded() const {
    constexpr float kStepsPerMetre = 50000.0f;
    std::map<std::array<int, 3>, int> firstAt;
    std::vector<int> welded;
    for (const Vertex& vertex : vertices) {
        // Cells are 0.02 mm wide, which absorbs rounding: 0.1 and 0.100001 both fall into cell
        // 5000. Two points on either side of a cell's border stay apart, however close they are.
        const glm::ivec3 cell(glm::round(vertex.position * kStepsPerMetre));
        // The index found is never above the vertex's own, and a first vertex maps to itself.
        welded.push_back(firstAt.try_emplace({cell.x, cell.y, cell.z}, welded.size()).first->second);
    }
    return welded;
}

std::vector<std::pair<int, int>> Surface::OpenEdges() const {
    const std::vector<int> welded = Welded();
    std::set<std::pair<int, int>> edges;
    for (const Triangle& triangle : triangles)
        for (int k = 0; k < 3; ++k) edges.emplace(welded[triangle[k]], welded[triangle[(k + 1) % 3]]);

    std::vector<std::pair<int, int>> open;
    for (const Triangle& triangle : triangles) {
        for (int k = 0; k < 3; ++k) {
            const int from = triangle[k];
            const int to = triangle[(k + 1) % 3];
            // In a consistently wound mesh, two neighbours run along their common edge in opposite
            // directions, so an edge without its reverse is open. The pair keeps the original
            // indices and direction, which Hem needs for its winding.
            if (!edges.contains({welded[to], welded[from]})) open.emplace_back(from, to);
        }
    }
    return open;
}

void Surface::Relax(int passes, bool outwardOnly) {
    const std::vector<int> welded = Welded();
    std::vector<bool> onEdge(vertices.size());
    // Open edges stay in place, or each pass would shrink the surface away from its border.
    for (const auto& [from, to] : OpenEdges()) onEdge[welded[from]] = onEdge[welded[to]] = true;

    for (int pass = 0; pass < passes; ++pass) {
        std::vector<engine::Vec4> sums(vertices.size(), engine::Vec4(0.0f));
        Points normals(vertices.size(), Vec3(0.0f));
        for (const Triangle& triangle : triangles) {
            const Vec3 a = vertices[triangle[0]].position;
            const Vec3 b = vertices[triangle[1]].position;
            const Vec3 c = vertices[triangle[2]].position;
            for (const int corner : triangle) {
                // Adds up all corners of the triangles around a vertex. With six of them that
                // makes 18, of which six are the vertex itself and two each of its six neighbours,
                // so a pass moves it two thirds of the way to their mean.
                sums[welded[corner]] += engine::Vec4(a + b + c, 3.0f);
                normals[welded[corner]] += glm::cross(b - a, c - a);
            }
        }
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const int first = welded[i];
            // All sums are taken before anything moves, so the order of the vertices has no effect
            // on a pass.
            if (onEdge[first] || sums[first].w == 0.0f) continue;
            Vec3 step = Vec3(sums[first]) / sums[first].w - vertices[i].position;
            if (outwardOnly && glm::length(normals[first]) > 0.0f) {
                const Vec3 normal = glm::normalize(normals[first]);
                // Keeps just the outward part of the step, so cloth spans hollows but does not
                // sink into them.
                step = normal * std::max(glm::dot(step, normal), 0.0f);
            }
            vertices[i].position += step;
        }
        // Puts seam copies exactly on their first vertex, so the tiny differences that welding
        // allowed cannot grow and the welding stays true for the next pass.
        for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position = vertices[welded[i]].position;
    }
    UpdateNormals();
}

void Surface::DropUnusedVertices() {
    std::vector<int> newIndex(vertices.size(), -1);
    std::vector<Vertex> used;
    for (Triangle& triangle : triangles) {
        for (int& corner : triangle) {
            // Vertices are renumbered in the order in which triangles first use them. The new
            // index also marks a vertex as moved from, so it is not read twice.
            if (newIndex[corner] < 0) {
                newIndex[corner] = static_cast<int>(used.size());
                used.push_back(std::move(vertices[corner]));
            }
            corner = newIndex[corner];
        }
    }
    vertices = std::move(used);
}

Surface Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    Surface grid;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) grid.vertices.push_back(vertexAt(column, row));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds one vertex more than it has columns: with 8 columns, column 3 of row 2
            // is vertex 21, and the one in the next row is 30.
            const int corner = row * (columns + 1) + column;
            const int next = corner + columns + 1;
            grid.triangles.push_back({corner, corner + 1, next + 1});
            grid.triangles.push_back({corner, next + 1, next});
        }
    }
    // Welds places that coincide, so a grid closed into a tube is shaded smoothly across its seam.
    grid.UpdateNormals();
    return grid;
}

Surface Tube(std::span<const engine::Vec4> path, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<std::pair<Vec3, Vec3>> frames;
    // A slanted start is unlikely to lie along the path's first stretch, where removing the part
    // along it would leave nothing to normalise.
    Vec3 across = glm::normalize(Vec3(1.0f, 0.1f, 0.2f));
    for (int i = 0; i <= last; ++i) {
        // The direction at a point is taken from its two neighbours, and at the ends from the one
        // there is. The path needs at least two points, and those compared must not coincide.
        const Vec3 along = glm::normalize(Vec3(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]));
        // Carrying the previous direction on, less its part along the path, keeps the tube from
        // twisting between rings.
        across = glm::normalize(across - along * glm::dot(across, along));
        frames.emplace_back(across, glm::cross(along, across));
    }
    return Grid(sides, last, [&](int side, int i) {
        // The last column wraps to angle 0 and so falls exactly on the first, while its u is 1
        // instead of 0. The ends of the tube stay open.
        const float angle = glm::two_pi<float>() * (side % sides) / sides;
        const Vec3 outward = frames[i].first * std::cos(angle) + frames[i].second * std::sin(angle);
        return Vertex{.position = Vec3(path[i]) + outward * path[i].w, .uv = Vec2(side, i) / Vec2(sides, last)};
    });
}

}  // namespace bake
