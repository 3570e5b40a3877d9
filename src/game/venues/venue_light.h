#pragma once

#include "game/core/game_component.h"

namespace engine {
struct Material;
}  // namespace engine

/// How a venue is lit. The sun scales its light with its turn; a sun at height 0 is left alone rather than divided
/// by. The tint writes a material that every venue shares, so the venue last enabled sets it. Post effects are cut on a
/// device with less than 3500 MB, and the camera's other settings stay as they are.
namespace game {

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

/// Switches a camera's post effects off on a device with little memory.
class MemoryOptimizationForParticles : public GameComponent {
public:
    Handle<Object> fxCam;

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
