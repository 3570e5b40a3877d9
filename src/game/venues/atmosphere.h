#pragma once

#include "game/core/game_component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

/// The crowd and the music of a venue. A fan plays one of three cheering states at once and again every
/// `IntervallTime` seconds; its animator must have them. A special bout silences the loop music, if there is any, and
/// the clips listed, and leaves every other sound alone.
namespace game {

/// Has a fan do something else every so often.
class FansRandomAnim : public GameComponent {
public:
    Handle<Animator> FanAnimC;
    float IntervallTime = 3.0f;

private:
    void OnStart() override { Pick(); }
    void OnFrame() override;
    void Pick();

    float timer = 0.0f;
};

/// Silences the music for a special bout.
class SpecialChallengerScript : public GameComponent {
public:
    List<Handle<AudioSource>> allStageClips;

private:
    void OnStart() override;
};

}  // namespace game
