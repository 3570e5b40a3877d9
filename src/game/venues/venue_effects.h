#pragma once

#include "game/game_component.h"

namespace engine {
class Animator;
class AudioSource;
struct Material;
}  // namespace engine

/// Small things that happen in a venue. Each works alone on the object that it sits on.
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

/// Brightens its object's light as the object turns.
class SunScript : public GameComponent {
public:
    float DayIntensity = 1.43f;

private:
    void OnStart() override;
    void OnFrame() override;

    float StartIntensityNight = 0.0f;
    float startHeight = 0.0f;
};

/// Offers the ground button by chance.
class RandomGround : public GameComponent {
public:
    float Interval = 1.0f;
    float RandomRangePercentage = 0.0f;
    Handle<Object> GroundBtnGO;

private:
    void OnFrame() override;

    float RandomTimer = 0.0f;
};

/// Switches a camera's post effects off on a device with little memory.
class MemoryOptimizationForParticles : public GameComponent {
public:
    Handle<Object> fxCam;

private:
    void OnStart() override;
};

/// Silences the music for a special bout.
class SpecialChallengerScript : public GameComponent {
public:
    List<Handle<AudioSource>> allStageClips;

private:
    void OnStart() override;
};

/// Casts a venue's light on a material that all venues share.
class SharedTint : public GameComponent {
public:
    Asset<Material> material;
    Color color;

private:
    void OnEnable() override;
};

}  // namespace game
