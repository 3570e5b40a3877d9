/*
 * Works out the sun's light afresh in every frame from its turn and the two values kept at its
 * start, while the memory check and the tint act just when their hooks run.
 */
#include "game/venues/venue_light.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/platform/machine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/post_effects.h"

namespace game {

void SunScript::OnStart() {
    StartIntensityNight = Owner().Get<Light>()->intensity;
    startHeight = Owner().Position().y;
}

void SunScript::OnFrame() {
    constexpr float kDimming = 0.45f;
    constexpr float kDegreesPerMetre = 50.0f;
    if (startHeight == 0.0f) return;
    const float day = (Owner().Euler().y - startHeight) / (kDegreesPerMetre * startHeight);
    // With a start intensity of 0.5 and the default day value of 1.43, a `day` of 0 gives 0.05 and
    // a `day` of 1 gives 0.98. Nothing clamps `day`, so a further turn goes on past that.
    Owner().Get<Light>()->intensity = StartIntensityNight - kDimming + (DayIntensity - StartIntensityNight) * day;
}

void MemoryOptimizationForParticles::OnStart() {
    constexpr int kEnoughMegabytes = 3500;
    const int currentRAM = Service<Machine>().memoryMegabytes;
    const bool enough = currentRAM >= kEnoughMegabytes;
    LogDebug("This phone has {} of RAM, which is {} than {}", currentRAM, enough ? "more" : "less", kEnoughMegabytes);
    if (enough) return;
    fxCam->Get<PostVolume>()->SetEnabled(false);
    fxCam->Get<Camera>()->postEffects = false;
}

void SharedTint::OnEnable() {
    if (material) material->color = color;
}

RC_COMPONENT(SunScript) {
    RC_FIELDS(DayIntensity);
}

RC_COMPONENT(MemoryOptimizationForParticles) {
    RC_FIELDS(fxCam);
}

RC_COMPONENT(SharedTint) {
    RC_FIELDS(material, color);
}

}  // namespace game
