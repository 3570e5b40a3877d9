/*
 * Registers colliders with Physics while they are enabled, and computes their shapes in world
 * space from the owner's placement on each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/declare.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {

RC_COMPONENT(SphereCollider) {
    RC_FIELDS(radius, center, isTrigger);
}
RC_COMPONENT(CapsuleCollider) {
    RC_FIELDS(radius, height, center, isTrigger);
}
RC_COMPONENT(BoxCollider) {
    RC_FIELDS(size, center, isTrigger);
}

void Collider::OnEnable() {
    body = Owner().GetInParents<RigidBody>();
    Service<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Service<Physics>().Remove(*this);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = Owner().Scale();
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 1)
    // gives 1.
    return {.center = Owner().ToWorld(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = Owner().Scale();
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes both caps: height 2 and radius 0.5 leave a half spine of 0.5. One too
    // short for its caps becomes a sphere.
    const float halfSpine = std::max(0.0f, height * scale.y / 2 - worldRadius);
    return {Owner().ToWorld(center), Owner().Rotation(), kUp * halfSpine, worldRadius};
}

Shape BoxCollider::WorldShape() const {
    return {Owner().ToWorld(center), Owner().Rotation(), size * Owner().Scale() / 2.0f};
}

}  // namespace engine
