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
constexpr float kHoldSeconds = 1.5f;
constexpr float kEffectFadeSeconds = 2.0f;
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
    const Handle<PostVolume> volume = controller.screenEffects;
    const auto fade = [this, volume](float to, float seconds) {
        Tween(volume->weight, to, seconds, [volume](float weight) { volume->weight = weight; });
    };

    volume->SetEnabled(true);
    volume->weight = 0;
    volume->profile = controller.slowMoFX;
    fade(1, kEaseSeconds);
    TweenPace(kSlowAnimation, kSlowTime);
    co_await Seconds(kHoldSeconds);

    fade(0, kEffectFadeSeconds);
    TweenPace(1, 1);
    co_await Seconds(kEffectFadeSeconds);

    volume->SetEnabled(kPostEffectsOption(Stores()).Get() != Switch::Off);
    volume->profile = controller.regularFX;
    fade(1, kEffectFadeSeconds);
}

void InputScript::TweenPace(float animation, float time) {
    Tween(Self().anim.speed, animation, kEaseSeconds, [this](float speed) { Self().anim.speed = speed; });
    Tween(Time().Scale(), time, kEaseSeconds, [this](float scale) { Time().SetScale(scale); });
}

void InputScript::SlowMotionVoid(int SlowMotionPunch) {
    const bool big = SlowMotionPunch == kBigBlow;
    if (!big && !ComboMissedBool) return;
    for (Boxer& boxer : bout->Both()) boxer.health.SpeedReducedMultiplierF = big ? kBigBlowPace : kComboPace;
    Self().health.ThisAudioSource->PlayOneShot(big ? SlowMotionSound : ComboSound);
}

void InputScript::SlowMotionEnd(int /*SlowMotionPunch*/) {
    for (Boxer& boxer : bout->Both()) boxer.health.SpeedReducedMultiplierF = 1;
}

}  // namespace game
