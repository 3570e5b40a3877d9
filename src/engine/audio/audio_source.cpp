/*
 * Turns calls on a component into voices that it shares with the Audio service. The source steers
 * a voice by setting its state, and keeps its own pointers to pause, stop or measure it later.
 * Both kinds of play go through Start, which drops voices that are over and may decline to play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/declare.h"
#include "engine/core/error.h"

namespace engine {

RC_COMPONENT(AudioSource) {
    RC_FIELDS(volume, pitch, treble, loop, mute, playOnEnable, group);
    RC_OPTIONAL(clip);
    RC_OPERATIONS(Play, PlayClip, PlayOneShot, Stop, Pause, Resume, FadeTo, IsPlaying);
}

void AudioSource::OnWake() {
    // GroupTone would quietly give an unknown group the neutral tone, so a misspelt name is caught
    // here.
    if (!group.empty() && !Service<Audio>().Mixer().HasGroup(group)) Fail("no mixer group \"{}\"", group);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::PlayFrom(float seconds) {
    // This happens even if Start then declines, so playing a null clip silences the old one.
    // One-shots play on.
    for (const auto& voice : voices)
        if (!voice->oneShot) voice->state = Voice::State::Stopped;
    Start({.clip = clip, .loop = loop, .time = seconds});
}

void AudioSource::PlayClip(Asset<AudioClip> newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
    Start({.clip = std::move(shot), .tone = {volumeScale}, .oneShot = true});
}

void AudioSource::Start(Voice voice) {
    std::erase_if(voices, [](const auto& old) { return old->Over(); });
    // Asked of the object, so that a neighbour which wakes before this source can already play it.
    if (!voice.clip || !Enabled() || !Owner().Active()) return;
    voice.source = this;
    voices.push_back(Service<Audio>().Start(std::move(voice)));
}

void AudioSource::Stop() {
    // The state must be set before the pointers are dropped, since other holders of a voice learn
    // from it that the sound ends.
    for (const auto& voice : voices) voice->state = Voice::State::Stopped;
    voices.clear();
}

void AudioSource::Pause() {
    // Only playing voices change, so that a later Resume cannot revive one that is over.
    for (const auto& voice : voices)
        if (voice->state == Voice::State::Playing) voice->state = Voice::State::Paused;
}

void AudioSource::Resume() {
    for (const auto& voice : voices)
        if (voice->state == Voice::State::Paused) voice->state = Voice::State::Playing;
}

void AudioSource::FadeTo(float target, float seconds) {
    // Two tweens would otherwise both write `volume`. The new one sets out from the value reached:
    // a fade broken off at 0.4 goes on from 0.4.
    fade.Cancel();
    fade = Tween(volume, target, seconds, [this](float value) { volume = value; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [](const auto& voice) { return voice->state == Voice::State::Playing; });
}

float AudioSource::Position() const {
    for (const auto& voice : voices)
        if (!voice->oneShot && !voice->Over()) return static_cast<float>(voice->time);
    return 0.0f;
}

float AudioSource::Level() const {
    float level = 0.0f;
    for (const auto& voice : voices)
        if (voice->state == Voice::State::Playing)
            level = std::max(level, voice->clip->LevelAt(static_cast<float>(voice->time)));
    return level;
}

}  // namespace engine
