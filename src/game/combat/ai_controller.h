#pragma once

#include "game/core/game_component.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

/// Walks the referee: he watches the fighters, follows when they are far and steps away when they come close.
class AIController : public GameComponent {
public:
    Handle<Object> player;
    Handle<Object> opponent;
    /// He keeps out of its view of the fighters.
    Handle<Object> camera;
    Handle<RigidBody> rb;
    float followDistance = 5;
    float fleeDistance = 2;
    float moveSpeed = 3;

private:
    void OnPhysicsStep() override;
    void OnDisable() override;

    Vec3 Heading() const;
    Vec3 OutOfShot(Vec3 middle) const;
    void Walk(Vec3 direction);
};

}  // namespace game
