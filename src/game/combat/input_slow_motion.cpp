// The two slow motions that clips can ask for: the whole game's, and that of the two fighters alone.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/post_effects.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/shell/options.h"

namespace game {
namespace {

constexpr float kEaseSeconds = 0.2f;
// Counted from the start of the easing, not from its end: of these 1.5 seconds, the first 0.2 go
// into slowing down.
constexpr float kHoldSeconds = 1.5f;
constexpr float kEffectFadeSeconds = 2.0f;
// Comes on top of the slowed game: 0.3 of the fighter's speed at 0.5 of the game's makes 0.15 of
// the normal pace.
constexpr float kSlowAnimation = 0.3f;
constexpr float kSlowTime = 0.5f;

constexpr int kBigBlow = 1;
constexpr float kBigBlowPace = 0.15f;
constexpr float kComboPace = 0.4f;

}  // namespace

void InputScript::SlowMotion_Start() {
    Start(SlowMotion_StartF(0.0f));
}

Routine InputScript::SlowMotion_StartF(float waitTime) {
    co_await Seconds(waitTime);
    const Controller& controller = *bout->ControllerScript;
    PostVolume& volume = *controller.screenEffects;
    // Switched on even if the player has turned post effects off; `ReturnFXWeight` goes back to
    // the player's choice.
    volume.SetEnabled(true);
    // The weight must be 0 before the profile changes, or the new look would appear at once
    // instead of fading in.
    volume.weight = 0;
    volume.profile = controller.slowMoFX;
    FadeScreenEffects(1, kEaseSeconds);
    TweenPace(kSlowAnimation, kSlowTime);
    Later(kHoldSeconds, [this] { SlowMotion_End(); });
}

void InputScript::SlowMotion_End() {
    FadeScreenEffects(0, kEffectFadeSeconds);
    TweenPace(1, 1);
    Later(kEffectFadeSeconds, [this] { ReturnFXWeight(); });
}

// Runs once the fade to 0 is over, so the profiles change places unseen. The weight then climbs
// back to 1 even when the option keeps the volume off.
void InputScript::ReturnFXWeight() {
    const Controller& controller = *bout->ControllerScript;
    controller.screenEffects->SetEnabled(kPostEffectsOption(Stores()).Get() != Switch::Off);
    controller.screenEffects->profile = controller.regularFX;
    FadeScreenEffects(1, kEffectFadeSeconds);
}

void InputScript::FadeScreenEffects(float weight, float seconds) {
    const Handle<PostVolume> volume = bout->ControllerScript->screenEffects;
    Tween(volume->weight, weight, seconds, [volume](float value) { volume->weight = value; });
}

void InputScript::TweenPace(float animation, float time) {
    Tween(Self().anim.speed, animation, kEaseSeconds, [this](float speed) { Self().anim.speed = speed; });
    Tween(Time().Scale(), time, kEaseSeconds, [this](float scale) {
        // The player may pause in the middle of the easing.
        if (Time().Scale() > 0) Time().SetScale(scale);
    });
}

void InputScript::SlowMotionVoid(int SlowMotionPunch) {
    const bool big = SlowMotionPunch == kBigBlow;
    // Tests `ComboMissedBool`, not `ComboBool`, so a combo that has stopped counting its hits
    // still slows the blows it has left to throw.
    if (!big && !ComboMissedBool) return;
    for (Boxer& boxer : bout->Both()) boxer.health.SpeedReducedMultiplierF = big ? kBigBlowPace : kComboPace;
    ownSource->PlayOneShot(big ? SlowMotionSound : ComboSound);
}

// Restores both fighters whatever the argument, and leaves the time scale and the screen effects
// alone.
void InputScript::SlowMotionEnd(int /*SlowMotionPunch*/) {
    for (Boxer& boxer : bout->Both()) boxer.health.SpeedReducedMultiplierF = 1;
}

}  // namespace game
