/*
 * Drives a set's explosions, fire trap and gun flashes. The explosions run in an endless routine,
 * the trap answers its trigger, and the gun waits to be called; they share no state beyond the
 * helper that shows an effect before playing it.
 */
#include "game/venues/pyrotechnics.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/combat/fighter_params.h"

namespace game {
namespace {

void SetOff(Object& effect) {
    effect.Show();
    effect.Get<ParticleSystem>()->Play();
}

}  // namespace

Routine RandomExplosions::Bombard() {
    constexpr int kLongestLull = 3;
    // The first lull is 1 second; later ones are 1, 2 or 3, as the draw leaves out its upper end.
    for (int lull = 1;; lull = Rng().Int(1, kLongestLull + 1)) {
        co_await Seconds(static_cast<float>(lull));
        SetOff(*Rng().Pick(explosions));
    }
}

void StartFireHim::OnTriggerEnter(Object& other) {
    constexpr Vec3 kFirePlace{-0.045f, 0.797f, 0.027f};
    constexpr int kBurningKnockOut = 10;
    if (NoMoreAction || other.tag != "PlayerTriggerCollider") return;
    NoMoreAction = true;
    Owner().Get<BoxCollider>()->SetEnabled(false);
    LogDebug("{}", other.name);
    GetWorld().Instantiate(ToFireGO, other.Position(), other.Rotation(), other).SetLocalPosition(kFirePlace);
    Animator& victim = *other.Get<Animator>();
    // The attack and reaction numbers are cleared first, so that neither is left standing beside
    // the knock-out.
    victim.SetInteger("Attack", 0);
    victim.SetInteger(rig::kReaction, 0);
    victim.SetInteger("KO", kBurningKnockOut);
    for (const Handle<Object>& fire : FireGO) SetOff(*fire);
}

// The flashes stay visible until `FireOff`, which does not stop the sound.
void MuzzleScript::FireOn() {
    for (const Handle<Object>& flash : muzzleFX) flash->Show();
    Owner().Get<AudioSource>()->Play();
}

void MuzzleScript::FireOff() {
    for (const Handle<Object>& flash : muzzleFX) flash->Hide();
}

RC_COMPONENT(RandomExplosions) {
    RC_FIELDS(explosions);
}

RC_COMPONENT(StartFireHim) {
    RC_FIELDS(ToFireGO, FireGO);
}

RC_COMPONENT(MuzzleScript) {
    RC_FIELDS(muzzleFX);
    RC_OPERATIONS(FireOn, FireOff);
}

}  // namespace game
