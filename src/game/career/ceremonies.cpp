/*
 * Runs two ceremony cutscenes whose steps are partly timed by coroutines and partly called from
 * outside. In the Hall of Fame, HOFEvents holds almost no logic and passes most calls on to
 * HOFCrowdSystem, which swaps staged pairs of figures and sends waves of applause through the
 * crowd. The grand final drives itself: OnStart shows the first shot, and NextCamera reruns itself
 * until the last one, with ShotActions starting whatever belongs to a shot. Its delayed steps run
 * side by side and don't wait for each other, so their order rests on the delays alone.
 */
#include "game/career/ceremonies.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "game/fighter/menu_fighters.h"

namespace game {
namespace {

/// The detailed crowd wears its texture on the shirt, the simple one on its only material.
constexpr int kDetailedSlot = 2;
constexpr int kSimpleSlot = 0;

// The values are indices into the two lists of staged copies, so handshake is entry 0, trophy 1
// and speech 2. Reordering the names means reordering both lists.
enum Stage { kHandshake, kTrophy, kSpeech };

// A stage without an entry, or with an empty one, gives a null animator, which Trigger then
// ignores. A ceremony can so lack a figure's animation without special handling by the callers.
Handle<Animator> AnimatorOf(const List<Handle<Object>>& copies, int stage) {
    if (!copies.HasIndex(stage) || !copies[stage]) return nullptr;
    return copies[stage]->GetInChildren<Animator>();
}

void Trigger(const Handle<Animator>& animator, std::string_view parameter) {
    if (animator) animator->SetTrigger(parameter);
}

void SetAll(const List<Handle<Object>>& objects, bool on) {
    for (const Handle<Object>& object : objects) object->SetActive(on);
}

}  // namespace

RC_COMPONENT(HOFCrowdSystem) {
    RC_FIELDS(playerStaff, BSC, hadleyAnimator, hadley, HQcrowdTextures, LQcrowdTextures, LQcrowdMeshes, HQcrowdMeshes,
              LQcrowdAnimators, HQcrowdAnimators, sittingAnimators, flares, lasers, playerSuitGO, vantrySuitGO,
              crowdCheer2, crowdCheer, boxerSpeech, musicSound);
    RC_OPERATIONS(VictoryMusic, HadleyStopTalking, CheerAudio, BeginBoxerSpeech, HandShakeSequence, TrophySequence,
                  VantryApplause, SpeechSequence, StopSpeechSequence, DisableFX, EnableFX, ApplauseTrigger,
                  ApplauseFINALTrigger);
}

void HOFCrowdSystem::OnStart() {
    // Each member draws independently from the pool, so neighbours may wear the same texture. The
    // slot tells which of the member's materials takes it.
    const auto dress = [this](const List<Handle<MeshRenderer>>& members, const List<Asset<Texture>>& pool, int slot) {
        for (const Handle<MeshRenderer>& member : members) member->OwnMaterial(slot).albedo = Rng().Pick(pool);
    };
    dress(HQcrowdMeshes, HQcrowdTextures, kDetailedSlot);
    dress(LQcrowdMeshes, LQcrowdTextures, kSimpleSlot);
    for (const auto* crowd : {&HQcrowdAnimators, &LQcrowdAnimators})
        for (const Handle<Animator>& member : *crowd) member->SetController(Rng().Pick(sittingAnimators));
    for (const Handle<Animator>& laser : lasers) laser->SetBool("MegaArena", true);
    // Both routines start now and count their own waits: the applause begins after 2 s and the
    // lights come on after 3 s, while the wave may still be running.
    Run(Applause(kStandingWave));
    Run(LasersAndFlares(kLightsWait));
}

// The wave is taken by value because the coroutine reads it again after its waits, when an
// argument passed by reference might be gone.
Routine HOFCrowdSystem::Applause(ApplauseWave wave) {
    if (wave.wait > 0.0f) co_await Seconds(wave.wait);
    // Detailed members start one after another, with a pause after the last one too. With 10
    // members and pauses of 0.1 to 0.15 s, the simple crowd joins in 1 to 1.5 s after the first
    // clap.
    for (int i = 0; i < HQcrowdAnimators.Count(); ++i) {
        HQcrowdAnimators[i]->SetTrigger("Applause");
        co_await Seconds(Rng().Real(wave.least, wave.most));
    }
    for (const Handle<Animator>& member : LQcrowdAnimators) member->SetTrigger("Applause");
    // The time to sit counts from the end of the wave, not from its start, so a larger detailed
    // crowd stands longer. The final wave leaves this empty and schedules no sitting down.
    if (wave.sitAfter) Run(SitDown(*wave.sitAfter));
}

Routine HOFCrowdSystem::SitDown(float wait) {
    co_await Seconds(wait);
    for (const auto* crowd : {&HQcrowdAnimators, &LQcrowdAnimators})
        for (const Handle<Animator>& member : *crowd) member->SetTrigger("Sit");
}

Routine HOFCrowdSystem::LasersAndFlares(float wait) {
    if (wait > 0.0f) co_await Seconds(wait);
    SetAll(flares, true);
    // OnStart raised this flag on every laser, and it stays up through the opening wait unless
    // EnableFX or DisableFX comes first.
    for (const Handle<Animator>& laser : lasers) {
        laser->SetBool("MegaArena", false);
        laser->SetTrigger("TurnOnLights");
    }
}

void HOFCrowdSystem::VictoryMusic() {
    musicSound->Play();
}

void HOFCrowdSystem::HadleyStopTalking() {
    hadleyAnimator->SetTrigger("StopTalk");
    hadleyAnimator->SetBool("StopTalking", true);
    hadley->SetTrigger("StopTalk");
}

void HOFCrowdSystem::CheerAudio() {
    crowdCheer->Play();
    crowdCheer2->Play();
}

void HOFCrowdSystem::BeginBoxerSpeech() {
    boxerSpeech->Play();
}

Handle<Animator> HOFCrowdSystem::PlayerCopy(int stage) const {
    return AnimatorOf(BSC->PlayersGOList, stage);
}

Handle<Animator> HOFCrowdSystem::GiverCopy(int stage) const {
    return AnimatorOf(BSC->trophyGiverGOList, stage);
}

// Unlike PlayerCopy and GiverCopy, this indexes without a check, so both lists need a filled entry
// for every stage that is passed in.
void HOFCrowdSystem::MoveToStage(std::optional<int> from, int to) {
    for (const List<Handle<Object>>* copies : {&BSC->PlayersGOList, &BSC->trophyGiverGOList}) {
        if (from) (*copies)[*from]->Hide();
        (*copies)[to]->Show();
    }
}

void HOFCrowdSystem::HandShakeSequence() {
    playerSuitGO->Hide();
    vantrySuitGO->Hide();
    // The first stage has no copies to hide; the two figures in suits, hidden above, are what it
    // replaces.
    MoveToStage(std::nullopt, kHandshake);
    Trigger(PlayerCopy(kHandshake), "Handshake");
    Trigger(GiverCopy(kHandshake), "Handshake");
}

// The stage to hide is fixed as the handshake, not looked up. Called out of turn, it would leave
// the copies of another stage on show beside the new ones.
void HOFCrowdSystem::TrophySequence() {
    MoveToStage(kHandshake, kTrophy);
}

// Addresses the giver of the speech stage, whose copy is brought on by SpeechSequence, so it
// belongs after that call.
void HOFCrowdSystem::VantryApplause() {
    Trigger(GiverCopy(kSpeech), "Applause");
    for (const Handle<Animator>& member : playerStaff) member->SetTrigger("Applause");
}

void HOFCrowdSystem::SpeechSequence() {
    MoveToStage(kTrophy, kSpeech);
    Trigger(PlayerCopy(kSpeech), "Talk");
}

void HOFCrowdSystem::StopSpeechSequence() {
    Trigger(PlayerCopy(kSpeech), "Stop");
}

void HOFCrowdSystem::DisableFX() {
    SetAll(flares, false);
    for (const Handle<Animator>& laser : lasers) {
        laser->SetBool("MegaArena", false);
        laser->SetTrigger("TurnOnLights");
    }
}

void HOFCrowdSystem::EnableFX() {
    Run(LasersAndFlares(0.0f));
}

// The wave has no opening wait, so the first clap and the cheering start together.
void HOFCrowdSystem::ApplauseTrigger() {
    Run(Applause(kApplauseWave));
    CheerAudio();
}

void HOFCrowdSystem::ApplauseFINALTrigger() {
    Run(Applause(kFinalWave));
    CheerAudio();
}

RC_COMPONENT(HOFEvents) {
    RC_FIELDS(HadleySpeech, playerAnimator, trophyGiverAnimator, HCS, originalTrophy, originalStand, speechTrophy,
              mainCanvas);
    RC_OPERATIONS(EnableCanvas, EnableSpeechTrophy, DisableOriginalTrophy, DisableOriginalStand, VictorySound,
                  StopSpeechSEQ, SpeechSEQ, HadleyStopTalk, BoxerSpeechTrigger, DisableEffectTrigger);
    RC_OPERATIONS(EnableEffectTrigger, CrowdSound, ApplauseFINALSEQ, ApplauseSEQ, AwardSEQ, HandshakeSEQ, BeginSpeech,
                  PlayerBackToIdle, PlayerTurnLeft, GiverBackToIdle, GiverTurnLeft, GiverTurnRight);
}

void HOFEvents::EnableCanvas() {
    mainCanvas->Show();
}

void HOFEvents::EnableSpeechTrophy() {
    speechTrophy->Show();
}

void HOFEvents::DisableOriginalTrophy() {
    originalTrophy->Hide();
}

void HOFEvents::DisableOriginalStand() {
    originalStand->Hide();
}

// The champion's victory pose also goes to the speech copy, so this too belongs after SpeechSEQ.
void HOFEvents::VictorySound() {
    HCS->VictoryMusic();
    HCS->VantryApplause();
    Trigger(HCS->PlayerCopy(kSpeech), "Victory");
}

void HOFEvents::StopSpeechSEQ() {
    HCS->StopSpeechSequence();
}

void HOFEvents::SpeechSEQ() {
    HCS->SpeechSequence();
}

void HOFEvents::HadleyStopTalk() {
    HCS->HadleyStopTalking();
}

void HOFEvents::BoxerSpeechTrigger() {
    HCS->BeginBoxerSpeech();
}

void HOFEvents::DisableEffectTrigger() {
    HCS->DisableFX();
}

void HOFEvents::EnableEffectTrigger() {
    HCS->EnableFX();
}

void HOFEvents::CrowdSound() {
    HCS->CheerAudio();
}

void HOFEvents::ApplauseFINALSEQ() {
    HCS->ApplauseFINALTrigger();
}

void HOFEvents::ApplauseSEQ() {
    HCS->ApplauseTrigger();
}

void HOFEvents::AwardSEQ() {
    HCS->TrophySequence();
}

void HOFEvents::HandshakeSEQ() {
    HCS->HandShakeSequence();
}

// Triggers the speaker's animator directly, since HOFCrowdSystem has a method for ending the talk
// but none for starting it.
void HOFEvents::BeginSpeech() {
    HadleySpeech->Play();
    HCS->hadley->SetTrigger("Talk");
}

// This and the turns below act on the animators set in this component's own fields, not on the
// staged copies that PlayerCopy and GiverCopy look up.
void HOFEvents::PlayerBackToIdle() {
    playerAnimator->SetTrigger("BackToIdle");
}

void HOFEvents::PlayerTurnLeft() {
    playerAnimator->SetTrigger("LookLeft");
}

void HOFEvents::GiverBackToIdle() {
    trophyGiverAnimator->SetTrigger("BackToIdle");
}

void HOFEvents::GiverTurnLeft() {
    trophyGiverAnimator->SetTrigger("LookLeft");
}

void HOFEvents::GiverTurnRight() {
    trophyGiverAnimator->SetTrigger("LookRight");
}

RC_COMPONENT(GrandFinalCelebrationScript) {
    RC_FIELDS(CB, cameras, elevator, elevatorGlass, fighter, speech, announcerSpeech, announcerCam, fighterCam,
              allEffects, allBigSounds, endingSounds, microphonePodium, elevatorRiseDelay, elevatorLowerDelay,
              glassOpenDelay, cameraSwitchDelays, currentCamID, canvas, crews, announcer);
    RC_OPERATIONS(FighterElevatorPositionFix, MoveFighterToPodium, TurnFX);
}

void GrandFinalCelebrationScript::OnStart() {
    After(kAnnouncerWait, [this] { announcerSpeech->Play(); });
    currentCamID = 0;
    // The effects are hidden only once the 3 s fade is over, so a shot that turns them on must
    // come later than that.
    TurnFX(false);
    for (const Handle<VirtualCamera>& shot : cameras) shot->Owner().Hide();
    // At least one camera is required. With exactly one, no switch is scheduled and the delay list
    // is never read.
    cameras[0]->Owner().Show();
    if (cameras.Count() > 1) Run(NextCamera(cameraSwitchDelays[0]));
}

Handle<Animator> GrandFinalCelebrationScript::FighterAnimator() const {
    return fighter->GetInChildren<Animator>();
}

// Parenting ties the fighter to the elevator's motion, and the zero local position puts him at its
// origin wherever it stands at that moment.
void GrandFinalCelebrationScript::FighterElevatorPositionFix() {
    fighter->SetParent(elevator->Owner());
    fighter->SetLocalPosition(Vec3(0.0f));
}

void GrandFinalCelebrationScript::MoveFighterToPodium() {
    fighter->SetParent(microphonePodium);
    fighter->SetLocalPosition(Vec3(0.0f));
}

void GrandFinalCelebrationScript::TurnFX(bool turnedOn) {
    if (turnedOn) return SetAll(allEffects, true);
    // Stopping the particles first lets those already in the air die out before the objects are
    // hidden. One particle system is stopped for each direct child of an effect.
    for (const Handle<Object>& effect : allEffects)
        for (Object* part : effect->Children())
            if (const Handle<ParticleSystem> particles = part->GetInChildren<ParticleSystem>()) particles->Stop();
    Run(EffectsOff(kEffectsFade));
}

Routine GrandFinalCelebrationScript::ElevatorRise(float wait) {
    co_await Seconds(wait);
    elevator->SetTrigger("Raise");
}

Routine GrandFinalCelebrationScript::ElevatorLower(float wait) {
    co_await Seconds(wait);
    elevator->SetTrigger("Lower");
}

Routine GrandFinalCelebrationScript::GlassOpen(float wait) {
    co_await Seconds(wait);
    elevatorGlass->SetTrigger("Open");
}

Routine GrandFinalCelebrationScript::EffectsOff(float wait) {
    co_await Seconds(wait);
    SetAll(allEffects, false);
}

Routine GrandFinalCelebrationScript::Celebrate(float wait) {
    co_await Seconds(wait);
    endingSounds->Show();
    for (const Handle<Animator>& crew : crews) crew->SetTrigger("Applause");
    announcer->SetTrigger("Applause");
    Trigger(FighterAnimator(), "Celebrate");
    TurnFX(true);
}

// Expects to be the only chain running, since currentCamID is shared. Delays add up: with 6 and 4
// as the first two, shot 1 starts at 6 s and shot 2 at 10 s.
Routine GrandFinalCelebrationScript::NextCamera(float wait) {
    co_await Seconds(wait);
    const int shot = currentCamID + 1;
    cameras[currentCamID]->Owner().Hide();
    cameras[shot]->Owner().Show();
    ShotActions(shot);
    currentCamID = shot;
    // The last shot has no successor and needs no delay: with 15 cameras, shot 14 ends the chain
    // and delays 0 to 13 are used.
    if (shot < cameras.Count() - 1) {
        Run(NextCamera(cameraSwitchDelays[shot]));
    } else {
        LogInfo("Done with Cinematic!");
    }
}

// The numbers are positions in the camera list, so inserting or removing a camera shifts every
// action after it. The closing canvas needs a shot 14, that is, at least 15 cameras.
void GrandFinalCelebrationScript::ShotActions(int shot) {
    switch (shot) {
        case 1: announcerCam->Hide(); break;
        case 4:
            allBigSounds->Show();
            fighter->Show();
            // Seats the fighter before the rise is started, so that he goes up with the elevator.
            // Both delays below count from the start of this shot.
            FighterElevatorPositionFix();
            Run(ElevatorRise(elevatorRiseDelay));
            Run(GlassOpen(glassOpenDelay));
            TurnFX(true);
            break;
        case 5:
            // Takes the fighter off the elevator first; still parented to it, he would go down
            // with it.
            MoveFighterToPodium();
            Run(ElevatorLower(elevatorLowerDelay));
            break;
        case 6: {
            TurnFX(false);
            for (const Handle<Animator>& crew : crews) crew->SetTrigger("Idle");
            announcer->SetTrigger("StopTalk");
            Trigger(FighterAnimator(), "StartTalk");
            After(kSpeechWait, [this] { speech->Play(); });
            // A 10 s clip plays from 0.2 to 10.2 s and the celebration starts at 10.3 s. Without a
            // clip the length is 0 and it starts after 0.3 s. The TurnFX(false) above hides the
            // effects at 3 s, so they stay on for the celebration only when the speech lasts
            // longer than 2.7 s.
            const float length = speech->clip ? speech->clip->Length() : 0.0f;
            Run(Celebrate(length + kAfterSpeech));
            break;
        }
        case 7: fighterCam->Show(); break;
        case 8: fighterCam->Hide(); break;
        case 13: CB->blendStyle = CameraBrain::Style::EaseInOut; break;
        case 14:
            fighterCam->Show();
            canvas->Show();
            break;
        default: break;
    }
}

RC_COMPONENT(PlayerElevatorPosFix) {
    RC_FIELDS(GFCS);
    RC_OPERATIONS(PlayerTransformPosFix);
}

void PlayerElevatorPosFix::PlayerTransformPosFix() {
    GFCS->FighterElevatorPositionFix();
}

}  // namespace game
