/*
 * Finds a sound file and takes its length and format from it, leaving the samples to a background
 * task that the first call for them starts. One shared future holds the samples whichever way they
 * come, so Prepare can poll it, Decoded can wait on it and LevelAt can measure what it yields.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr float kFullScale = 32767.0f;

AudioClip::Samples Decode(const std::filesystem::path& file, std::size_t count) {
    // Read as floats: a lossy file may overshoot full scale, which a read as integers would wrap into a crack.
    std::vector<float> decoded(count);
    // Whatever the read does not fill stays zero, so a file shorter than announced ends in
    // silence.
    SndfileHandle(file.c_str()).read(decoded.data(), static_cast<sf_count_t>(count));
    AudioClip::Samples samples(count);
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale);
    });
    return samples;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(Resources& resources, std::string_view name) {
    for (const std::string_view extension : {".ogg", ".flac", ".wav"}) {
        const std::optional<std::filesystem::path> file = resources.Find(std::string(name).append(extension));
        if (!file) continue;
        const SndfileHandle sound(file->c_str());
        // The first file found decides: an unsuitable .ogg ends the search, even with a good .wav
        // beside it.
        if (sound.error() || sound.frames() <= 0 || sound.channels() > 2) {
            LogWarning("{} is not a mono or stereo sound", file->string());
            return nullptr;
        }
        Asset<AudioClip> clip(new AudioClip);
        clip->name = name;
        clip->file = *file;
        clip->frames = sound.frames();
        clip->channels = sound.channels();
        clip->rate = sound.samplerate();
        return clip;
    }
    return nullptr;
}

AudioClip::AudioClip(std::string name, Samples given, int channels, int rate)
    : name(std::move(name)), frames(std::ssize(given) / channels), channels(channels), rate(rate) {
    // A future that is ready from the start keeps Prepare from ever decoding `file`, which is
    // empty here.
    std::promise<Samples> ready;
    ready.set_value(std::move(given));
    samples = ready.get_future();
}

bool AudioClip::Prepare() const {
    // The task gets its own copies of path and count, so it never touches the clip.
    if (!samples.valid()) samples = std::async(std::launch::async, Decode, file, frames * channels);
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AudioClip::Samples& AudioClip::Decoded() const {
    Prepare();
    return samples.get();
}

float AudioClip::LevelAt(float seconds) const {
    constexpr float kHalfWindowSeconds = 0.02f;
    const Samples& all = Decoded();
    const auto indexAt = [&](float time) {
        return std::clamp<std::int64_t>(std::llround(time * static_cast<float>(rate)), 0, frames) * channels;
    };
    // At 1000 frames a second, 0.01 s gives -10 to 30, clamped to 0 to 30: 30 frames, or 60
    // samples in stereo. Well past the end both clamp to `frames`, and the level is 0.
    const std::int64_t first = indexAt(seconds - kHalfWindowSeconds);
    const std::int64_t last = indexAt(seconds + kHalfWindowSeconds);
    if (first == last) return 0.0f;

    double energy = 0.0;
    for (std::int64_t i = first; i < last; ++i) energy += all[i] * all[i];
    return static_cast<float>(std::sqrt(energy / static_cast<double>(last - first))) / kFullScale;
}

}  // namespace engine
