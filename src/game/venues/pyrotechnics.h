#pragma once

#include "game/core/game_component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

/// Fire, explosions and gunfire on a venue's set. Each component sets off only the effects named in its fields,
/// which must have a particle system; an empty list of explosions is a fault of the venue's content. The fire trap
/// catches one fighter per bout and then switches its own trigger off.
namespace game {

/// Sets off one of its particle effects every few seconds.
class RandomExplosions : public GameComponent {
public:
    List<Handle<Object>> explosions;

private:
    void OnStart() override { Run(Bombard()); }
    Routine Bombard();
};

/// A trap that sets fire to the first fighter who is driven into it.
class StartFireHim : public GameComponent {
public:
    Handle<Object> ToFireGO;
    List<Handle<Object>> FireGO;

private:
    void OnTriggerEnter(Object& other) override;

    bool NoMoreAction = false;
};

/// A gun's flash and report, for clip events to call.
class MuzzleScript : public GameComponent {
public:
    List<Handle<Object>> muzzleFX;

    void FireOn();
    void FireOff();
};

}  // namespace game
