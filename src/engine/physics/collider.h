#pragma once

#include "engine/core/component.h"
#include "engine/physics/shape.h"

namespace engine {

class RigidBody;

/// A volume that follows its object's placement and scale. A solid one keeps rigid bodies out. A trigger lets
/// everything through and reports it to the components of both objects, unless the two hang from the same body.
class Collider : public Component {
public:
    virtual Shape WorldShape() const = 0;

    /// The body on this object or its nearest ancestor, as found when the collider was switched on.
    const Handle<RigidBody>& Body() const { return body; }

    Vec3 center{0.0f};
    bool isTrigger = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<RigidBody> body;
};

class SphereCollider : public Collider {
public:
    Shape WorldShape() const override;

    float radius = 0.5f;
};

/// Stands along its object's Y axis.
class CapsuleCollider : public Collider {
public:
    Shape WorldShape() const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2.0f;
};

class BoxCollider : public Collider {
public:
    Shape WorldShape() const override;

    Vec3 size{1.0f};
};

}  // namespace engine
