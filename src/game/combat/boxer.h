#pragma once

#include "engine/core/object.h"
#include "game/combat/fighter_params.h"

namespace engine {
class Animator;
class CapsuleCollider;
class RigidBody;
}  // namespace engine

namespace game {

class HealthScript;
class InputScript;
class LookAtScript;
class Tackle;

/// One fighter's object and the combat components on it. It is good for as long as the fight scene is.
struct Boxer {
    explicit Boxer(engine::Object& rig);

    int Attack() const;
    void SetAttack(int attack);
    bool Blocking() const;
    void SetBlocking(bool up);
    bool Injured() const;
    bool IsIdle(rig::Layer layer) const;
    void StopStepping();

    /// Takes the position and rotation of `mark`.
    void PlaceAt(const engine::Object& mark);
    /// Hands the fighter back to gravity and the ropes.
    void FreeBody();

    engine::Object& object;
    engine::Animator& anim;
    engine::RigidBody& body;
    engine::CapsuleCollider& capsule;
    HealthScript& health;
    InputScript& attacks;
    Tackle& ground;
    LookAtScript& facing;
};

}  // namespace game
