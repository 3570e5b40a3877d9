/*
 * Keeps the list of playing voices, moves them along by real time and passes them to an output if
 * there is one. `BeginFrame` advances each playing voice; `EndFrame` then shows the output every
 * voice with its final tone and drops those that are over. Timing never asks the output, so voices
 * run and end alike without it.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

/// A clip any slower would, in effect, never end.
constexpr float kLowestPitch = 0.01f;

void Advance(Voice& voice, double seconds) {
    const double length = voice.clip->Length();
    voice.time += seconds;
    // Past the end, a looping voice keeps the remainder: 2.5 seconds into a clip of 2 becomes 0.5,
    // also when one long frame spans several rounds. A clip of no length finishes even if it
    // loops, as `fmod` by zero is NaN.
    if (voice.time < length) return;
    if (voice.loop && length > 0.0)
        voice.time = std::fmod(voice.time, length);
    else
        voice.state = Voice::State::Finished;
}

}  // namespace

Audio::Audio(World& world)
    : world(world), mixer(world.Service<Resources>().Yaml("audio/mixer.yaml")), random(world.Config().seed) {
    // Without a device `output` stays null, which is why each use of it is tested.
    if (!world.Config().headless) output = AudioOutput::OpenDevice();
}

Audio::~Audio() = default;

void Audio::Play(std::string_view clipName, float volume, float pitch) {
    const Asset<AudioClip> clip = world.Service<Resources>().Load<AudioClip>(clipName);
    if (!clip) return;
    // The same few clips serve every screen, so they stay loaded.
    namedClips.emplace(clipName, clip);
    Start({.clip = clip, .tone = {volume, pitch}, .group = "Interface"});
}

std::shared_ptr<Voice> Audio::Start(Voice voice) {
    // A clip is prepared only when there is an output to hear it.
    if (output) voice.clip->Prepare();
    return voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Audio::StartRecording() {
    // Replaces the device or an earlier recorder, if any.
    output = AudioOutput::OpenRecorder(kRecordingRate);
}

std::vector<float> Audio::TakeRecording() {
    return output ? output->TakeRecording() : std::vector<float>();
}

Tone Audio::ToneOf(const Voice& voice) const {
    // A voice with a living source uses that source's group, volume, pitch and treble; otherwise
    // its own group alone applies.
    Tone tone = voice.tone * mixer.GroupTone(voice.source ? voice.source->group : voice.group);
    if (const AudioSource* source = voice.source.Get())
        tone = tone * Tone{source->mute ? 0.0f : source->volume, source->pitch, source->treble};
    // Limits are applied last, to the combined tone, so factors above 1 may offset smaller ones
    // before the cut.
    return {std::clamp(tone.volume * listenerVolume, 0.0f, 1.0f), std::max(tone.pitch, kLowestPitch),
            std::clamp(tone.treble, 0.0f, 1.0f)};
}

void Audio::BeginFrame() {
    // Pitch scales the clock: at pitch 2, a frame of 0.1 seconds moves the voice 0.2 seconds on.
    for (const auto& voice : voices)
        if (voice->state == Voice::State::Playing) Advance(*voice, world.Time().RealDelta() * ToneOf(*voice).pitch);
}

void Audio::EndFrame() {
    for (const auto& voice : voices) {
        // Copied each frame, so switching `loop` on the source affects a voice already playing.
        // One-shots keep their own setting.
        if (voice->source && !voice->oneShot) voice->loop = voice->source->loop;
        if (output) output->Follow(voice, ToneOf(*voice));
    }
    // Comes after the loop above, so that the output is given a voice's final state before the
    // list lets go of it.
    std::erase_if(voices, [](const auto& voice) { return voice->Over(); });
    if (output) output->EndFrame(world.Time().RealDelta());
}

}  // namespace engine
