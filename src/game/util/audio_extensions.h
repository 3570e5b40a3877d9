#pragma once

#include "engine/audio/audio_source.h"

/// Each does nothing when it is given no source. The caller runs a fade on a component of its own.
namespace game::AudioExtensions {

using namespace engine;
using Source = Handle<AudioSource>;

void PlayClip(const Source& audioSource, Asset<AudioClip> audioClip, bool loop = false);
void StopClip(const Source& audioSource);
void PauseClip(const Source& audioSource);
void ResumeClip(const Source& audioSource);
void SetVolume(const Source& audioSource, float volume);
float GetVolume(const Source& audioSource);
void SetPitch(const Source& audioSource, float pitch);

/// Starts playing, and rises from silence to full volume.
Routine FadeIn(Source audioSource, float duration);
/// Sinks to silence and stops. The volume stays 0.
Routine FadeOut(Source audioSource, float duration);
/// Fades out, then fades the new clip in: twice `duration` in all.
Routine Crossfade(Source audioSource, Asset<AudioClip> newClip, float duration);

}  // namespace game::AudioExtensions
