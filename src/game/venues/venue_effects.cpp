/*
 * Runs the small effects of a venue from the engine's hooks: start and frame hooks handle fans,
 * explosions, light and chance, a trigger springs the fire trap, and `FireOn` and `FireOff` are
 * exposed as operations. No state passes between the components; `RandomExplosions` and
 * `StartFireHim` have just the helper `SetOff` in common. The sun depends on its start hook, whose
 * readings its frame hook uses from then on.
 */
#include "game/venues/venue_effects.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/machine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effects.h"
#include "game/combat/fighter_params.h"

namespace game {
namespace {

void SetOff(Object& effect) {
    effect.Show();
    effect.Get<ParticleSystem>()->Play();
}

}  // namespace

void FansRandomAnim::OnFrame() {
    timer += Time().Delta();
    if (timer > IntervallTime) Pick();
}

// Resets the timer itself, so a pick from the start hook and one from the frame hook both begin a
// full interval. The same state may be drawn twice running.
void FansRandomAnim::Pick() {
    constexpr std::array kStates{"ArmWave", "Yelling", "HandsUp"};
    FanAnimC->Play(Rng().Pick(kStates));
    timer = 0.0f;
}

Routine RandomExplosions::Bombard() {
    constexpr int kLongestLull = 3;
    // The upper bound of `Int` is left out, so later lulls last 1 to 3 seconds; the first is fixed
    // at 1.
    for (int lull = 1;; lull = Rng().Int(1, kLongestLull + 1)) {
        co_await Seconds(static_cast<float>(lull));
        SetOff(*Rng().Pick(explosions));
    }
}

void StartFireHim::OnTriggerEnter(Object& other) {
    constexpr Vec3 kFirePlace{-0.045f, 0.797f, 0.027f};
    constexpr int kBurningKnockOut = 10;
    if (NoMoreAction || other.tag != "PlayerTriggerCollider") return;
    // Raised before anything is lit, so that a further contact finds the trap spent.
    NoMoreAction = true;
    Owner().Get<BoxCollider>()->SetEnabled(false);
    LogDebug("{}", other.name);
    // The flame becomes a child of the fighter and is then put at a fixed spot in his local space,
    // so it moves with him.
    GetWorld().Instantiate(ToFireGO, other.Position(), other.Rotation(), other).SetLocalPosition(kFirePlace);
    Animator& victim = *other.Get<Animator>();
    victim.SetInteger("Attack", 0);
    victim.SetInteger(rig::kReaction, 0);
    victim.SetInteger("KO", kBurningKnockOut);
    for (const Handle<Object>& fire : FireGO) SetOff(*fire);
}

void MuzzleScript::FireOn() {
    for (const Handle<Object>& flash : muzzleFX) flash->Show();
    Owner().Get<AudioSource>()->Play();
}

void MuzzleScript::FireOff() {
    for (const Handle<Object>& flash : muzzleFX) flash->Hide();
}

void SunScript::OnStart() {
    // Read before the first frame overwrites the intensity; read later, the dimmed light would
    // feed back into itself.
    StartIntensityNight = Owner().Get<Light>()->intensity;
    startHeight = Owner().Position().y;
}

void SunScript::OnFrame() {
    constexpr float kDimming = 0.45f;
    constexpr float kDegreesPerMetre = 50.0f;
    if (startHeight == 0.0f) return;
    // At a height of 2, a turn of 2 degrees gives 0 and one of 102 gives 1: 100 / (50 * 2).
    const float day = (Owner().Euler().y - startHeight) / (kDegreesPerMetre * startHeight);
    Owner().Get<Light>()->intensity = StartIntensityNight - kDimming + (DayIntensity - StartIntensityNight) * day;
}

void RandomGround::OnFrame() {
    constexpr int kStepsPerPercent = 1000;
    RandomTimer += Time().Delta();
    if (RandomTimer <= Interval) return;
    RandomTimer = 0.0f;
    // Gives 1.000 to 99.999 in steps of a thousandth, so a setting of 1 or less never shows the
    // button and 100 shows it at every draw.
    const float percent = static_cast<float>(Rng().Int(kStepsPerPercent, 100 * kStepsPerPercent)) / kStepsPerPercent;
    if (percent < RandomRangePercentage) GroundBtnGO->Show();
}

void MemoryOptimizationForParticles::OnStart() {
    constexpr int kEnoughMegabytes = 3500;
    const int currentRAM = Service<Machine>().memoryMegabytes;
    const bool enough = currentRAM >= kEnoughMegabytes;
    LogDebug("This phone has {} of RAM, which is {} than {}", currentRAM, enough ? "more" : "less", kEnoughMegabytes);
    if (enough) return;
    fxCam->Get<PostVolume>()->SetEnabled(false);
    fxCam->Get<Camera>()->postEffects = false;
}

void SpecialChallengerScript::OnStart() {
    if (const Handle<Object> music = GetWorld().Find("LoopSound(Clone)")) music->Get<AudioSource>()->Stop();
    for (const Handle<AudioSource>& source : allStageClips) source->volume = 0.0f;
}

void SharedTint::OnEnable() {
    if (material) material->color = color;
}

RC_COMPONENT(FansRandomAnim) {
    RC_FIELDS(FanAnimC, IntervallTime);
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

RC_COMPONENT(SunScript) {
    RC_FIELDS(DayIntensity);
}

RC_COMPONENT(RandomGround) {
    RC_FIELDS(Interval, RandomRangePercentage, GroundBtnGO);
}

RC_COMPONENT(MemoryOptimizationForParticles) {
    RC_FIELDS(fxCam);
}

RC_COMPONENT(SpecialChallengerScript) {
    RC_FIELDS(allStageClips);
}

RC_COMPONENT(SharedTint) {
    RC_FIELDS(material, color);
}

}  // namespace game
