/*
 * Eases the fighters' animation, the time scale, a post volume, the mixer's pitch and the music
 * between two fixed sets of levels. `Set` picks the set to head for and starts one tween for each
 * level but the music, which fades on its own sources. `Undo` skips the easing and is also what
 * runs when the scene unloads.
 */
#include "game/presentation/slow_freeze.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/post_effects.h"

namespace game {
namespace {

struct Levels {
    float animation;
    float time;
    float effect;
    float pitch;
    float music;
};

constexpr Levels kFrozen{.animation = 0.0f, .time = 0.7f, .effect = 1.0f, .pitch = 0.1f, .music = 0.4f};
constexpr Levels kRunning{.animation = 1.0f, .time = 1.0f, .effect = 0.0f, .pitch = 1.0f, .music = 0.8f};

constexpr float kMotionSeconds = 1.0f;
constexpr float kEffectSeconds = 1.5f;
constexpr float kSoundSeconds = 2.0f;
/// After the effect has faded out.
constexpr float kSwitchOffDelay = 0.1f;
constexpr const char* kFightPitch = "MyExposedParam";

}  // namespace

RC_COMPONENT(SlowFreeze) {
    RC_FIELDS(bout, volume);
}

void SlowFreeze::Set(bool freeze) {
    on = freeze;
    const Levels& to = freeze ? kFrozen : kRunning;
    AudioMixer& mixer = Service<Audio>().Mixer();
    // Old tweens would pull the same values the other way. This also drops a pending switch-off,
    // which comes 1.6 seconds after a release and would otherwise disable the volume in the middle
    // of a new freeze.
    for (const RoutineHandle& tween : tweens) tween.Cancel();
    // Whatever the post effects option says: the freeze is no effect of the picture but a signal to the player.
    if (freeze) volume->SetEnabled(true);
    // Each tween starts from the present value, so a call halfway turns back without a jump. The
    // human's speed serves as the start for both fighters.
    tweens = {
        Tween(bout->Human().anim.speed, to.animation, kMotionSeconds,
              [this](float speed) { bout->Human().anim.speed = bout->Computer().anim.speed = speed; }),
        Tween(Time().Scale(), to.time, kMotionSeconds,
              [this](float scale) {
                  // A pause that begins meanwhile holds.
                  if (Time().Scale() > 0.0f) Time().SetScale(scale);
              }),
        Tween(volume->weight, to.effect, kEffectSeconds, [this](float weight) { volume->weight = weight; }),
        Tween(mixer.GetFloat(kFightPitch), to.pitch, kSoundSeconds,
              [&mixer](float pitch) { mixer.SetFloat(kFightPitch, pitch); }),
    };
    if (!freeze) tweens.push_back(After(kEffectSeconds + kSwitchOffDelay, [this] { volume->SetEnabled(false); }));
    FadeMusic(to.music);
}

// A track that the scene lacks, or that has no source, is passed over.
void SlowFreeze::FadeMusic(float level) {
    for (const char* name : {"MUSIC", "ARENA MUSIC"})
        if (const Handle<Object> music = GetWorld().Scene().Find(name))
            if (const Handle<AudioSource> source = music->Get<AudioSource>()) source->FadeTo(level, kSoundSeconds);
}

// Resets just the time scale and the pitch; `on`, the animation speed, the volume and the music
// keep their values.
void SlowFreeze::Undo() {
    Time().SetScale(kRunning.time);
    Service<Audio>().Mixer().SetFloat(kFightPitch, kRunning.pitch);
}

}  // namespace game
