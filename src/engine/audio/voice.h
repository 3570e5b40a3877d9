#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/handle.h"

namespace engine {

class AudioClip;
class AudioSource;

/// One playing of a clip.
struct Voice {
    enum class State { Playing, Paused, Finished, Stopped };

    bool Over() const { return state == State::Finished || state == State::Stopped; }

    Asset<AudioClip> clip;
    Tone tone;
    std::string group;
    /// If set, its tone, group and looping apply from frame to frame.
    Handle<AudioSource> source;
    bool oneShot = false;

    State state = State::Playing;
    bool loop = false;
    /// Seconds into the clip.
    double time = 0.0;
};

}  // namespace engine
