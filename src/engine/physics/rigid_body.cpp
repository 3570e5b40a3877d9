/*
 * Registers the body with Physics while it is enabled and filters the moves that Physics wants to
 * make, by velocity or by push.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/declare.h"
#include "engine/physics/physics.h"

namespace engine {

RC_ENUM(Frozen, Nothing, Height, Everything);

RC_COMPONENT(RigidBody) {
    RC_FIELDS(isKinematic, useGravity, frozen, mass, velocity);
}

Vec3 RigidBody::Allowed(Vec3 move) const {
    if (isKinematic || frozen == Frozen::Everything) return Vec3{0.0f};
    if (frozen == Frozen::Height) move.y = 0.0f;
    return move;
}

void RigidBody::OnEnable() {
    Service<Physics>().Add(*this);
}

void RigidBody::OnDisable() {
    Service<Physics>().Remove(*this);
    // Makes a body that is switched on again start from rest.
    velocity = Vec3{0.0f};
}

}  // namespace engine
