#pragma once

#include <array>

#include "bake/venues/surfaces.h"

namespace bake {

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    float alpha = 1.0f;
};

/// Bottom left, top left, top right and bottom right, as seen from the front. A triangle repeats a corner.
struct Quad {
    std::array<Corner, 4> corners;
    /// Part of a curved or continuous skin, whose light must agree with its neighbours'.
    bool seamless = false;
};

/// The quads of a shape, in the place's space; none for a design that names no shape.
std::vector<Quad> BuildShape(const Placed& shape, const Surface& surface, engine::Random& random);

}  // namespace bake
