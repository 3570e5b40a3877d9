/*
 * Shapes the finished samples in place and writes them out. The order of calls matters: `Saturate`
 * sets a level of its own, so `Normalize` has to follow it, and `Trim` measures against a fixed
 * threshold, so it belongs after that. `Write` picks the format by length and has an Ogg file
 * renumbered once it is complete.
 */
#include "bake/sound/sound.h"

#include <sndfile.hh>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace bake {
namespace {

// The CRC-32 of the Ogg format: highest bit first, starting from zero, with no inversion at the
// end, unlike the one in zlib.
std::uint32_t OggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum & 0x80000000u) != 0 ? (sum << 1) ^ 0x04c11db7u : sum << 1;
    }
    return sum;
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xffu);
}

/// The Ogg writer numbers its stream at random, and two bakes of one sound would never match. This gives the stream of
/// `file` a fixed number, and each page its checksum again.
void NumberOggStream(const std::filesystem::path& file) {
    constexpr std::uint32_t kSerial = 1;
    constexpr std::size_t kHeader = 27, kSerialAt = 14, kChecksumAt = 22, kSegmentsAt = 26;
    std::string bytes;
    {
        std::ifstream input(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(input), {});
    }
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < kHeader || bytes.compare(at, 4, "OggS") != 0)
            engine::Fail("{}: not an Ogg page at byte {}", file.string(), at);
        const std::size_t segments = static_cast<unsigned char>(bytes[at + kSegmentsAt]);
        // A page is its header, a table with one byte per segment, and the segments: a table of
        // 255 and 10 makes 27 + 2 + 265 = 294 bytes.
        std::size_t length = kHeader + segments;
        for (std::size_t i = 0; i < segments && at + kHeader + i < bytes.size(); ++i)
            length += static_cast<unsigned char>(bytes[at + kHeader + i]);
        if (at + length > bytes.size()) engine::Fail("{}: the Ogg page at byte {} is cut short", file.string(), at);
        PutLittleEndian(bytes, at + kSerialAt, kSerial);
        // The checksum covers the page with its own field at zero, so the serial goes in first and
        // the field is cleared before the sum.
        PutLittleEndian(bytes, at + kChecksumAt, 0);
        PutLittleEndian(bytes, at + kChecksumAt, OggChecksum(std::string_view(bytes).substr(at, length)));
        at += length;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// `band` and `low` carry over between calls, so each sound needs its own filter, fed in order. The
// cap at 0.45 keeps the tangent finite, as it has no bound at half the rate.
float BandPass::operator()(float input, float hertz, float sharpness, int rate) {
    // The trapezoidal state-variable form stays stable however fast the frequency sweeps.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(hertz / rate, 0.45f));
    const float damping = 1.0f / sharpness;
    const float passed = (band + g * (input - low)) / (1.0f + g * (g + damping));
    low += 2.0f * g * passed;
    band = 2.0f * passed - band;
    return passed * damping;
}

void Sound::Reverberate(float seconds, float wet) {
    constexpr std::array kEchoSeconds{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0531f, 0.0617f};
    constexpr float kDullness = 0.45f;
    samples.resize(samples.size() + Frames(seconds));
    // Copied after the tail is added, so that each delay line hears the original alone and its
    // echoes have room to fade.
    const std::vector<float> dry = samples;
    for (const float delay : kEchoSeconds) {
        // After `seconds / delay` rounds an echo is down to a thousandth: for 1 s and 0.0297 s,
        // each round keeps about 0.81.
        const float feedback = std::pow(0.001f, delay / seconds);
        std::vector<float> line(Frames(delay));
        float dulled = 0.0f;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float& echo = line[i % line.size()];
            samples[i] += echo * wet / kEchoSeconds.size();
            dulled = std::lerp(echo, dulled, kDullness);
            echo = dry[i] + dulled * feedback;
        }
    }
}

void Sound::Saturate(float drive) {
    // Puts the loudest sample at `drive` before the curve, so 1.2 comes out as tanh(1.2), about
    // 0.83.
    Normalize(drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

void Sound::Normalize(float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (!(loudest > 0.0f) || !std::isfinite(loudest)) engine::Fail("the sound is silent or broken");
    for (float& sample : samples) sample *= peak / loudest;
}

void Sound::Loop(float seconds) {
    // Counted in samples, not frames, so that folding keeps left on left. A shorter sound is
    // padded with silence.
    const std::size_t length = Frames(seconds) * channels;
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Sound::Trim() {
    constexpr float kSilence = 0.002f;
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < kSilence) --end;
    // Rounds up to a whole frame: in stereo, 5 samples become 6.
    samples.resize((end + channels - 1) / channels * channels);
}

void Sound::Write(std::filesystem::path file) const {
    constexpr float kShortSeconds = 1.5f;
    const bool isShort = samples.size() < Frames(kShortSeconds) * channels;
    file += isShort ? ".wav" : ".ogg";
    const int format = isShort ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    {
        // The handle closes at the end of this block and writes out the last pages, which
        // `NumberOggStream` must find in the file.
        SndfileHandle output(file.string(), SFM_WRITE, format, channels, rate);
        // The Vorbis encoder keeps a whole write on its stack.
        constexpr std::size_t kChunk = 4096;
        for (std::size_t at = 0; at < samples.size(); at += kChunk) {
            const auto count = static_cast<sf_count_t>(std::min(kChunk, samples.size() - at));
            if (output.write(&samples[at], count) != count) engine::Fail("{}: {}", file.string(), output.strError());
        }
    }
    if (!isShort) NumberOggStream(file);
}

}  // namespace bake
