/*
 * Null-checked controls for an audio source, plus fades that run as routines. The fades share one
 * frame-by-frame volume ramp, and a crossfade is a fade-out followed by a fade-in on the same
 * source.
 */
#include "game/util/audio_extensions.h"

namespace game::AudioExtensions {
namespace {

// A `duration` of 0 or less skips the loop and jumps straight to `to`.
Routine Slide(Source source, float from, float to, float duration) {
    for (float elapsed = 0.0f; elapsed < duration;) {
        source->volume = Lerp(from, to, elapsed / duration);
        elapsed += source->Time().Delta();
        co_await NextFrame();
    }
    // The loop stops short of the target: with a duration of 1 and frames of 0.4 it sets 0, 0.4
    // and 0.8 of the way.
    source->volume = to;
}

}  // namespace

void PlayClip(const Source& audioSource, Asset<AudioClip> audioClip, bool loop) {
    // A missing clip leaves the current one playing.
    if (!audioSource || !audioClip) return;
    audioSource->Stop();
    audioSource->loop = loop;
    audioSource->PlayClip(std::move(audioClip));
}

void StopClip(const Source& audioSource) {
    if (audioSource) audioSource->Stop();
}

void PauseClip(const Source& audioSource) {
    if (audioSource) audioSource->Pause();
}

void ResumeClip(const Source& audioSource) {
    if (audioSource) audioSource->Resume();
}

void SetVolume(const Source& audioSource, float volume) {
    if (audioSource) audioSource->volume = volume;
}

float GetVolume(const Source& audioSource) {
    return audioSource ? audioSource->volume : 0.0f;
}

void SetPitch(const Source& audioSource, float pitch) {
    if (audioSource) audioSource->pitch = pitch;
}

Routine FadeIn(Source audioSource, float duration) {
    if (!audioSource) co_return;
    audioSource->Play();
    co_await Slide(audioSource, 0.0f, 1.0f, duration);
}

Routine FadeOut(Source audioSource, float duration) {
    if (!audioSource) co_return;
    // Starts from the present volume, so a source at 0.3 does not jump to 1 first.
    co_await Slide(audioSource, audioSource->volume, 0.0f, duration);
    audioSource->Stop();
}

Routine Crossfade(Source audioSource, Asset<AudioClip> newClip, float duration) {
    if (!audioSource || !newClip) co_return;
    co_await FadeOut(audioSource, duration);
    // The volume is 0 by now, so the new clip starts unheard. The default argument switches
    // looping off.
    PlayClip(audioSource, newClip);
    co_await FadeIn(audioSource, duration);
}

}  // namespace game::AudioExtensions
