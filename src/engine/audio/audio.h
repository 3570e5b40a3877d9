#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/world.h"

namespace engine {

class AudioClip;
class AudioOutput;
struct Voice;

/// A world's sound. What plays, and how far it has come, follows the game's real (unscaled) time; a device, if there
/// is one, only makes it heard. Game logic is therefore the same with and without one.
class Audio : public System {
public:
    static constexpr int kRecordingRate = 44100;

    explicit Audio(World& world);
    ~Audio() override;

    AudioMixer& Mixer() { return mixer; }
    /// Chooses among the variants of a sound and the moments of a remark. It is not the world's, so that what is
    /// heard never changes how a game goes.
    Random& Rng() { return random; }

    /// Scales everything that is heard, from 0 to 1. Lasts across scenes.
    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float volume) { listenerVolume = volume; }

    /// Plays the clip of that resource name to its end in the group "Interface", whatever becomes of the scene.
    /// A missing clip is silence.
    void Play(std::string_view clipName, float volume = 1.0f, float pitch = 1.0f);

    /// From now on the sound goes to a recording instead of a device, frame by frame.
    void StartRecording();
    /// The interleaved stereo samples, from -1 to 1, since the last call.
    std::vector<float> TakeRecording();

    /// For components that make sound. The voice plays until it ends or is stopped.
    std::shared_ptr<Voice> Start(Voice voice);

private:
    void BeginFrame() override;
    void EndFrame() override;
    Tone ToneOf(const Voice& voice) const;

    World& world;
    AudioMixer mixer;
    Random random;
    float listenerVolume = 1.0f;
    std::vector<std::shared_ptr<Voice>> voices;
    std::unique_ptr<AudioOutput> output;
    std::map<std::string, Asset<AudioClip>, std::less<>> namedClips;
};

}  // namespace engine
