#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Resources;

/// A mono or stereo sound. Loading reads only its length; the samples are decoded in the background when first needed.
class AudioClip {
public:
    using Samples = std::vector<std::int16_t>;

    /// The resource NAME.ogg, NAME.flac or NAME.wav.
    static Asset<AudioClip> Load(Resources& resources, std::string_view name);

    /// A clip of samples at hand, with the channels interleaved.
    AudioClip(std::string name, Samples samples, int channels, int rate);

    const std::string& Name() const { return name; }
    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(rate); }
    int Channels() const { return channels; }
    int Rate() const { return rate; }

    /// Begins decoding, and tells whether `Decoded` would answer at once.
    bool Prepare() const;
    const Samples& Decoded() const;
    /// The root mean square of the moment around `seconds`, from 0 to 1.
    float LevelAt(float seconds) const;

private:
    AudioClip() = default;

    std::string name;
    std::filesystem::path file;
    std::int64_t frames = 0;
    int channels = 1;
    int rate = 1;
    mutable std::shared_future<Samples> samples;
};

}  // namespace engine
