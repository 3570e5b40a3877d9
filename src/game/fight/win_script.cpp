/*
 * Stops the bout after a knock-out and runs the camera sequence that follows it. Win shuts the
 * fight down through StartScript, hides the HUD and starts the first replay camera; the later
 * steps are operations started one by one. FirsCamStart has to come first, because it stores who
 * lost and StartCelebration reads that later. StartNextFight is the way back and uses WinScript
 * again to restore what Win hid.
 */
#include "game/fight/win_script.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/combat/health_script.h"
#include "game/fight/start_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

constexpr float kReplayEnergy = 100.0f;
constexpr float kReplayTail = 3.0f;
constexpr float kLogoSeconds = 0.5f;
constexpr float kCelebrationSeconds = 3.0f;
constexpr float kFirstWinCameraSeconds = 5.0f;
constexpr float kRiseSeconds = 0.15f;

}  // namespace

RC_COMPONENT(WinScript) {
    RC_FIELDS(bout, replay, fightHud);
    RC_OPERATIONS(Win);
}

void WinScript::Win(bool Player1KO) {
    StartScript& driver = *bout->StartScriptS;
    driver.SetControlsLive(false);
    driver.DisableInputScript();
    driver.SetEnabled(false);
    for (const Handle<Object>& part : fightHud) part->Hide();
    replay->FirsCamStart(Player1KO);
}

// Undoes only the end of Win: the driver runs and the HUD shows, but the controls, touch and
// attacks that Win switched off stay off.
void WinScript::ActivaceWinAgain() {
    bout->StartScriptS->SetEnabled(true);
    for (const Handle<Object>& part : fightHud) part->Show();
}

RC_COMPONENT(ReplayScript) {
    RC_FIELDS(bout, replayCams, CelebrationCamPlayerWin, CelebrationCamPlayer1Loose, WinCamera1, WinCamera2,
              ParticlePapersGO);
    RC_OPERATIONS(SecondCam, ThirdCam, StartCelebration, LastCam, StartNextFight);
}

void ReplayScript::FirsCamStart(bool player1Lost) {
    Playerbool = player1Lost;
    bout->StartScriptS->DisableAnimations();
    for (Boxer& boxer : bout->Both()) boxer.health.GetEnergy(kReplayEnergy);
    CutTo(*replayCams[0]);
}

void ReplayScript::SecondCam() {
    CutTo(*replayCams[1]);
}

void ReplayScript::ThirdCam() {
    CutTo(*replayCams[2]);
}

Routine ReplayScript::StartCelebration() {
    co_await Seconds(kReplayTail);
    // The exchange returns the old value and leaves true behind, so the first call goes on and
    // later ones stop here. It is tested after the wait, so of two overlapping calls the first to
    // wake celebrates. ReplayScript never clears the flag.
    if (std::exchange(CelebrateOnce, true)) co_return;
    bout->StartScriptS->DisableAnimations();
    ParticlePapersGO->Show();
    PlayLogo();
    co_await Seconds(kLogoSeconds);

    bout->StartScriptS->sounds->WinSoundFunc();
    // Playerbool is true when the human lost: the human then plays the defeat, the computer the
    // jump, and the camera is the one for a lost bout.
    bout->Human().anim.Play(Playerbool ? rig::kDefeatCelebration : rig::kVictoryJump);
    bout->Computer().anim.Play(Playerbool ? rig::kVictoryJump : rig::kDefeatCelebration);
    CutTo(Playerbool ? *CelebrationCamPlayer1Loose : *CelebrationCamPlayerWin);
    co_await Seconds(kCelebrationSeconds);
    // Counted from the start, LastCam begins after 3 + 0.5 + 3 = 6.5 seconds and cuts to the
    // second win camera at 11.5.
    co_await LastCam();
}

Routine ReplayScript::LastCam() {
    CutTo(*WinCamera1);
    co_await Seconds(kFirstWinCameraSeconds);
    CutTo(*WinCamera2);
}

Routine ReplayScript::StartNextFight() {
    bout->StartScriptS->SetControlsLive(false);
    co_await Seconds(kReplayTail);
    CutTo(*bout->StartScriptS->MainCamera);
    // Needs a WinScript on the same object as this component.
    Owner().Get<WinScript>()->ActivaceWinAgain();
    // Held for 0.15 seconds so that the animator gets time to see it; set and cleared in one step,
    // it could go unnoticed.
    bout->Computer().anim.SetBool("StayUpKO", true);
    co_await Seconds(kRiseSeconds);
    bout->Computer().anim.SetBool("StayUpKO", false);
    PlayLogo();
}

void ReplayScript::CutTo(Object& camera) const {
    bout->StartScriptS->director->CutTo(camera);
}

void ReplayScript::PlayLogo() const {
    bout->StartScriptS->sounds->BoxLogoSoundPlay();
    bout->StartScriptS->logoWipe->Play();
}

}  // namespace game
