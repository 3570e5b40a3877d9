#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A shape's box without its rounding. Radii are added afterwards, which keeps round surfaces exact.
struct Core {
    explicit Core(const Shape& shape)
        : box(ToBullet(shape.halfSize)),
          place(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
                ToBullet(shape.center)) {
        box.setMargin(0.0f);
    }

    btBoxShape box;
    btTransform place;
};

struct Gap {
    /// Negative where the roundings overlap.
    float width = 0.0f;
    /// From `b` toward `a`.
    Vec3 normal{};
    Vec3 pointOnB{};
};

/// Empty when even the cores touch.
std::optional<Gap> GapBetween(const Shape& a, const Shape& b) {
    constexpr float kTouching = 1e-5f;
    const Core first(a);
    const Core second(b);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&first.box, first.place, &second.box, second.place, ToBullet(kRight), result))
        return std::nullopt;
    const Vec3 onB = FromBullet(result.witnesses[1]);
    const Vec3 between = FromBullet(result.witnesses[0]) - onB;
    const float length = glm::length(between);
    if (length < kTouching) return std::nullopt;
    const Vec3 normal = between / length;
    return Gap{length - a.radius - b.radius, normal, onB + normal * b.radius};
}

Vec3 WayOutOfCore(const Shape& a, const Shape& b) {
    const Core first(a);
    const Core second(b);
    const float rounding = a.radius + b.radius;
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Penetration(&first.box, first.place, &second.box, second.place, ToBullet(kRight), result,
                                     false)) {
        const Vec3 way = FromBullet(result.witnesses[1] - result.witnesses[0]);
        if (const Vec3 direction = Normalized(way); direction != Vec3{}) return way + direction * rounding;
    }
    // Points and lines that coincide enclose no volume, and any way across them is as short as another.
    return a.rotation * kRight * rounding;
}

}  // namespace

Extent ExtentOf(const Shape& shape) {
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    Vec3 reach{shape.radius};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * shape.halfSize[axis];
    return {shape.center - reach, shape.center + reach};
}

bool Overlaps(const Shape& a, const Shape& b) {
    const std::optional<Gap> gap = GapBetween(a, b);
    return !gap || gap->width <= 0.0f;
}

std::optional<Vec3> WayOut(const Shape& a, const Shape& b) {
    const std::optional<Gap> gap = GapBetween(a, b);
    if (!gap) return WayOutOfCore(a, b);
    if (gap->width >= 0.0f) return std::nullopt;
    return gap->normal * -gap->width;
}

std::optional<Impact> Sweep(Shape moving, Vec3 travel, const Shape& obstacle) {
    constexpr int kMaxAdvances = 32;
    constexpr float kSkin = 1e-3f;
    const Vec3 start = moving.center;
    Impact impact{.point = start};
    // Nothing can be hit before the gap has closed along its normal, so it is safe to advance that far each time.
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const std::optional<Gap> gap = GapBetween(moving, obstacle);
        if (!gap) return impact;
        if (advance == 0 && gap->width < 0.0f) return impact;
        impact.point = gap->pointOnB;
        impact.normal = gap->normal;
        if (gap->width < kSkin) return impact;
        const float closing = -glm::dot(travel, gap->normal);
        if (closing <= 0.0f) return std::nullopt;
        impact.fraction += gap->width / closing;
        if (impact.fraction > 1.0f) return std::nullopt;
        moving.center = start + travel * impact.fraction;
    }
    return std::nullopt;
}

}  // namespace engine
