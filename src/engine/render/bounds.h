#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(Size()) * 0.5f; }

    void Add(Vec3 point);
    void Add(const Bounds& other);
    Bounds Grown(float margin) const;
    Bounds Transformed(const Mat4& transform) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May answer true for a box just outside a corner, never false for one that shows.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
