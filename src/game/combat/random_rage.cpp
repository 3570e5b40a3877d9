/*
 * Each frame either waits for a rage or plays out the one that has begun. Roll draws once per
 * Interval, and a win goes to MoreDamage, which favours one fighter and slows the other until the
 * clock passes kRageSeconds and Reset undoes it. RageBoolOnce is set there and cleared nowhere
 * here, so no second roll follows.
 */
#include "game/combat/random_rage.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/ui/effects.h"
#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/tutorial_listener.h"
#include "game/presentation/camera_script.h"

namespace game {
namespace {

constexpr float kRageSeconds = 8.75f;
constexpr float kRageStamina = 200.0f;
constexpr float kRagingPace = 1.15f;
constexpr float kCowedPace = 0.9f;
constexpr float kRagingAggression = 0.5f;
/// The background's first beat, and the seconds over which its rate doubles.
constexpr float kFirstBeat = 1.0f;
constexpr float kDoublingSeconds = 5.1f;

}  // namespace

RC_COMPONENT(RandomRage) {
    RC_FIELDS(bout, Interval, RandomRangePercentage, AIBool, TutorialBool, RageImgPlayer, RageBGImage, RageSound,
              RageBool);
    RC_OPERATIONS(Reset, StartAgain);
}

void RandomRage::OnFrame() {
    if (!RageBoolOnce) Roll();
    if (!RageBool) return;
    RageTimer += Time().Delta();
    // This is the integral of a beat rate of 1 + t / 5.1, so the phase stays continuous while the
    // pulse quickens. At 5.1 seconds the rate is 2 and 7.65 beats have passed.
    const float beats = RageTimer * (1.0f + RageTimer / (2 * kDoublingSeconds)) / kFirstBeat;
    // The fraction of the beat fades alpha from 1 towards 0.5, then it jumps back: at 7.65 beats
    // it is 0.675.
    RageBGImage->Get<Group>()->alpha = 1.0f - (beats - std::floor(beats)) / 2;
    if (RageTimer > kRageSeconds) Reset();
}

void RandomRage::Roll() {
    RandomTimer += Time().Delta();
    if (RandomTimer <= Interval) return;
    RandomTimer = 0;
    // The comparison is strict and the draw starts at 1, so a chance of 0 never wins.
    if (static_cast<float>(Rng().Int(1000, 100000)) / 1000.0f < RandomRangePercentage) MoreDamage();
}

void RandomRage::MoreDamage() {
    RageBool = RageBoolOnce = true;
    HealthScript& raging = (AIBool ? bout->Computer() : bout->Human()).health;
    raging.GetEnergy(kRageStamina);
    // The raging fighter is told apart by address, so both get their pace in one pass.
    for (Boxer& boxer : bout->Both()) boxer.health.ragePace = &boxer.health == &raging ? kRagingPace : kCowedPace;
    RageImgPlayer->Show();
    if (AIBool) {
        bout->AI_CombatScript->MoreAgressivF = kRagingAggression;
        return;
    }
    RageBGImage->Show();
    RageSound->Play();
    bout->CamScript->CamRotatePlayer1 = true;
}

void RandomRage::ReduceDamage() {
    // This drops any slow motion in force, whoever asked for it.
    Time().SetScale(1.0f);
    for (Boxer& boxer : bout->Both()) boxer.health.ragePace = 1.0f;
    RageImgPlayer->Hide();
    if (AIBool) {
        bout->AI_CombatScript->MoreAgressivF = 0;
        return;
    }
    RageBGImage->Hide();
    bout->CamScript->CamRotatePlayer1 = false;
    if (TutorialBool) bout->totorialS->Reset_Rage_Event();
}

void RandomRage::Reset() {
    StartAgain();
    ReduceDamage();
}

void RandomRage::StartAgain() {
    RageBool = false;
    RageTimer = 0;
    RandomTimer = 0;
}

}  // namespace game
