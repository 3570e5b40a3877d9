#pragma once

#include "bake/bodies/chart.h"
#include "bake/bodies/design.h"

namespace bake {

/// A flat shape projected onto the body: a line, an area, a spot or a word. docs/bodies.md lists its keys.
class Stencil {
public:
    explicit Stencil(const Design& design);

    /// Centimetres inside the shape's edge; negative outside. Exact only as far as `reach` from the shape.
    float Depth(const Texel& at, float reach) const;

private:
    enum class View { Front, Back, Through, Side, Arm, Sheet };

    /// A polyline whose z is half its width there, or the outline of an area.
    struct Path {
        std::vector<Vec3> points;
        Vec2 low{0.0f};
        Vec2 high{0.0f};
    };

    void AddCopies(std::vector<Vec3> points, const Design& repeat);
    /// The place in the view's plane, and in z how many centimetres it lies within the part of the body in view.
    Vec3 Project(const Texel& at) const;
    float PathDepth(const Path& path, Vec2 at) const;
    float LetteringDepth(Vec2 at) const;

    View view = View::Front;
    /// +1 or -1 for one side of the body only.
    float side = 0.0f;
    float horizon = 0.0f;
    bool closed = false;
    std::vector<Path> paths;
    engine::ImageData lettering;
    Vec2 letteringCentre{0.0f};
    Vec2 letteringSize{0.0f};
};

/// Stencils joined, less those marked `erase`, in order.
class Region {
public:
    explicit Region(const Design& stencils);

    /// Metres inside the edge; negative outside.
    float Depth(Vec3 position) const;

private:
    std::vector<std::pair<Stencil, bool>> stencils;
};

}  // namespace bake
