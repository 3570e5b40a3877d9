/*
 * Merges, pads and transforms boxes, and tests them against six planes taken from a
 * view-projection matrix. An empty box passes through unchanged and touches nothing.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace engine {

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Grown(float margin) const {
    return IsEmpty() ? *this : Bounds{min - margin, max + margin};
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty()) return *this;
    const Vec3 center = transform * Vec4(Center(), 1.0f);
    Vec3 reach(0.0f);
    // Each half size spreads over the new axes by the absolute values of its column: a cube of
    // side 2 turned 45° about Z reaches 0.71 + 0.71 = 1.41 along X and Y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * Size()[axis] * 0.5f;
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside where -w <= axis <= w. The planes stay unnormalised, because Touches
        // reads only the sign.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, box.Center()) + glm::dot(glm::abs(normal), box.Size() * 0.5f) + plane.w >= 0.0f;
    });
}

}  // namespace engine
