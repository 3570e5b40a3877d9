/*
 * Runs a light show that plays once. Each lamp group has a routine of its own, which waits, climbs
 * in steps to full brightness, flashes and settles, so groups with different delays may overlap.
 * The lasers hang on a separate timer and do not wait for the lamps.
 */
#include "game/venues/light_show.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr float kRampStep = 0.5f;
constexpr float kRampStepSeconds = 0.2f;
constexpr float kFlash = 5.0f;
constexpr float kSettleSeconds = 2.0f;
constexpr const char* kHoldLasers = "MegaArena";

}  // namespace

void MegaArenaEmissionControl::OnStart() {
    for (const Handle<Animator>& laser : laserAnimators) laser->SetBool(kHoldLasers, true);
    for (int group = 0; group < groups.Count(); ++group) {
        SetEmission(groups[group], startValue);
        Run(LightUp(group));
    }
    After(laserLightTimer, [this] { StartLasers(); });
}

Routine MegaArenaEmissionControl::LightUp(int group) {
    co_await Seconds(groups[group].delay);
    Owner().Get<AudioSource>()->PlayClip(lightTurnOnSound);
    // The reference writes the climb back into the group, where `glow` reads it later. From black
    // the colour goes to 0.5, then 0.2 seconds later to 1.0, and stops; nothing is clamped, so 0.7
    // ends at 1.2.
    for (Color& color = groups[group].color;;) {
        color = {color.r + kRampStep, color.g + kRampStep, color.b + kRampStep, color.a};
        SetEmission(groups[group], color);
        if (std::max({color.r, color.g, color.b}) >= 1.0f) break;
        co_await Seconds(kRampStepSeconds);
    }
    // Scales without storing, so the fade ends on the climbed colour itself. `group` is captured
    // by value because the tween still calls this after the routine has ended.
    const auto glow = [this, group](float times) {
        const Color color = groups[group].color;
        SetEmission(groups[group], {color.r * times, color.g * times, color.b * times, color.a * times});
    };
    glow(kFlash);
    Tween(kFlash, 1.0f, kSettleSeconds, glow);
}

void MegaArenaEmissionControl::StartLasers() {
    for (const Handle<Animator>& laser : laserAnimators) {
        laser->SetTrigger("TurnOnLights");
        laser->SetBool(kHoldLasers, false);
    }
    Owner().Get<AudioSource>()->PlayClip(laserTurnOnSound);
    laserCrowdWild->Play();
}

void MegaArenaEmissionControl::SetEmission(const LightGroup& group, Color color) {
    Owner().Get<MeshRenderer>()->OwnMaterial(group.material).emission = color;
}

RC_RECORD(MegaArenaEmissionControl::LightGroup) {
    RC_FIELDS(material, delay, color);
}

RC_COMPONENT(MegaArenaEmissionControl) {
    RC_FIELDS(groups, startValue, laserLightTimer, laserAnimators, laserCrowdWild);
    RC_OPTIONAL(lightTurnOnSound, laserTurnOnSound);
}

}  // namespace game
