/*
 * Plays single sounds through a source on the component's own object, and stages the opening of a
 * scene, where the music and background noise sink for a sound and rise again later. The opening
 * consists of two routines that run side by side and fade the same sources.
 */
#include "game/shell/play_single_audio.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "game/shell/music.h"

namespace game {

void PlaySingleAudio::SucessSoundRandom() {
    // Drawn from the sound's own source, so that what is heard never changes how the game goes.
    if (!soundFiles.empty()) Play(Service<Audio>().Rng().Pick(soundFiles));
}

void PlaySingleAudio::SucessSoundRandomIfQuiet() {
    // An object with no source yet counts as quiet; `Play` then adds one.
    if (const Handle<AudioSource> source = Owner().Get<AudioSource>(); source && source->IsPlaying()) return;
    SucessSoundRandom();
}

void PlaySingleAudio::Play(Asset<AudioClip> clip) {
    AudioSource& source = Owner().GetOrAdd<AudioSource>();
    // The source may already have been there and set to loop, which would repeat the clip without
    // end.
    source.loop = false;
    source.PlayClip(std::move(clip));
}

void PlaySoundWithDelay::OnStart() {
    constexpr float kOpeningSeconds = 12.0f;
    Run(PlaySoundDelay(soundDelay));
    // Both waits begin now, so the 12 seconds run from the start of the scene and not from the end
    // of the first sound. A `soundDelay` above 12 would make the lowering fade come last and leave
    // the music quiet.
    Run(ReturnVolumeDelay(kOpeningSeconds));
}

Routine PlaySoundWithDelay::PlaySoundDelay(float waitTime) {
    co_await Seconds(waitTime);
    Owner().Get<AudioSource>()->Play();
    bgNoise->FadeTo(0.1f, 0.1f);
    FadeMusic(0.4f, 2.0f);
}

Routine PlaySoundWithDelay::ReturnVolumeDelay(float waitTime) {
    co_await Seconds(waitTime);
    crowdCheer->Play();
    FadeMusic(0.85f, 0.5f);
    bgNoise->FadeTo(0.4f, 0.5f);
}

void PlaySoundWithDelay::FadeMusic(float volume, float seconds) {
    // The music is looked up at each fade, as it may be absent or have changed during the wait.
    if (const Handle<AudioSource> music = MenuMusic(GetWorld())) music->FadeTo(volume, seconds);
}

RC_COMPONENT(PlaySingleAudio) {
    RC_OPTIONAL(SoundFile, soundFiles);
    RC_OPERATIONS(SucessSound, SucessSoundRandom, SucessSoundRandomIfQuiet);
}

RC_COMPONENT(PlaySoundWithDelay) {
    RC_FIELDS(soundDelay, bgNoise, crowdCheer);
    RC_OPERATIONS(PlaySoundDelay, ReturnVolumeDelay);
}

}  // namespace game
