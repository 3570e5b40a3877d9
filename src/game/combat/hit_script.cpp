#include "game/combat/hit_script.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"

namespace game {

RC_COMPONENT(HitScript) {
    RC_FIELDS(attacker, otherHealthScript, AI_Bool, bloodFX_basic, bloodFX_special, bloodFX_blocked, HitCheckBool);
    RC_FIELDS(basicImpact);
    RC_OPTIONAL(fistTrail);
}

void HitScript::Arm() {
    HitCheckBool = true;
    spent = false;
    // A blow aimed short of the face, at a raised guard, meets the gloves that stand out that far in front of it.
    if (const Handle<SphereCollider> sphere = Owner().Get<SphereCollider>()) {
        if (!reach) reach = sphere->radius;
        sphere->radius = *reach + attacker->Owner().Get<Animator>()->standOff;
    }
    Owner().Get<Collider>()->SetEnabled(true);
}

void HitScript::SwitchOff() {
    HitCheckBool = false;
    Owner().Get<Collider>()->SetEnabled(false);
}

void HitScript::OnFrame() {
    if (spent) HitCheckBool = false;
}

void HitScript::OnTriggerEnter(Object& other) {
    if (!HitCheckBool) return;
    if (!AI_Bool && other.tag == "Bag") HitCheckBool = false;
    if (other.tag != (AI_Bool ? "BodyP1" : "BodyP2")) return;

    // Asked first, since the blow may break the guard that stops it.
    const bool blocked = (AI_Bool ? attacker->bout->Human() : attacker->bout->Computer()).Blocking();
    HitCheckBool = false;
    otherHealthScript->GetLife2();
    attacker->PassivFunction();

    ParticleSystem& effect = *(blocked ? bloodFX_blocked : basicImpact ? bloodFX_basic : bloodFX_special);
    effect.Owner().SetRotation(attacker->Owner().Rotation());
    effect.Play();
}

}  // namespace game
