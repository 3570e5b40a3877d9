#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// How a sound is played. Each factor multiplies with those of the sound's mixer group.
struct Tone {
    float volume = 1.0f;
    /// Speed and pitch together.
    float pitch = 1.0f;
    /// The share of the high frequencies that gets through; less than 1 muffles.
    float treble = 1.0f;

    Tone operator*(const Tone& other) const {
        return {volume * other.volume, pitch * other.pitch, treble * other.treble};
    }
};

/// Named groups of sounds, and the parameters through which code steers them. See content/audio/mixer.yaml.
class AudioMixer {
public:
    explicit AudioMixer(const Node& file);
    AudioMixer(const AudioMixer&) = delete;

    bool HasGroup(std::string_view name) const { return groups.contains(name); }
    /// A sound with no group, or an unknown one, plays as it is.
    Tone GroupTone(std::string_view name) const;

    /// An unknown parameter is a step error. Values last across scenes.
    float GetFloat(std::string_view parameter) const { return Exposed(parameter); }
    void SetFloat(std::string_view parameter, float value) { Exposed(parameter) = value; }

private:
    float& Exposed(std::string_view parameter) const;

    std::map<std::string, Tone, std::less<>> groups;
    std::map<std::string, float*, std::less<>> parameters;
};

}  // namespace engine
