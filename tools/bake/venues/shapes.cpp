/*
 * Turns one placed design into textured quads in the place's space. BuildShape makes a builder for
 * a single shape, and Build runs a method for each entry of the design that names a shape. Those
 * methods lay out corners in the shape's own space, flat faces through AddFace and turned ones
 * through Revolve. All of them end in Add, which alone applies the transform, settles winding and
 * normals, and stores the quad.
 */
#include "bake/venues/shapes.h"

#include <algorithm>

#include "bake/venues/painter.h"

namespace bake {
namespace {

using engine::kUp;
using engine::Normalized;

constexpr int kUsualSides = 12;
constexpr int kRodSides = 4;
constexpr int kSagSteps = 8;
constexpr int kGroundSides = 56;
/// The ground is bare under the ring, and its cells grow with distance, faster beyond where shadows are baked.
constexpr float kGroundHole = 4.0f;
constexpr float kFineGroundRadius = 36.0f;

// Positive when b lies counter-clockwise of a, with X to the right and Y up. The winding tests
// below depend on this sign.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A level unit vector: 0 degrees is +Z and 90 degrees is +X.
Vec3 Outward(float degrees) {
    return {std::sin(glm::radians(degrees)), 0.0f, std::cos(glm::radians(degrees))};
}

template <class T>
std::vector<T> ReadPoints(const Node& node) {
    std::vector<T> points;
    for (const Node& point : node.Items()) points.push_back(point.As<T>());
    if (points.size() < 2) node.Fail("expected at least two points");
    return points;
}

/// Cuts a clockwise outline into triangles, ear by ear.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // Counts candidates refused in a row. A full lap without an ear ends the loop, so an outline
    // that crosses itself stops with part of it uncut instead of looping forever. A simple outline
    // of 5 points gives 3 triangles.
    for (std::size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); i = (i + 1) % outline.size()) {
        const std::size_t tip = (i + 1) % outline.size();
        const Vec2 a = outline[i], b = outline[tip], c = outline[(i + 2) % outline.size()];
        const auto inside = [&](Vec2 p) {
            // Points equal to a corner are skipped, or the ear's own corners would always block
            // it. A point on an edge does count as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
                   Cross(a - c, p - c) <= 0;
        };
        // In a clockwise outline a positive product marks a corner that bends inwards, which
        // cannot be an ear. A straight corner gives 0 and may be cut; Add later drops its empty
        // triangle.
        if (Cross(b - a, c - a) > 0.0f || std::ranges::any_of(outline, inside)) {
            ++misses;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

// Serves one shape and one call of Build, which moves the quads out. It keeps references to the
// design, transform and surface, so these must outlive it.
class ShapeBuilder {
public:
    // Members are initialised in the order of their declaration, so strip, start and seed draw
    // from `random` in that order. Reordering the fields would change the baked result. With whole
    // pictures the start is a multiple of a quarter, which keeps windows uncut at the edges of a
    // face.
    ShapeBuilder(const Placed& shape, const Surface& surface, engine::Random& random)
        : design(shape.design),
          transform(shape.transform),
          surface(surface),
          strip(random.Int(0, surface.strips)),
          start(surface.strips > 0 ? random.Real()
                : surface.whole    ? 0.25f * static_cast<float>(random.Int(0, 4))
                                   : 0.0f),
          seed(random.Int(0, 10000)) {}

    std::vector<Quad> Build() {
        using Builder = void (ShapeBuilder::*)(const Node&);
        static const std::map<std::string, Builder> kBuilders{
            {"box", &ShapeBuilder::Box},       {"panel", &ShapeBuilder::Panel},       {"size", &ShapeBuilder::Panel},
            {"floor", &ShapeBuilder::Floor},   {"cylinder", &ShapeBuilder::Cylinder}, {"ball", &ShapeBuilder::Ball},
            {"lathe", &ShapeBuilder::Lathe},   {"rod", &ShapeBuilder::Rod},           {"prism", &ShapeBuilder::Prism},
            {"ground", &ShapeBuilder::Ground},
        };
        // A design may name several shapes, and their quads are gathered together. Keys such as
        // "sides" or "taper" match no builder here and are read by the builders themselves.
        for (const auto& [key, value] : design.Entries())
            if (const auto builder = kBuilders.find(key.Text()); builder != kBuilders.end())
                (this->*builder->second)(value);
        return std::move(quads);
    }

private:
    Vec3 Place(Vec3 local) const { return transform * Vec4(local, 1.0f); }

    /// How often the picture repeats over a face of that size.
    Vec2 Repeats(Vec2 metres) const {
        if (!surface.tile) return Vec2(1.0f);
        // With whole pictures, a 9.3 m face and a 4 m tile give 2.325 repeats, rounded to 9
        // quarters or 2.25. The least is one quarter, a single window.
        const Vec2 repeats = metres / *surface.tile;
        // A picture of windows holds four each way.
        return surface.whole ? glm::max(glm::round(repeats * 4.0f), 1.0f) / 4.0f : repeats;
    }

    /// For a point that lies `share` across and up a face.
    Vec2 Uv(Vec2 share, Vec2 repeats) const {
        // Keeps sampling away from the neighbouring strips: strip 1 of 4 spans 0.255 to 0.495
        // instead of 0.25 to 0.5.
        constexpr float kStripInset = 0.02f;
        const float up = surface.strips > 0 ? (strip + glm::mix(kStripInset, 1 - kStripInset, share.y)) / surface.strips
                                            : share.y * repeats.y;
        return {start + share.x * repeats.x, 1.0f - up};
    }

    /// Takes corners in the shape's own space. Those with no normal get the face's.
    void Add(Quad quad) {
        auto& corners = quad.corners;
        // The inverse transpose keeps normals perpendicular to their faces when the transform
        // scales unevenly.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
        const bool inside = design.Get("inside", false);
        for (Corner& corner : corners) {
            corner.position = Place(corner.position);
            corner.normal = Normalized(turn * corner.normal) * (inside ? -1.0f : 1.0f);
            if (inside) corner.uv.x = -corner.uv.x;
        }
        // Turning a shape inside out and mirroring it each flip the winding, so the corners are
        // reversed only when exactly one of the two applies.
        if (inside != (glm::determinant(turn) < 0.0f)) std::ranges::reverse(corners);
        // The cross product of the diagonals also works for a triangle that repeats a corner. It
        // is taken after the reversal so that it points to the visible side.
        const Vec3 area =
            glm::cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
        // Collapsed quads, such as the top of a box tapered to a point, are dropped before their
        // zero vector could be normalized.
        if (glm::length(area) < 1e-7f) return;
        for (Corner& corner : corners)
            if (corner.normal == Vec3(0.0f) || design.Get("flat", false)) corner.normal = glm::normalize(area);
        quads.push_back(quad);
    }

    // Corners run bottom left, top left, top right, bottom right. Lengths are measured after
    // placing, so a scaled shape repeats its picture more often rather than stretching it. Fading
    // clears the b and c edge.
    void AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const Vec2 repeats = Repeats({glm::distance(Place(a), Place(d)), glm::distance(Place(a), Place(b))});
        const float top = design.Get("fade", false) ? 0.0f : 1.0f;
        Add({{Corner{a, {}, Uv({0, 0}, repeats)}, Corner{b, {}, Uv({0, 1}, repeats), top},
              Corner{c, {}, Uv({1, 1}, repeats), top}, Corner{d, {}, Uv({1, 0}, repeats)}}});
    }

    // The box stands on its origin, centred in X and Z. Taper scales only the top: 0.5 narrows a 2
    // m wide box to 1 m there.
    void Box(const Node& value) {
        const Vec3 size = value.As<Vec3>();
        const Vec2 taper = design.Get("taper", Vec2(1.0f));
        const std::array<Vec2, 4> plan{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
        const auto low = [&](int k) { return Vec3(plan[k % 4].x, 0.0f, plan[k % 4].y) * size; };
        const auto high = [&](int k) { return Vec3(plan[k % 4].x * taper.x, 1.0f, plan[k % 4].y * taper.y) * size; };
        for (int k = 0; k < 4; ++k) AddFace(low(k), high(k), high(k + 1), low(k + 1));
        AddFace(high(0), high(3), high(2), high(1));
        AddFace(low(3), low(0), low(1), low(2));
    }

    void Panel(const Node& value) {
        const Vec2 size = value.As<Vec2>();
        const float x = size.x / 2;
        AddFace({-x, 0, 0}, {-x, size.y, 0}, {x, size.y, 0}, {x, 0, 0});
    }

    void Floor(const Node& value) {
        const Vec2 half = value.As<Vec2>() / 2.0f;
        AddFace({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y});
    }

    /// Radius and height, and the radius at the top if it differs.
    void Cylinder(const Node& value) {
        const std::vector<float> n = ReadNumbers(value, 2);
        const float top = n.size() > 2 ? n[2] : n[0];
        Revolve({{n[0], 0.0f}, {top, n[1]}});
        // The ends are closed only where the inside should stay hidden. Each cap is a separate
        // Revolve, because normals are smoothed along one profile and would otherwise round off
        // the rim.
        if (design.Get("inside", false) || !surface.opaque) return;
        Revolve({{top, n[1]}, {0.0f, n[1]}});
        Revolve({{0.0f, 0.0f}, {n[0], 0.0f}});
    }

    void Ball(const Node& value) {
        // Twelve sides give 6 rings, so 7 profile points from the bottom pole to the top one,
        // centred on the origin.
        const int rings = std::max(design.Get("sides", kUsualSides) / 2, 2);
        std::vector<Vec2> profile;
        for (int ring = 0; ring <= rings; ++ring) {
            const Vec3 way = Outward(180.0f * static_cast<float>(ring) / static_cast<float>(rings));
            profile.push_back(Vec2(way.x, -way.z) * value.As<float>());
        }
        Revolve(profile);
    }

    void Lathe(const Node& value) { Revolve(ReadPoints<Vec2>(value)); }

    /// Turns a profile of radii and heights, given from the bottom up, about the Y axis.
    void Revolve(const std::vector<Vec2>& profile) {
        const int sides = design.Get("sides", kUsualSides);
        const int last = static_cast<int>(profile.size()) - 1;
        // Half a side's angle turns a flat side, not an edge, towards +Z. With 4 sides the corners
        // start at 45 degrees, which makes a square in line with the axes.
        const float firstCorner = 180.0f / static_cast<float>(sides);
        const Vec2 arc = design.Get("arc", Vec2(firstCorner, firstCorner + 360.0f));
        const float rough = design.Get("rough", 0.0f);
        // Opacity falls with the square of the height along the profile, so it is 0.25 halfway up.
        const bool fades = design.Get("fade", false);

        // Length along the profile up to each point, which spaces the picture evenly however the
        // points are spread. Lengths of 3 and 1 put the middle point at 0.75.
        std::vector<float> climbed{0.0f};
        for (int k = 1; k <= last; ++k) climbed.push_back(climbed.back() + glm::distance(profile[k - 1], profile[k]));
        // The arc's length at the widest radius, so narrower parts squeeze the picture.
        const float girth = glm::radians(arc.y - arc.x) * std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x;
        const Vec2 repeats =
            Repeats(Vec2(girth * glm::length(transform[0]), climbed.back() * glm::length(transform[1])));

        const auto corner = [&](int side, int k) {
            const Vec2 share(static_cast<float>(side) / static_cast<float>(sides), climbed[k] / climbed.back());
            // The angle runs backwards, from the arc's end to its start, so that the quads face
            // outwards.
            const Vec3 out = Outward(glm::mix(arc.y, arc.x, share.x));
            // The slope between both neighbours gives a smooth normal; at either end the one
            // adjoining stretch decides it.
            const Vec2 slope = profile[std::min(k + 1, last)] - profile[std::max(k - 1, 0)];
            const float swell = 1.0f + rough * (2.0f * Noise(Vec2(side, k), {sides, last + 1}, seed, 1) - 1.0f);
            return Corner{out * profile[k].x * swell + kUp * profile[k].y, out * slope.y - kUp * slope.x,
                          Uv(share, repeats), fades ? (1.0f - share.y) * (1.0f - share.y) : 1.0f};
        };
        for (int k = 0; k < last; ++k)
            for (int side = 0; side < sides; ++side)
                Add({{corner(side, k), corner(side, k + 1), corner(side + 1, k + 1), corner(side + 1, k)}, true});
    }

    /// A pipe or rope through points, each stretch hanging by `sag`.
    void Rod(const Node& value) {
        const std::vector<Vec3> points = ReadPoints<Vec3>(value);
        const float sag = design.Get("sag", 0.0f);
        const int steps = sag == 0.0f ? 1 : kSagSteps;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto along = [&](int step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the
                // greatest drop. A sag of 0.4 hangs 0.3 at a quarter of the way.
                return glm::mix(points[i - 1], points[i], t) - kUp * sag * 4.0f * t * (1.0f - t);
            };
            // One heading serves the whole stretch, so the rings of adjoining tubes coincide even
            // where the rope curves.
            const engine::Quat heading = engine::LookRotation(points[i] - points[i - 1]);
            for (int step = 0; step < steps; ++step) Tube(along(step), along(step + 1), heading);
        }
    }

    void Tube(Vec3 from, Vec3 to, engine::Quat heading) {
        const int sides = design.Get("sides", kRodSides);
        const float radius = design.Get("radius", 0.05f);
        // Six radii stand in for the circumference.
        const Vec2 repeats = Repeats({radius * 6.0f, glm::distance(Place(from), Place(to))});
        const auto corner = [&](int side, float end) {
            const float share = static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 way = Outward(-360.0f * share);
            const Vec3 out = heading * Vec3(way.z, way.x, 0.0f);
            return Corner{glm::mix(from, to, end) + out * radius, out, Uv({share, end}, repeats)};
        };
        for (int side = 0; side < sides; ++side)
            Add({{corner(side, 0), corner(side, 1), corner(side + 1, 1), corner(side + 1, 0)}, true});
    }

    /// An outline in X and Y, `depth` thick.
    void Prism(const Node& value) {
        std::vector<Vec2> outline = ReadPoints<Vec2>(value);
        // Sums to twice the signed area, positive for a counter-clockwise outline. Triangulate and
        // the side faces below both need it clockwise.
        float winding = 0.0f;
        for (std::size_t i = 0; i < outline.size(); ++i)
            winding += Cross(outline[i], outline[(i + 1) % outline.size()]);
        if (winding > 0.0f) std::ranges::reverse(outline);

        const float half = design.Get("depth", 0.0f) / 2;
        const Vec2 perMetre =
            Vec2(glm::length(transform[0]), glm::length(transform[1])) / surface.tile.value_or(Vec2(1.0f));
        // Texture coordinates come from the position in the outline, so the picture runs on
        // unbroken across the triangles.
        const auto at = [&](Vec2 p, float z) { return Corner{{p, z}, {}, Vec2(p.x, -p.y) * perMetre}; };
        // Each triangle becomes a quad by repeating its last corner. The far side takes the
        // corners in reverse order to face +Z.
        for (const auto& [a, b, c] : Triangulate(outline)) {
            Add({{at(a, -half), at(b, -half), at(c, -half), at(c, -half)}, true});
            Add({{at(c, half), at(b, half), at(a, half), at(a, half)}, true});
        }
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            AddFace({b, -half}, {a, -half}, {a, half}, {b, half});
        }
    }

    /// A level disc out to that radius, or a band between two.
    void Ground(const Node& value) {
        const std::vector<float> radii = ReadNumbers(value, 1);
        const auto corner = [&](int side, float radius) {
            // The remainder gives the last column exactly the first one's position, which closes
            // the seam.
            const Vec3 point = Outward(360.0f * static_cast<float>(side % kGroundSides) / kGroundSides) * radius;
            return Corner{point, kUp, Vec2(point.x, -point.z) / surface.tile.value_or(Vec2(1.0f))};
        };
        for (float inner = radii.size() > 1 ? radii[0] : kGroundHole, outer; inner < radii.back(); inner = outer) {
            // Rings grow by 13% and, from 36 m, by half; the last is cut to fit. A band from 40 to
            // 100 has edges at 40, 60, 90 and 100.
            outer = std::min(inner * (inner < kFineGroundRadius ? 1.13f : 1.5f), radii.back());
            for (int side = 0; side < kGroundSides; ++side)
                Add({{corner(side, inner), corner(side, outer), corner(side + 1, outer), corner(side + 1, inner)},
                     true});
        }
    }

    const Node& design;
    const Mat4& transform;
    const Surface& surface;
    // Kept as a float so that Uv does not divide whole numbers.
    const float strip;
    const float start;
    const int seed;
    std::vector<Quad> quads;
};

}  // namespace

// Advances `random`, so the order in which shapes are built affects how later ones look.
std::vector<Quad> BuildShape(const Placed& shape, const Surface& surface, engine::Random& random) {
    return ShapeBuilder(shape, surface, random).Build();
}

}  // namespace bake
