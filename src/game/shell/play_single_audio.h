#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays a confirmation or a refusal on its object's audio source, cutting off the one before.
class PlaySingleAudio : public GameComponent {
public:
    Asset<AudioClip> SoundFile;
    List<Asset<AudioClip>> soundFiles;

    void SucessSound() { Play(SoundFile); }
    void SucessSoundRandom();
    /// A random one of `soundFiles`, unless the last is still being heard.
    void SucessSoundRandomIfQuiet();

private:
    void Play(Asset<AudioClip> clip);
};

/// Ducks the music and a background noise for a scene's opening sound, and brings them back with a cheer.
class PlaySoundWithDelay : public GameComponent {
public:
    float soundDelay = 0.0f;
    Handle<AudioSource> bgNoise;
    Handle<AudioSource> crowdCheer;

    Routine PlaySoundDelay(float waitTime);
    Routine ReturnVolumeDelay(float waitTime);

private:
    void OnStart() override;
    void FadeMusic(float volume, float seconds);
};

}  // namespace game
