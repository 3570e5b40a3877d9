#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Small sounds that animation events and collisions set off.
namespace game {

struct SoundBank;

/// Voices each attack of the fighter that it sits on.
class MovesHuhSounds : public GameComponent {
public:
    Asset<SoundBank> huhSounds;
    Handle<AudioSource> AS;

    void AttackFunction(int attack);
};

/// Plays its object's `PlaySingleAudio` when a fighter's body runs into it.
class CageHitSound : public GameComponent {
    void OnTriggerEnter(Object& other) override;
};

class TriggerSounds : public GameComponent {
public:
    Asset<AudioClip> AhSound;
    Handle<AudioSource> AudioSourceThis;

    /// Over whatever is playing.
    void PlayAhSound2();
};

class gloveGreetSound : public GameComponent {
public:
    Asset<AudioClip> GloveGreetSound;
    Handle<AudioSource> ThisAudioSource;

    void PlayGreetGloveGround();
};

}  // namespace game
