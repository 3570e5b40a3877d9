#pragma once

#include "game/core/game_component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Sounds;
struct SoundBank;

/// What is heard of the blows that one fighter takes: the thud or the block on the fighter's own source, the grunt of
/// a fall, the crowd, the heartbeat of a critical state and the commentator's lines. It sits on the fighter's object
/// and listens to combat's notices.
class BlowSounds : public GameComponent {
public:
    /// 1 on player 1, 2 on player 2.
    int side = 1;
    Handle<AudioSource> ThisAudioSource;
    Handle<AudioSource> painSoundSource;
    Asset<SoundBank> PunchSound;
    Asset<SoundBank> BlockSound;
    Asset<SoundBank> knockdownGrunts;
    Asset<AudioClip> KO_SOund;
    /// The crowd's source, and the cheers that it picks from.
    Handle<AudioSource> crowd;
    List<Asset<AudioClip>> cheers;
    Handle<AudioSource> heartbeatSource;
    Asset<AudioClip> heartbeat;
    Handle<Sounds> commentary;

private:
    void OnWake() override;
    template <class Notice, class React>
    void Hear(React react);

    void Play(AudioSource& source, const Asset<SoundBank>& bank);
    /// The crowd's pick among its cheers is a draw from the bout's random source, so it must come where it always has.
    void Cheer();
    void RemarkOnBlow(int attack, bool over);

    /// Hard blows in a row, toward a cheer.
    int hardBlows = 0;
    /// Landed blows since the commentator last spoke of one.
    int blowsSinceRemark = 0;
};

}  // namespace game
