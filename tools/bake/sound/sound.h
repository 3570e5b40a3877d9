#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace bake {

/// Samples from -1 to 1, with the channels interleaved.
struct Sound {
    std::size_t Frames(float seconds) const { return static_cast<std::size_t>(seconds * rate); }

    /// Adds the echo of a room that rings for `seconds`, `wet` times as loud. Mono only.
    void Reverberate(float seconds, float wet);
    /// Rounds the peaks off, so that the rest can be louder. 1 is gentle, 4 is gritty.
    void Saturate(float drive);
    void Normalize(float peak);
    /// Folds whatever lies past `seconds` back onto the start, so that the sound repeats without a seam.
    void Loop(float seconds);
    /// Cuts the silence at the end.
    void Trim();
    /// Writes `file` with the ending ".ogg", or ".wav" if it is short: those must start without a delay.
    void Write(std::filesystem::path file) const;

    int rate = 32000;
    int channels = 1;
    std::vector<float> samples;
};

/// A two-pole filter that passes a band around a frequency.
class BandPass {
public:
    float operator()(float input, float hertz, float sharpness, int rate);

private:
    float band = 0.0f;
    float low = 0.0f;
};

/// One sound to make.
struct Job {
    std::string name;
    std::function<Sound()> make;
};

/// Each reads the file of its name in content/audio, which explains its own notation.
std::vector<Job> EffectJobs(const engine::Node& file);
std::vector<Job> VoiceJobs(const engine::Node& file);
std::vector<Job> MusicJobs(const engine::Node& file);

}  // namespace bake
