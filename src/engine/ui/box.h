#pragma once

#include "engine/core/math.h"

namespace engine {

/// One colour seen through another.
constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Distances inward from the four edges of a box.
struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle, Y up.
struct Box {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Box OfSize(Vec2 size) { return Around(Vec2(0.0f), size); }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Box Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Box Overlap(Box other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A flat transform: where an origin and two unit axes end up.
struct Affine {
    Vec2 origin{0.0f};
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};

    Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
    Vec2 Turn(Vec2 direction) const { return x * direction.x + y * direction.y; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {(*this)(inner.origin), Turn(inner.x), Turn(inner.y)}; }
    float Area() const { return x.x * y.y - x.y * y.x; }

    /// The point that ends up at `point`; meaningless when the area is 0.
    Vec2 Undo(Vec2 point) const {
        const Vec2 d = point - origin;
        return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / Area();
    }
    /// The upright box around where `box` ends up.
    Box Bounds(Box box) const {
        const Vec2 half = box.Size() * 0.5f;
        return Box::Around((*this)(box.Center()), (glm::abs(x) * half.x + glm::abs(y) * half.y) * 2.0f);
    }
};

}  // namespace engine
