/*
 * Binds one fighter's components together once, then reads and writes their state directly without
 * keeping a copy, so a parameter changed elsewhere is seen at the next call.
 */
#include "game/combat/boxer.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/presentation/director.h"

namespace game {

// The references cannot be bound again, so the rig must already carry all seven components, and
// they must outlive this struct.
Boxer::Boxer(Object& rig)
    : object(rig),
      anim(*rig.Get<Animator>()),
      body(*rig.Get<RigidBody>()),
      capsule(*rig.Get<CapsuleCollider>()),
      health(*rig.Get<HealthScript>()),
      attacks(*rig.Get<InputScript>()),
      ground(*rig.Get<Tackle>()),
      facing(*rig.Get<LookAtScript>()) {}

int Boxer::Attack() const {
    return anim.GetInteger(rig::kAttack);
}

void Boxer::SetAttack(int attack) {
    anim.SetInteger(rig::kAttack, attack);
}

bool Boxer::Blocking() const {
    return anim.GetBool(rig::kBlockUp);
}

void Boxer::SetBlocking(bool up) {
    anim.SetBool(rig::kBlockUp, up);
}

bool Boxer::Injured() const {
    return anim.GetBool(rig::kInjured);
}

bool Boxer::IsIdle(rig::Layer layer) const {
    return anim.IsInState(layer.index, layer.idle);
}

void Boxer::StopStepping() {
    for (const char* step : rig::kSteps) anim.SetBool(step, false);
}

void Boxer::PlaceAt(const Object& mark) {
    // The `game::` is needed: inside the class the plain name would find this member, not the free
    // function.
    game::PlaceAt(object, mark);
}

// Undoes the kinematic body and trigger capsule that `LockTogether` sets for clinches and
// takedowns.
void Boxer::FreeBody() {
    body.isKinematic = false;
    body.useGravity = true;
    body.frozen = Frozen::Nothing;
    capsule.isTrigger = false;
    // A fighter with no life left keeps the capsule centre it has.
    if (health.life > 0) capsule.center = health.ColldierCenterIngame;
}

}  // namespace game
