#include "game/venues/atmosphere.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"

namespace game {

void FansRandomAnim::OnFrame() {
    timer += Time().Delta();
    if (timer > IntervallTime) Pick();
}

void FansRandomAnim::Pick() {
    constexpr std::array kStates{"ArmWave", "Yelling", "HandsUp"};
    FanAnimC->Play(Rng().Pick(kStates));
    timer = 0.0f;
}

void SpecialChallengerScript::OnStart() {
    if (const Handle<Object> music = GetWorld().Find("LoopSound(Clone)")) music->Get<AudioSource>()->Stop();
    for (const Handle<AudioSource>& source : allStageClips) source->volume = 0.0f;
}

RC_COMPONENT(FansRandomAnim) {
    RC_FIELDS(FanAnimC, IntervallTime);
}

RC_COMPONENT(SpecialChallengerScript) {
    // No bout is set apart to be fought in silence, and a bout's scene ends the menu music already.
    declare.HasNoEffect();
    RC_FIELDS(allStageClips);
}

}  // namespace game
