/*
 * Turns the end of an exchange into a new round, the next survival wave or the end of the bout.
 * StartEndScene stores the last blow, freezes both fighters and hands over to EndWave, AwardMarker
 * or EndBout, which read the outcome flags that the caller has set beforehand. A bout that goes on
 * is thawed, which gives back the block and dodge chances that the freeze put aside. EndBout fills
 * WinnerPlayer, and from then on a further StartEndScene does nothing and leaving no longer counts
 * as abandoning. The later scenes run one at a time through Advance.
 */
#include "game/results/ending.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_controller.h"
#include "game/combat/ai_movement.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/tackle.h"
#include "game/core/bout_keys.h"
#include "game/fight/bout_records.h"
#include "game/fight/name_plate.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/divisions.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/director.h"
#include "game/presentation/replay_recorder.h"
#include "game/presentation/slow_freeze.h"
#include "game/results/ending_rules.h"
#include "game/sound/announcer.h"
#include "game/sound/sounds.h"

namespace game {
namespace {

// How long the round-won banner stays up, since StartNewRound is what hides it.
constexpr float kSecondsToTheBreak = 3.0f;
constexpr float kSecondsToTheNextMonster = 3.0f;
constexpr float kMonsterViewSeconds = 4.0f;
constexpr float kKnockOutTimeScale = 0.5f;
// The strokes are set for 2.0, 2.25 and 2.5 seconds after Ending1 begins.
constexpr float kSecondsToTheLastBell = 2.0f;
constexpr int kLastBellStrokes = 3;
constexpr float kBellStrokeSeconds = 0.25f;
/// The "SubmissionInt" that lets go of any hold, and the "KO" with which the winner steps away.
constexpr int kNoHold = 1000;
constexpr int kWinnerSteps = 100;

}  // namespace

RC_COMPONENT(Ending) {
    RC_FIELDS(bout, Player1WinsBool, KO_Bool, TKO_Bool, EndingOnGroundBool, roundCounterP1, roundCounterP2);
    RC_FIELDS(roundsP1, roundsP2, HUD, ResetGOs, EndingFlashingUI, overboostPanel, SkipGO, skipToWinboardBtn,
              WinboardGO);
    RC_FIELDS(EndingCam1GO, EndingCamArenaView, LastCamGO, VeryLastCamAngle, betweenWaveCam, slowDownFX, resultCaption);
    RC_FIELDS(victoryRopes, PosLooser, LooserPlaceEndGO, WinnerPlaceEndGO, refEndPos, zenom1Pos, zenom2Pos);
    RC_FIELDS(fenceSequence, endStaff, BlueCrew, RedCrew, refEnding, beltFighters);
    RC_FIELDS(BigCelebrationShow, BigCelebration_130, BigCelebrationPosition);
    RC_FIELDS(KO_Sound_Source, EndApplauseGO, trippleBellEnd, EndingThemeSound, AnnouncerGO);
    RC_FIELDS(recordScript, recordingPanel, replayCams, reenactmentCams, KO_Winner_Transform, KO_Looser_Transform);
    RC_FIELDS(replayDisclaimerText, hiddenAtTheEnd);
    RC_OPTIONAL(WinnerPlayer);
    RC_OPERATIONS(StartEndScene, SkipEnding, SkipToWinboard, CancelOverBoost, Ending3);
    RC_OPERATIONS(ResetAgain, DisableAICombat, DisableAIMovement, SetAiHealth);
    RC_OPERATIONS(SwitchReplayRight, SwitchReplayLeft, SkipRecording, StartBigCelebration_Career);
}

void Ending::StartEndScene(int LastPunchInt2) {
    // A set winner means that the bout is decided, so a late second blow cannot award a marker or
    // end it again.
    if (WinnerPlayer) return;
    LastPunchInt = LastPunchInt2;
    FreezeFighters();

    const BoutContext& context = bout->spawnScript->Context();
    // Survival is tested first, so its bouts never reach the marker rules. An empty answer from
    // MarkerRulesFor means that this one exchange decides the bout.
    if (Driver().isSurvival)
        EndWave();
    else if (const auto markers = MarkerRulesFor(context.mode, Driver().Rules(), context.eventLeagueRules))
        AwardMarker(*markers);
    else
        EndBout();
}

// Saves the chances that it zeroes, so a bout that goes on needs ThawFighters before the next
// freeze; a second freeze in between would save the zeros.
void Ending::FreezeFighters() {
    Driver().CallOffFight();
    Driver().Ref_AI->Get<AIController>()->SetEnabled(false);
    Driver().Ref_AI->Get<LookAtScript>()->SetEnabled(true);
    ResetAgain();
    for (const Handle<Object>& object : ResetGOs) object->Hide();

    blockChance = std::exchange(bout->AI_CombatScript->Blockchance, 0.0f);
    bout->Computer().SetBlocking(false);
    // The chances are stored by position in Both(), and ThawFighters walks the same order to give
    // them back.
    for (int side = 0; Boxer & boxer : bout->Both()) {
        boxer.anim.SetLayerWeight(rig::kFalls.index, 1.0f);
        boxer.ground.GameOverBool = true;
        boxer.ground.SetEnabled(false);
        dodgeChances[side++] = std::exchange(boxer.attacks.DodgeChance, 0.0f);
    }
}

// Also clears the flags for a count, a ground finish and a submission, so that the next exchange
// does not inherit them.
void Ending::ThawFighters() {
    bout->AI_CombatScript->Blockchance = blockChance;
    for (int side = 0; Boxer & boxer : bout->Both()) {
        boxer.ground.GameOverBool = false;
        boxer.attacks.DodgeChance = dodgeChances[side++];
        boxer.health.ResetRound();
    }
    bout->SetHumanInControl(false);
    TKO_Bool = EndingOnGroundBool = WinnerBySubmission = false;
}

void Ending::ResetAgain() {
    Driver().SetControlsLive(false);
    Driver().DisableInputScript();
}

void Ending::DisableAICombat() {
    bout->AI_CombatScript->SetEnabled(false);
}

void Ending::DisableAIMovement() {
    bout->Ai_Movment_Script->SetEnabled(false);
}

void Ending::SetAiHealth() {
    bout->Computer().health.life = 1;
}

// Shows the winner's next marker, then decides whether the bout goes on. When player 2 takes the
// first round under career rules, roundsP2[0] is shown, the tally becomes 1 and the treatment
// still goes to player 1, because treatsPlayer1 overrides the winner.
void Ending::AwardMarker(const MarkerRules& rules) {
    const bool player1 = Player1WinsBool;
    int& tally = player1 ? roundCounterP1 : roundCounterP2;
    (player1 ? roundsP1 : roundsP2)[tally++]->Show();
    Driver().RemoveBlood(tally, player1 || rules.treatsPlayer1);
    if (rules.disablesColliders) SetColliders(false);

    // The third marker is tested before the count-out, so a bout that meets both gets the end
    // treatment and not the count-out one.
    if (tally == kMarkersToWin) {
        Driver().RemoveBlood(tally, player1 || rules.treatsPlayer1AtTheEnd);
        EndBout();
    } else if (TKO_Bool || WinnerByDecissionBool) {
        if (rules.treatsWinnerOnCountOut) Driver().RemoveBlood(tally, player1);
        EndBout();
    } else {
        if (rules.treatsWinnerOnRestart) Driver().RemoveBlood(tally, player1);
        HUD->Show(player1, fmt::format("{} - {}", roundCounterP1, roundCounterP2));
        Driver().sounds->KDComFunc();
        bout->SetPose(kNoHold);
        // Leaving before the next bell abandons the bout, whoever took this round.
        Player1WinsBool = false;
        After(kSecondsToTheBreak, [this] { StartNewRound(); });
    }
}

void Ending::SetColliders(bool on) {
    const SpawnScript& spawn = *bout->spawnScript;
    for (const RigAttachments* rig : {&spawn.attachmentsPlayer1, &spawn.attachmentsPlayer2})
        for (const Handle<Object>& part : {rig->head, rig->body}) part->Get<Collider>()->SetEnabled(on);
}

// Ends the computer's ground state first if it is still on, then thaws both fighters. The
// colliders go on under every rule set, whether or not AwardMarker turned them off.
void Ending::StartNewRound() {
    if (bout->AI_CombatScript->GroundBool2) bout->Computer().ground.DeactivateGround();
    ThawFighters();
    SetColliders(true);
    HUD->Owner().Hide();
    Driver().NextRound1();
    Driver().SetRoundRegenHP(true);
}

// The winner, the loser and player 1's life are stored before Settle, which builds its facts from
// that life. SkipEnding likewise does nothing while WinnerPlayer is empty.
void Ending::EndBout() {
    Driver().MP_MatchOver = Player1WinsBool;
    WinnerPlayer = Winner().object;
    // A tutorial bout's lesson takes over after the verdict, and it neither records nor pays.
    lessonBout = Driver().gameMode != GameMode::Multiplayer && kTutorialFight(Stores()).Get() != 0;
    LooserPlayer = Loser().object;
    p1RemainingHP = bout->Human().health.life;
    p1OriginalHP = bout->Human().health.StartLife;
    // The verdict settles the bout in its own frame, and the disk is to store that at once: from here on a kill, a quit
    // or a scene left early keeps the whole result, and the board only shows it.
    if (!lessonBout) {
        Settle();
        Stores().StoreSoon();
    }
    for (const Handle<Object>& object : hiddenAtTheEnd) object->Hide();
    if (WinnerByDecissionBool)
        SkipEnding();
    else
        Advance(Ending1());
}

// A won wave leaves WinnerPlayer empty, so the next wave's StartEndScene is accepted. A defeat is
// counted before EndBout settles the bout and asks for the store.
void Ending::EndWave() {
    if (Player1WinsBool) {
        Advance(BetweenWaveCinematic());
        return;
    }
    CountSurvivalDefeat(Stores());
    EndBout();
}

// The ring is cleared and the fighters thawed before they are posed. The fight starts again 3 + 4
// = 7 seconds after the wave was won.
Routine Ending::BetweenWaveCinematic() {
    co_await Seconds(kSecondsToTheNextMonster);
    ClearTheRing();
    ThawFighters();
    Pose(bout->Human(), *zenom1Pos, rig::kBase.idle);
    Pose(bout->Computer(), *zenom2Pos, rig::kBase.idle);
    bout->spawnScript->CreateNextZombie();
    Driver().director->CutTo(*betweenWaveCam);

    co_await Seconds(kMonsterViewSeconds);
    Driver().FirstStartFight();
}

// The waits up to ReturnTime are 0.5, 0.2 and 0.75 seconds, and 1.25 more follow before the next
// scene.
Routine Ending::Ending1() {
    CameraScript& camera = *bout->CamScript;
    Driver().director->SetMusic(false);
    Driver().BigPlayerBorderGO->Hide();
    Driver().sounds->KOComFunc();
    KO_Sound_Source->Play();
    for (int stroke = 0; stroke < kLastBellStrokes; ++stroke)
        After(kSecondsToTheLastBell + stroke * kBellStrokeSeconds, [this] { trippleBellEnd->Play(); });
    bout->SetPose(kNoHold);
    EndingFlashingUI->Show();
    camera.RotateCamBool = true;
    camera.Colorize(true);
    Time().SetScale(kKnockOutTimeScale);
    co_await Seconds(0.5f);

    camera.RotateCamBool = false;
    // The step-away value is held for 0.2 seconds and then set back to 0, so that it does not
    // carry over into the next scene.
    Winner().anim.SetInteger(rig::kKnockOut, kWinnerSteps);
    co_await Seconds(0.2f);

    Winner().anim.SetInteger(rig::kKnockOut, 0);
    Winner().facing.SetEnabled(true);
    co_await Seconds(0.75f);

    Driver().ReturnTime();
    camera.Colorize(false);
    co_await Seconds(1.25f);

    // Survival goes from here to the board, without the ropes, the replay or the closing scenes.
    if (Driver().isSurvival) {
        co_await Seconds(1.0f);
        SkipToWinboard();
    } else {
        Advance(Ending2());
    }
}

// A result that changes nothing leaves the stored kDivisionChange as it was. Settle calls this
// behind its receipt check, so one bout moves the division once.
void Ending::StepOnlineDivision() {
    const int stepsRequired = LoadDivisions(Service<Resources>()).Clamped(kDivision(Stores()).Get()).stepsRequired;
    const DivisionStep moved = StepDivision(kDivisionStep(Stores()).Get(), stepsRequired, Player1WinsBool);
    kDivisionStep(Stores()).Set(moved.step);
    if (moved.change != DivisionChange::None)
        kDivisionChange(Stores()).Set(moved.change == DivisionChange::Promotion ? "PROMOTION" : "RELEGATION");
}

void Ending::OnSceneUnload() {
    CountAbandonedBout();
}

void Ending::OnQuit() {
    CountAbandonedBout();
}

// Both leaving the scene and quitting lead here, and abandonCounted keeps one bout from counting
// twice. That flag is set only when the earlier tests let the loss through, because the || chain
// stops at the first true one.
void Ending::CountAbandonedBout() {
    // A decided bout was settled at its verdict; only one left before it may count a loss.
    if (WinnerPlayer) return;
    // Player1WinsBool counts as settled here, which is why AwardMarker has to clear it for the
    // break between rounds.
    const bool settled = receipt || notExitedBeforeTime || Player1WinsBool;
    if (Driver().gameMode != GameMode::Career || settled || std::exchange(abandonCounted, true)) return;
    const FighterFile file(Stores(), kCareerFighter(Stores()).Get());
    file[fighter_tag::kCareerLoses].Add(1);
    file[fighter_tag::kCareerTotalFights].Add(1);
}

}  // namespace game
