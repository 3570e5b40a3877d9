/*
 * Turns the human's commands into attacks, guards, dodges, clinches and takedowns, and works out
 * each frame which buttons may be pressed. An attack goes into the fighter's attack value and is
 * also remembered in wantedAttack, until the animator reports it through OnAttackStarted, its time
 * runs out, or another action cancels it. Guard and dodge are timed windows that the frame update
 * drains, with each change announced as a notice. Starting a punch closes both windows, and
 * starting either window drops a waiting attack.
 */
#include "game/combat/controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/post_effects.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/combat_records.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/touch_script.h"
#include "game/fight/mid_position.h"

namespace game {
namespace {

/// Bars that a block or dodge window loses each second.
constexpr float kWindowDrain = 0.5f;
// At half a bar a second this lasts 12 seconds, against 2 for an ordinary guard without perks.
constexpr float kTutorialBlockBars = 6.0f;
// Seconds counted from the start of a dodge, not from its end.
constexpr float kDodgeCooldown = 1.5f;
// While a dodge is held, the weave is triggered again each time this much idle time has added up.
constexpr float kWeaveSeconds = 0.35f;
constexpr int kHintedPunches = 5;
constexpr float kClinchButtonRange = 1.2f;
/// How long a command that came during another attack is kept for its turn: long enough for the rest of a punch,
/// short enough that one given early in a combination does not come long after it.
constexpr float kCommandMemory = 0.4f;

}  // namespace

RC_COMPONENT(Controller) {
    RC_FIELDS(bout, TutorialBool, blockInput, BlockingUp, DodgeBool, TakeDownList, screenEffects, regularFX, slowMoFX);
    RC_FIELDS(noStaminaBars);
    RC_FIELDS(NoPunchesKnockedOn, YouCanBlockAgain, YouCanDodgeAgain, ExtraBlockTime, ExtraTimeDodgeF);
    RC_FIELDS(ExtraBlockCounter);
    RC_OPTIONAL(gloveSound);
    RC_OPERATIONS(TapJabHead, TapJabBody, SwipeR, SwipeRLow, SwipeDown, SwipeUP, BlockUP, ResetBlock, DodgeUP,
                  ResetDodge);
    RC_OPERATIONS(SendInput2, SendInput, DefensiveMove, ClinchFunction, DefensiveClinchFunction, Clinch_Knee_Kick);
    RC_OPERATIONS(Clinch_PushOff, GroundTakeDowns, GroundFunction, GroundFunction_ThrowDown,
                  GroundFunction_TripTakedown);
    RC_OPERATIONS(ContinueTime);
    RC_OPERATIONS(ColliderOff, ColliderON);
}

void Controller::OnFrame() {
    RunBlock();
    RunDodge();
    RepeatLostAttack();
    GateButtons();
}

// A command still waiting now must not be carried out when the human gets control back.
void Controller::OnDisable() {
    wantedAttack = kNoAttack;
}

void Controller::RequestPunch(const Punch& punch) {
    Boxer& human = bout->Human();
    // The guard and the dodge are dropped even if the punch is then refused because the human is
    // too hurt.
    ResetBlock();
    ResetDodge();
    if (NoPunchesKnockedOn) return;
    // The left counts as out while it plays and also while it is only requested. Of two quick
    // taps, the first asks for punch.left; the second finds that id still in the attack value and
    // asks for punch.right.
    const bool leftIsOut = human.anim.IsInState(rig::kBase.index, punch.leftState) || human.Attack() == punch.left;
    Want(leftIsOut ? punch.right : punch.left);
}

void Controller::RequestMove(int attack) {
    ResetBlock();
    Want(attack);
}

// Keeps what the attack value held before the first waiting command, so that a command that times
// out can give it back. A replacement restarts the clock but keeps that older value, not the
// command it replaced.
void Controller::Want(int attack) {
    Boxer& human = bout->Human();
    // A second command replaces the first: only one ever waits.
    if (wantedAttack == kNoAttack) interrupted = human.Attack();
    human.SetAttack(attack);
    wantedAttack = attack;
    wantedFor = 0;
}

void Controller::OnAttackStarted(int attack) {
    // A combination announces itself by its first blow, which has an id of its own. The later blows of one that was
    // already under way do not start what waits behind it.
    const bool comboStarted = IsHardBlow(wantedAttack) && !bout->Human().IsIdle(rig::kSpecials);
    // A start that matches neither case leaves the command waiting. With a jab wanted, for
    // example, the start of a hook changes nothing here.
    if (attack == wantedAttack || comboStarted) wantedAttack = kNoAttack;
}

void Controller::RepeatLostAttack() {
    Boxer& human = bout->Human();
    if (wantedAttack == kNoAttack) return;
    wantedFor += Time().Delta();
    // The attack that it would have followed has ended; there is nothing to go back to.
    if (human.Attack() == kNoAttack) interrupted = kNoAttack;
    if (wantedFor > kCommandMemory) {
        // Left waiting behind a long combination, it would come as a surprise once that ends.
        if (human.Attack() == wantedAttack) human.SetAttack(interrupted);
        // The old value is given back only if the command is still in place; a value that
        // something else has written since is left alone.
        wantedAttack = kNoAttack;
    } else if (NoPunchesKnockedOn || human.attacks.NoEventBool) {
        // The request is forgotten, but the attack value stays as it is.
        wantedAttack = kNoAttack;
    } else if (human.Attack() == kNoAttack) {
        // The value was cleared before the animator took the command, so it is written again. The
        // clock keeps running, which limits the repeats to kCommandMemory.
        human.SetAttack(wantedAttack);
    }
}

void Controller::BlockUP() {
    Boxer& human = bout->Human();
    if (!YouCanBlockAgain || human.attacks.blockBool) return;
    // This must come before SetBlocking(true), because it lowers the guard and also clears the
    // count of blows taken on the previous one.
    ResetBlock();
    if (DodgeBool) ResetDodge();
    wantedAttack = kNoAttack;
    human.SetBlocking(true);
    BlockingUp = true;
    // The time is held in bars: with ExtraBlockTime at 0.5 the guard has 1.5 bars, which last 3
    // seconds.
    BlockTimer = TutorialBool ? kTutorialBlockBars : ExtraBlockTime + 1;
    Tell(DefenceWindowChanged{
        .window = DefenceWindow::Block, .change = DefenceWindowChanged::Change::Opened, .left = 1});
}

void Controller::ResetBlock() {
    Boxer& human = bout->Human();
    human.health.BlockCounter2 = 0;
    human.SetBlocking(false);
    human.anim.SetLayerWeight(rig::kGuard.index, 1.0f);
    BlockingUp = false;
    Tell(DefenceWindowChanged{.window = DefenceWindow::Block});
}

void Controller::RunBlock() {
    if (!BlockingUp) return;
    BlockTimer -= kWindowDrain * Time().Delta();
    // The ring shows at most one full bar. A guard with 1.5 bars therefore looks full for its
    // first second, and only then starts to run down.
    Tell(DefenceWindowChanged{
        .window = DefenceWindow::Block, .change = DefenceWindowChanged::Change::RanDown, .left = Clamp01(BlockTimer)});
    const HealthScript& health = bout->Human().health;
    // The guard falls when its time is up, when energy drops below zero, or when it has taken as
    // many blows as the limit allows.
    if (BlockTimer <= 0 || health.energy < 0 || health.BlockCounter2 >= GuardLimit(ExtraBlockCounter)) ResetBlock();
}

void Controller::DodgeUP() {
    if (!YouCanDodgeAgain) return;
    Animator& anim = bout->Human().anim;
    ResetBlock();
    // Told before the dodge starts, as the tutorial's dodging lesson ends on it.
    Tell(DefenceWindowChanged{
        .window = DefenceWindow::Dodge, .change = DefenceWindowChanged::Change::Opened, .left = 1});
    anim.SetLayerWeight(rig::kReactions.index, 1.0f);
    // A BreakDodge still pending from an earlier dodge could end this one as soon as it starts.
    anim.ResetTrigger("BreakDodge");
    anim.SetTrigger("DodgeStart");
    wantedAttack = kNoAttack;
    DodgeBool = true;
    DodgeTimer = ExtraTimeDodgeF + 1;
    waitABitDodgeF = 0;
    YouCanDodgeAgain = false;
    CD_Timer_Dodge = kDodgeCooldown;
}

void Controller::ResetDodge() {
    Tell(DefenceWindowChanged{.window = DefenceWindow::Dodge});
    bout->Computer().attacks.DummyDodgeActive = false;
    // Punches call this whether or not a dodge is on. The notice and the computer's flag are
    // harmless to repeat, but BreakDodge may be triggered only when there is a dodge to break.
    if (!std::exchange(DodgeBool, false)) return;
    bout->Human().anim.ResetTrigger("DodgeStart");
    bout->Human().anim.SetTrigger("BreakDodge");
}

void Controller::RunDodge() {
    const float seconds = Time().Delta();
    CD_Timer_Dodge -= seconds;
    // The cooldown is counted before the early return below, so it runs both during a dodge and
    // after it.
    if (CD_Timer_Dodge <= 0) YouCanDodgeAgain = true;
    bout->Computer().attacks.DummyDodgeActive = DodgeBool;
    if (!DodgeBool) return;

    Boxer& human = bout->Human();
    // Time spent in a paired animation does not count towards the next weave.
    if (human.IsIdle(rig::kPaired)) waitABitDodgeF += seconds;
    if (waitABitDodgeF > kWeaveSeconds) {
        waitABitDodgeF = 0;
        human.anim.SetTrigger("DodgeStart");
    }
    DodgeTimer -= kWindowDrain * seconds;
    Tell(DefenceWindowChanged{
        .window = DefenceWindow::Dodge, .change = DefenceWindowChanged::Change::RanDown, .left = Clamp01(DodgeTimer)});
    if (DodgeTimer <= 0) ResetDodge();
}

void Controller::GateButtons() {
    Boxer& human = bout->Human();
    const FightControls& controls = *bout->controls;
    const bool fresh = TutorialBool || human.health.HasStamina();
    const auto both = bout->Both();
    // The order of noStaminaBars must match Both(), the human first, and the list needs an entry
    // for each fighter.
    for (std::size_t side = 0; side < both.size(); ++side)
        noStaminaBars[side]->SetActive(!TutorialBool && !both[side].get().health.HasStamina());

    const bool gestures = bout->touchscript->touchEnabled;
    controls.gestureHint->SetActive(gestures && !TutorialBool && human.attacks.TotalPunchesStarted < kHintedPunches);
    controls.punchButton->Owner().SetActive(!gestures);
    controls.punchButton->interactable = fresh;
    controls.DodgeButton->interactable = fresh && !human.health.inCritical;
    controls.BlockButton->interactable = TutorialBool || (human.Attack() == kNoAttack && !human.attacks.blockBool);
    controls.clinchButton.button->interactable =
        TutorialBool || (human.facing.Distance < kClinchButtonRange && !human.attacks.NoEventBool);

    // Stamina, idle special and guard layers, a lowered guard and no NoEventBool are all needed
    // for an ordinary special.
    const bool freeToStrike = fresh && human.IsIdle(rig::kSpecials) && human.IsIdle(rig::kGuard) && !human.Blocking() &&
                              !human.attacks.NoEventBool;
    controls.SuperPunchBtn1.button->interactable = CanPress(human.attacks.SuperBtn1Int, freeToStrike);
    controls.SuperPunchBtn2.button->interactable = CanPress(human.attacks.SuperBtn2Int, freeToStrike);
}

bool Controller::CanPress(SuperRole role, bool freeToStrike) const {
    // The three grappling roles ignore freeToStrike, and with it the human's stamina. What counts
    // for them is the distance and whether the computer is already in a paired animation; a
    // takedown also needs both fighters in the ring.
    if (role != SuperRole::Takedown && role != SuperRole::Clinch && role != SuperRole::Knee) return freeToStrike;
    return InHoldRange(bout->Human().facing.Distance) && bout->Computer().IsIdle(rig::kPaired) &&
           (role != SuperRole::Takedown || bout->MidPositionScript->PlayersInTheRing == 2);
}

void Controller::SendInput2(int InputInt) {
    SetDirection(InputInt, true);
}

void Controller::SendInput(int InputInt) {
    SetDirection(InputInt, false);
}

void Controller::SetDirection(int direction, bool on) {
    constexpr std::array kFlags{"ForwardBool", "BackwardBool", "LeftBool", "RightBool"};
    // An index outside the table is ignored. Index 2, up, drives LeftBool, and index 3, down,
    // drives RightBool.
    if (direction >= 0 && direction < std::ssize(kFlags)) bout->Human().anim.SetBool(kFlags[direction], on);
}

void Controller::DefensiveMove() {
    constexpr std::array kMoves{&Controller::ClinchFunction, &Controller::DefensiveClinchFunction,
                                &Controller::Clinch_PushOff};
    InputScript& attacks = bout->Human().attacks;
    const int move = attacks.clinchID;
    // The place advances before the move runs, and wraps at the fighter's own number of moves.
    // With two moves the calls go clinch, defensive clinch, clinch.
    attacks.clinchID = move + 1 < attacks.clinchMoves.Count() ? move + 1 : 0;
    if (move < std::ssize(kMoves)) (this->*kMoves[move])();
}

void Controller::StartClinch(Clinch clinch) {
    // The qualifier is needed: the member of the same name hides the free function.
    game::StartClinch(*bout, bout->Human(), clinch);
}

void Controller::Clinch_PushOff() {
    RequestMove(kPushOff);
}

void Controller::GroundTakeDowns() {
    if (TakeDownList.empty()) return;
    // The index is checked on use, not after the increment, so the list may change between calls.
    // With entries 1 and 3 the calls give slam, trip, then slam again.
    if (!TakeDownList.HasIndex(GroundTakeDown_Counter)) GroundTakeDown_Counter = 0;
    StartTakedown(*bout, static_cast<Takedown>(TakeDownList[GroundTakeDown_Counter++]));
}

void Controller::ColliderOff() {
    // Without this, RepeatLostAttack would ask again for the attack that is being cancelled.
    wantedAttack = kNoAttack;
    bout->CancelAttacks();
}

void Controller::ColliderON() {
    bout->Ai_Movment_Script->SetEnabled(true);
    // The flag is cleared only for a computer that is not in its critical state.
    bout->AI_CombatScript->NoAttacksAIBool2 = bout->Computer().health.inCritical;
}

void Controller::ContinueTime() {
    Time().SetScale(1.0f);
}

}  // namespace game
