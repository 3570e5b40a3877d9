/*
 * Gives the combat components one shared view of the bout: a boxer wrapper for each fighter,
 * switches that give or take either side's control, and small operations that act on both
 * fighters. The wrappers are built on first use and then kept, so code in the scene and in the
 * components works on the same two objects. A component on a fighter finds its own boxer, its
 * opponent and its side by comparing its owner with Player1.
 */
#include "game/combat/combat_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/count_down.h"
#include "game/combat/fight_controls.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/touch_script.h"
#include "game/combat/tutorial_listener.h"
#include "game/core/mode_table.h"
#include "game/fight/mid_position.h"
#include "game/fight/round_points.h"
#include "game/fight/round_timer.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/moves/load_moves.h"
#include "game/presentation/camera_script.h"
#include "game/results/ending.h"
#include "game/shell/debug_switch.h"
#include "game/sound/sounds.h"

namespace game {

RC_COMPONENT(CombatScene) {
    RC_FIELDS(Player1, Player2, AI_CombatScript, Ai_Movment_Script);
    RC_FIELDS(ControllerScript, touchscript, cornerMinigameS, countDownS, controls, JoyStickGO, AllButtonsGO);
    RC_FIELDS(StartScriptS, spawnScript, loadMoves, EndingS, roundTimerScript, roundpointScript, MidPositionScript);
    RC_FIELDS(CamScript, sounds);
    RC_OPTIONAL(totorialS);
}

Boxer& CombatScene::Human() {
    // Player1 must be wired before the first call. Pointing it at another object later does not
    // rebuild the boxer.
    return human ? *human : human.emplace(*Player1);
}

Boxer& CombatScene::Computer() {
    return computer ? *computer : computer.emplace(*Player2);
}

void CombatScene::SetHumanInControl(bool on) {
    ControllerScript->SetEnabled(on);
    touchscript->SetEnabled(on);
}

// The movement is reset in both directions, before the switch, so footwork from before does not
// carry over when control changes hands.
void CombatScene::SetComputerInControl(bool on) {
    Ai_Movment_Script->ResetMovement();
    Ai_Movment_Script->SetEnabled(on);
    AI_CombatScript->SetEnabled(on);
}

void CombatScene::SetFacing(bool on) {
    for (Boxer& boxer : Both()) boxer.facing.SetEnabled(on);
}

void CombatScene::SetPose(int pose) {
    for (Boxer& boxer : Both()) boxer.anim.SetInteger(rig::kPose, pose);
}

void CombatScene::RestoreStances() {
    Human().anim.SetFloat(rig::kStance, StartScriptS->Player1_IdleFloat);
    Computer().anim.SetFloat(rig::kStance, StartScriptS->Player2_IdleFloat);
}

void CombatScene::CancelAttacks() {
    for (Boxer& boxer : Both()) {
        boxer.attacks.EndOfAttack();
        boxer.attacks.SwitchOffLimbs();
        boxer.attacks.SlowMotionEnd(0);
    }
}

bool CombatScene::CheatPressed(Key key) const {
    return Service<DebugSwitch>().on && Service<Input>().WasPressed(key);
}

bool CombatScene::ShowsEmotion() const {
    return TraitsOf(StartScriptS->gameMode).emotions;
}

// An owner other than Player1 is taken for player 2 without a further test, here and in the two
// methods below, so they give a meaningful answer only on a fighter's own object.
Boxer& CombatComponent::Self() const {
    return &Owner() == bout->Player1.Get() ? bout->Human() : bout->Computer();
}

Boxer& CombatComponent::Opponent() const {
    return &Owner() == bout->Player1.Get() ? bout->Computer() : bout->Human();
}

int CombatComponent::Side() const {
    return &Owner() == bout->Player1.Get() ? 1 : 2;
}

void CombatComponent::Start(Routine routine) {
    Run(std::move(routine), EndsWhen::Destroyed);
}

void CombatComponent::Later(float seconds, std::function<void()> call) {
    After(seconds, std::move(call), EndsWhen::Destroyed);
}

}  // namespace game
