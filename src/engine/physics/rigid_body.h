#pragma once

#include "engine/core/component.h"

namespace engine {

/// The directions in which physics may not move a body. Physics never turns one.
enum class Frozen { Nothing, Height, Everything };

/// Lets an object fall, glide and be kept out of solid colliders by those on it and below it. Code and root motion may
/// move the object freely: whatever it then overlaps pushes it back before the frame is drawn. Nothing bounces.
class RigidBody : public Component {
public:
    /// Adds to the velocity as if `force` acted for this frame or physics step.
    void AddForce(Vec3 force) { velocity += force / mass * Time().Delta(); }

    /// `move` without the directions that are closed to physics.
    Vec3 Allowed(Vec3 move) const;

    /// Physics leaves a kinematic body where it is, but others are still kept out of it.
    bool isKinematic = false;
    bool useGravity = true;
    Frozen frozen = Frozen::Nothing;
    /// Of two bodies that meet, the lighter one gives way more.
    float mass = 1.0f;
    Vec3 velocity{0.0f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
