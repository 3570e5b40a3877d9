/*
 * Gives each voice that can be heard an OpenAL source, and each clip one buffer that its voices
 * share. Follow is called with a voice and its present tone and brings the source in line;
 * EndFrame then renders the recording, if there is one, and frees what is no longer used. A device
 * plays by its own clock, while a recorder advances only by the seconds given to EndFrame.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <array>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// A clip that took no longer than this to decode is played from its start, which keeps the attack of a blow.
constexpr double kForgivableDelay = 0.1;

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    constexpr std::array<int, 3> kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto output = Open(alcOpenDevice(nullptr), kAttributes.data(), 0);
    if (!output) LogInfo("No sound device; the game is silent");
    return output;
}

// A loopback device renders only on request. The stereo float format must match the two floats a
// frame that Record makes room for.
std::unique_ptr<AudioOutput> AudioOutput::OpenRecorder(int rate) {
    const std::array<int, 7> attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), rate);
}

// Takes over `device`, and closes it if no context can be made.
std::unique_ptr<AudioOutput> AudioOutput::Open(ALCdevice* device, const int* attributes, int recordingRate) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::unique_ptr<AudioOutput>(new AudioOutput(device, context, recordingRate));
    alcCloseDevice(device);
    return nullptr;
}

// Every entry point selects its own context, since one process may hold several worlds.
AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, int recordingRate)
    : device(device), context(context), recordingRate(recordingRate) {
    alcSetThreadContext(context);
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

AudioOutput::~AudioOutput() {
    alcSetThreadContext(context);
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The device must outlast its context in the same way.
    for (const auto& [voice, channel] : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &lowPass);
    alcSetThreadContext(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioOutput::Follow(const std::shared_ptr<Voice>& voice, const Tone& tone) {
    alcSetThreadContext(context);
    const auto found = channels.find(voice);
    if (found == channels.end()) {
        // A voice that cannot begin yet gets no channel, so the next Follow tries again.
        if (CanBegin(*voice)) Begin(voice, tone);
        return;
    }

    Channel& channel = found->second;
    Tune(channel.source, *voice, tone);
    // A finished voice is left to ring out: the device runs a little behind the game.
    if (voice->state == Voice::State::Stopped) return alSourceStop(channel.source);
    const bool paused = voice->state == Voice::State::Paused;
    // Acts only on a change, because alSourcePlay on a source that is already playing would start
    // it over.
    if (std::exchange(channel.paused, paused) != paused) (paused ? alSourcePause : alSourcePlay)(channel.source);
}

bool AudioOutput::CanBegin(const Voice& voice) const {
    // A recording can wait for the decoder; a frame on a device cannot.
    return voice.state == Voice::State::Playing && (recordingRate > 0 || voice.clip->Prepare());
}

void AudioOutput::Begin(const std::shared_ptr<Voice>& voice, const Tone& tone) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice->clip)));
    // A voice already 0.5 s in starts there, to keep step with the game; one at 0.05 s starts from
    // 0.
    if (voice->time > kForgivableDelay) alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice->time));
    Tune(source, *voice, tone);
    alSourcePlay(source);
    // `paused` starts as false, which is right because CanBegin lets only playing voices through.
    channels[voice] = {source};
}

void AudioOutput::Tune(unsigned source, const Voice& voice, const Tone& tone) const {
    alSourcef(source, AL_GAIN, tone.volume);
    alSourcef(source, AL_PITCH, tone.pitch);
    // A finished voice must not loop, or it would never ring out and ReleaseIdle would never free
    // its source.
    alSourcei(source, AL_LOOPING, voice.loop && !voice.Over());
    // Attaching a filter copies its settings into the source, so one filter serves all sources,
    // provided the gain is set first.
    alFilterf(lowPass, AL_LOWPASS_GAINHF, tone.treble);
    alSourcei(source, AL_DIRECT_FILTER, tone.treble < 1.0f ? static_cast<ALint>(lowPass) : AL_FILTER_NULL);
}

unsigned AudioOutput::BufferOf(const Asset<AudioClip>& clip) {
    // A new entry starts as 0, which is never the name of a buffer. The weak key does not keep the
    // clip alive, and comparing by owner keeps the map's order intact once a clip has expired.
    unsigned& buffer = buffers[clip];
    if (buffer != 0) return buffer;
    const AudioClip::Samples& samples = clip->Decoded();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->Rate());
    return buffer;
}

void AudioOutput::EndFrame(float seconds) {
    alcSetThreadContext(context);
    if (recordingRate > 0) Record(seconds);
    ReleaseIdle();
}

void AudioOutput::ReleaseIdle() {
    // Channels go before buffers: a channel holds its voice and the voice its clip, so a clip can
    // expire only after the sources that play it are gone.
    std::erase_if(channels, [](const auto& entry) {
        const auto& [voice, channel] = entry;
        if (!voice->Over()) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alDeleteSources(1, &channel.source);
        return state != AL_PLAYING;
    });
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });
}

void AudioOutput::Record(float seconds) {
    // The fraction of a frame is carried over, so that rounding does not add up. At 1000 frames a
    // second, a step of 1/60 s owes 16.67: 16 are rendered now, and 17 in the next step.
    framesOwed += static_cast<double>(seconds) * recordingRate;
    const int frames = static_cast<int>(framesOwed);
    framesOwed -= frames;
    const std::size_t start = recording.size();
    recording.resize(start + 2 * static_cast<std::size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(device, recording.data() + start, frames);
}

std::vector<float> AudioOutput::TakeRecording() {
    return std::exchange(recording, {});
}

}  // namespace engine
