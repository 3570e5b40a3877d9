// The driver's break between rounds.

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_controller.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/fight/round_points.h"
#include "game/fight/round_rules.h"
#include "game/fight/round_timer.h"
#include "game/fight/start_script.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"
#include "game/results/ending_rules.h"
#include "game/shell/loading_screen.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

constexpr float kSecondsToTheCorners = 3.0f;
// The three views add up to 6 + 8 + 6 = 20 seconds, the length of a break that nobody cuts short.
constexpr float kOpeningViewSeconds = 6.0f;
constexpr float kBlueCornerSeconds = 8.0f;
constexpr float kRedCornerSeconds = 6.0f;
constexpr float kBreakEnergy = 250.0f;

}  // namespace

// Works in two steps: the fighters, their controls and the clock are stopped at once, and
// NextRound1 starts the break 3 seconds later.
void StartScript::NextRound() {
    Boxer& human = bout->Human();
    Boxer& computer = bout->Computer();
    BetweenTheRoundBool = true;
    ReadyGuard();
    Ref_AI->Get<AIController>()->SetEnabled(false);
    bout->ControllerScript->ColliderOff();
    if (bout->AI_CombatScript->GroundBool2) human.ground.DeactivateGround();
    bout->AI_CombatScript->NoTMoreThenOneClinchEvent2 = 0;
    SetControlsLive(false);
    DisableInputScript();
    AttackBtnsGO->Hide();

    // Has to come before the loop that clears RoundHits. A tie counts for the human: 12 hits
    // against 12 passes true.
    bout->roundpointScript->CalcRoundText3(human.attacks.RoundHits >= computer.attacks.RoundHits);
    for (Boxer& boxer : bout->Both()) {
        boxer.SetAttack(kNoAttack);
        boxer.SetBlocking(false);
        boxer.anim.SetBool(rig::kInjured, false);
        boxer.anim.SetBool(rig::kStopFight, true);
        boxer.attacks.NotBetweenTheRounds = true;
        boxer.attacks.RoundHits = 0;
        boxer.health.InCriticalCounter = 0;
        boxer.health.BetweenTheRoundsRegen = true;
    }
    After(kSecondsToTheCorners, [this] { NextRound1(); });
}

// Called at the end of the round and again when the break starts, so a guard or critical state
// picked up in the seconds between is cleared too.
void StartScript::ReadyGuard() {
    Controller& commands = *bout->ControllerScript;
    commands.ResetBlock();
    commands.ResetDodge();
    commands.YouCanBlockAgain = commands.YouCanDodgeAgain = true;
    for (Boxer& boxer : bout->Both()) boxer.health.CriticalDamageBool2 = false;
}

void StartScript::NextRound1() {
    CameraScript& camera = *bout->CamScript;
    camera.GroundBool = camera.CamShakeLoop = camera.KnockDownBool = false;
    bout->AI_CombatScript->NoEventBool = bout->Human().attacks.NoEventBool = false;
    bout->SetComputerInControl(false);
    ReadyGuard();
    // The mark of the last combo blow belongs to the round that is over.
    bout->controls->ShowComboHits(0);
    // Goes before CoachBetweenRound, whose sitting poses a later reset would undo.
    DisableAnimations();

    CoachBetweenRound();
    Rest(kBreakHealShare);
    bout->roundTimerScript->ResetTimer();
    breakViews.Cancel();
    // With SkipCornerBool set no views run, so this method does not arrange for the break to end;
    // BackToOldCam has to be called from elsewhere.
    if (!SkipCornerBool) breakViews = Run(BreakViews());
}

void StartScript::CoachBetweenRound() {
    blockRef = true;
    matchCam = false;
    Ref_AI->Hide();
    ShowCast(*Ref, *betweenTheRoundsRefPos, refDefaultAnimator);
    AttackBtns->Hide();
    BetweenRoundAllGO->Show();
    PlaceAt(*BetweenRoundAllGO_Hostese, *presenterMark);
    BetweenRoundAllGO_Hostese->Show();
    SetCeremony(true);
    director->SetMusic(true);
    director->CutTo(*NextRoundCamGO);
    logoWipe->Play();
    sounds->BetweenTheRoundsComFunc();
    sounds->MusicBetweenRounds2();

    // Facing is switched off before the poses, so that the fighters are not turned towards each
    // other while they sit; WalkIn switches it on again.
    bout->SetFacing(false);
    Pose(bout->Human(), *Player1SittingPos, "PlayerSitting");
    Pose(bout->Computer(), *Player2SittingPos, "PlayerSitting");
}

void StartScript::Rest(float healShare) {
    for (Boxer& boxer : bout->Both()) {
        HealthScript& health = boxer.health;
        // The pool grows first because BreakHeal works with the new StartEnergy; swapping the two
        // steps would heal by the last round's figure.
        health.StartEnergy = GrownEnergyPool(health.StartEnergy, health.MaxEnergyPool);
        health.LifeFloat2 =
            BreakHeal(health.life, health.StartLife, health.StartEnergy, health.MaxEnergyPool, healShare);
        health.UpdateLife();
        health.GetEnergy(kBreakEnergy);
    }
}

void StartScript::SetRoundRegenHP(bool fullRegen) {
    if (fullRegen)
        for (Boxer& boxer : bout->Both()) boxer.health.life = boxer.health.StartLife;
    // Life is already full in the first case, so the heal share is 0; otherwise Rest gets the
    // whole share of 1. The energy pool grows in both cases.
    Rest(fullRegen ? 0.0f : 1.0f);
}

Routine StartScript::BreakViews() {
    SkipBtn->Show();
    hints->ShowNewHints();
    hints->Owner().Show();
    co_await Seconds(kOpeningViewSeconds);
    director->CutTo(*BlueCornerCam);
    BetweenRoundAllGO_Hostese->Hide();
    bout->Human().anim.Play("Drinking");

    co_await Seconds(kBlueCornerSeconds);
    director->CutTo(*RedCornerCam);
    bout->Computer().anim.Play("Sitting2");

    co_await Seconds(kRedCornerSeconds);
    BackToOldCam();
}

void StartScript::BackToOldCam() {
    // Skipping the break and the end of BreakViews both lead here. A hidden set means that the
    // break is already over, so a second call does nothing.
    if (!BetweenRoundAllGO->ActiveSelf()) return;
    breakViews.Cancel();
    SkipBtn->Hide();
    hints->Owner().Hide();
    BetweenRoundAllGO->Hide();
    BetweenRoundAllGO_Hostese->Hide();
    for (Boxer& boxer : bout->Both()) {
        boxer.attacks.RoundHits = boxer.attacks.TotalRoundPunchesStarted = boxer.attacks.TotalRoundKicksStarted = 0;
        boxer.health.BetweenTheRoundsRegen = boxer.health.knockedDown = false;
        boxer.facing.ResetSmooth();
    }
    // A loop of its own, so that both fighters' counts are zero before either is told.
    for (Boxer& boxer : bout->Both()) boxer.attacks.TellPunchCounts();

    if (bout->roundTimerScript->RoundsInt1 == 1)
        sounds->IntroComFunc();
    else
        sounds->NextRoundComFunc();
    ReturnToStartMarks();
    WalkIn();
}

void StartScript::RemoveBlood(int stage, bool player) {
    After(kSecondsToTheCorners, [=, this] { TreatFaces(stage, player); });
}

void StartScript::TreatFaces(int stage, bool player1Won) {
    for (Boxer& boxer : bout->Both()) boxer.health.OnceCutBool.fill(false);

    const int winner = player1Won ? 0 : 1;
    const int loser = 1 - winner;
    // roundsLost[winner] is the tally that the other side had at its last recorded win. If player
    // 1 wins with 1 and that is below kMarkersToWin, roundsLost[1] becomes 1; when player 2 then
    // wins with 1, the call gets 1 and 1. Without a treatment nothing is recorded, though the cut
    // marks are already cleared.
    const std::optional<CornerTreatment> faces = TreatCorners(stage, roundsLost[winner]);
    if (!faces) return;
    const auto treat = [this](int corner, const TreatedFace& face) {
        Tell(FaceTreated{.side = corner + 1, .vaseline = face.vaseline, .swelling = face.swelling});
    };
    treat(winner, faces->winner);
    treat(loser, faces->loser);
    if (stage < kMarkersToWin) roundsLost[loser] = stage;
}

}  // namespace game
