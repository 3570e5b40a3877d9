#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

/// Makes voices heard through OpenAL, on a device or in a recording. It decides nothing about them.
class AudioOutput {
public:
    /// Null if the machine has no sound device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenRecorder(int rate);

    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Starts, adjusts or stops the sound of `voice`, as its state asks.
    void Follow(const std::shared_ptr<Voice>& voice, const Tone& tone);
    void EndFrame(float seconds);
    std::vector<float> TakeRecording();

private:
    struct Channel {
        unsigned source = 0;
        bool paused = false;
    };

    AudioOutput(ALCdevice* device, ALCcontext* context, int recordingRate);
    static std::unique_ptr<AudioOutput> Open(ALCdevice* device, const int* attributes, int recordingRate);

    bool CanBegin(const Voice& voice) const;
    void Begin(const std::shared_ptr<Voice>& voice, const Tone& tone);
    void Tune(unsigned source, const Voice& voice, const Tone& tone) const;
    unsigned BufferOf(const Asset<AudioClip>& clip);
    void ReleaseIdle();
    void Record(float seconds);

    ALCdevice* device;
    ALCcontext* context;
    unsigned lowPass = 0;
    std::map<std::shared_ptr<Voice>, Channel> channels;
    std::map<std::weak_ptr<AudioClip>, unsigned, std::owner_less<>> buffers;

    /// 0 for a device.
    int recordingRate;
    double framesOwed = 0.0;
    std::vector<float> recording;
};

}  // namespace engine
