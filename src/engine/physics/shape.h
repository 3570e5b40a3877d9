#pragma once

#include <optional>

#include "engine/core/math.h"

/// Convex shapes in world space and the tests between them.
namespace engine {

/// A box grown by `radius` on every side. Shrinking the box to a line gives a capsule, and to a point a sphere.
struct Shape {
    Vec3 center{};
    Quat rotation = kNoRotation;
    Vec3 halfSize{};
    float radius = 0.0f;
};

struct Extent {
    Vec3 min{};
    Vec3 max{};

    Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Touches(const Extent& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

Extent ExtentOf(const Shape& shape);

bool Overlaps(const Shape& a, const Shape& b);

/// The shortest move that takes `a` out of `b`; empty when they are apart.
std::optional<Vec3> WayOut(const Shape& a, const Shape& b);

struct Impact {
    /// The share of the travel that was free, from 0 to 1.
    float fraction = 0.0f;
    Vec3 point{};
    /// Points out of the obstacle; zero when the two overlapped from the start.
    Vec3 normal{};
};

/// Where `moving` first meets `obstacle` on a straight `travel`.
std::optional<Impact> Sweep(Shape moving, Vec3 travel, const Shape& obstacle);

}  // namespace engine
