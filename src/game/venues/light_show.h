#pragma once

#include "game/core/game_component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Lights the mega arena up, once: four groups of lamps, each a material of its object's renderer, and then the lasers.
class MegaArenaEmissionControl : public GameComponent {
public:
    struct LightGroup {
        int material = 0;
        /// Seconds from the start of the show.
        float delay = 0.0f;
        /// Its emission, which the show raises.
        Color color{0.0f, 0.0f, 0.0f, 1.0f};
    };

    List<LightGroup> groups;
    Color startValue{0.0f, 0.0f, 0.0f, 1.0f};
    float laserLightTimer = 0.0f;
    List<Handle<Animator>> laserAnimators;
    Asset<AudioClip> lightTurnOnSound;
    Asset<AudioClip> laserTurnOnSound;
    Handle<AudioSource> laserCrowdWild;

private:
    void OnStart() override;

    Routine LightUp(int group);
    void StartLasers();
    void SetEmission(const LightGroup& group, Color color);
};

}  // namespace game
