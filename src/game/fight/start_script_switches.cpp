// Switching the bout on at the bell and off at its end: controls, stick, attacks and the animators' fight layers.
// Each switch only turns things on or off: none of them changes the round timer's count or either fighter's life.

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/joy_stick_show.h"
#include "game/combat/tackle.h"
#include "game/combat/touch_script.h"
#include "game/fight/round_timer.h"
#include "game/fight/start_script.h"

namespace game {

// Cancels the pending bell along with the flags, so that a bell still waiting does not follow a
// fight that was called off. Controls and attacks are left alone; EndFight calls this first and
// then switches those off itself.
void StartScript::CallOffFight() {
    matchCam = false;
    blockRef = true;
    brawlingTimerStart = false;
    rampageMode->Hide();
    pendingBell.Cancel();
}

// Not the full inverse of DisableInputScript: the touch script, the round timer and the facing are
// not set here directly.
void StartScript::EnableALL() {
    BetweenTheRoundBool = false;
    bout->AI_CombatScript->NoEventBool = false;
    for (Boxer& boxer : bout->Both()) {
        boxer.attacks.NoEventBool = false;
        boxer.attacks.NotBetweenTheRounds = false;
        boxer.attacks.SetEnabled(true);
        boxer.health.SetEnabled(true);
        boxer.ground.SetEnabled(true);
        boxer.anim.SetLayerWeight(rig::kSpecials.index, 1.0f);
        boxer.anim.SetBool(rig::kWalkingIn, false);
    }
    for (const Handle<Object>& buttons : groundButtons) buttons->Hide();
    SetControlsLive(true);
    AttackBtns->Show();
    BigPlayerBorderGO->Show();
    ScoreGO->Hide();
}

void StartScript::SetControlsLive(bool live) {
    bout->SetHumanInControl(live);
    bout->SetComputerInControl(live);
    SetStickLive(live);
}

// The stick's object and the flag on the scene's overlays change together here; toggling one of
// them elsewhere would let the two disagree.
void StartScript::SetStickLive(bool live) {
    bout->JoyStickGO->SetActive(live);
    for (const Handle<JoyStickShow>& overlay : GetWorld().Scene().GetAllInChildren<JoyStickShow>())
        overlay->Playing_Bool = live;
}

// In the tutorial this returns at once, so touch, timer, facing and attacks stay as they are.
// EndFight and WinScript::Win also call SetControlsLive(false), and in the tutorial that call
// alone turns the stick off.
void StartScript::DisableInputScript() {
    if (TutorialBool) return;
    bout->touchscript->SetEnabled(false);
    SetStickLive(false);
    bout->roundTimerScript->SetEnabled(false);
    bout->SetFacing(false);
    for (Boxer& boxer : bout->Both()) boxer.attacks.SetEnabled(false);
}

void StartScript::DisableAnimations() {
    const auto reset = [](Animator& anim, float stance, float speed) {
        // The parameters are written after Rebind, so that all four hold the given values whatever
        // the rebind did to them.
        anim.Rebind();
        for (const char* parameter : {rig::kStance, "IdleFloat2"}) anim.SetFloat(parameter, stance);
        for (const char* parameter : {rig::kSpeed, rig::kStepSpeed}) anim.SetFloat(parameter, speed);
    };
    reset(bout->Human().anim, Player1_IdleFloat, Player1SpeedF);
    reset(bout->Computer().anim, Player2_IdleFloat, Player2SpeedF);
    ReturnTime();
}

void StartScript::ReturnTime() {
    Time().SetScale(1.0f);
}

void StartScript::EndFight() {
    CallOffFight();
    SetControlsLive(false);
    DisableInputScript();
    // Only a strictly higher life makes the human the winner: 40 against 30 does, while 30 against
    // 30 goes to the computer.
    Boxer& winner = bout->Human().health.life > bout->Computer().health.life ? bout->Human() : bout->Computer();
    winner.anim.SetBool(rig::kStopFight, true);
    winner.anim.Play(rig::kVictoryJump);
    for (Boxer& boxer : bout->Both()) boxer.anim.SetLayerWeight(rig::kSpecials.index, 1.0f);
}

}  // namespace game
