// The scenes that follow the end of a bout, from the winner on the ropes to the win board.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/translation.h"
#include "game/combat/ai_combat.h"
#include "game/combat/count_down.h"
#include "game/combat/health_script.h"
#include "game/combat/tackle.h"
#include "game/core/bout_keys.h"
#include "game/fight/name_plate.h"
#include "game/fight/round_points.h"
#include "game/fight/start_script.h"
#include "game/fighter/facial_morphs.h"
#include "game/presentation/camera_script.h"
#include "game/presentation/director.h"
#include "game/presentation/logo_wipe.h"
#include "game/presentation/replay_recorder.h"
#include "game/presentation/slow_freeze.h"
#include "game/results/ending.h"
#include "game/results/win_board.h"
#include "game/sound/announcer.h"
#include "game/tutorial/tutorial_bouts.h"

namespace game {
namespace {

constexpr float kRopesSeconds = 5.0f;
constexpr float kClosingSeconds = 5.0f;
constexpr float kSecondsToOverBoost = 2.5f;
constexpr float kSecondsAfterOverBoost = 1.5f;
constexpr const char* kStanding = "AA_Boxing_Philly_Shell_Standing_Idle_Loop";
/// The `rig::kEnding` of the winner's six celebrations starts at 1.
constexpr int kCelebrations = 6;
constexpr int kDejected = 201;

struct Expression {
    float strength;
    float seconds;
};

// The columns of kVictoryFaces follow this order, and CelebrateOnTheRopes pairs the two by
// position.
constexpr std::array kExpressionNames{"ANGRY", "HAPPY", "MOUTHOPEN"};
/// The face that goes with each celebration on the ropes, in the order of the names.
constexpr Expression kVictoryFaces[][kExpressionNames.size()] = {
    {{75, 2}, {75, 2}, {75, 2}}, {{75, 1}, {35, 3}, {40, 2}}, {{75, 4}, {35, 4}, {40, 1}}, {{75, 1}, {80, 4}, {65, 1}},
    {{75, 1}, {80, 4}, {0, 1}},  {{75, 1}, {80, 2}, {0, 1}},  {{10, 1}, {75, 2}, {0, 1}},  {{10, 1}, {75, 2}, {0, 1}},
    {{10, 1}, {35, 2}, {45, 2}}, {{70, 2}, {35, 2}, {0, 2}},  {{70, 2}, {35, 2}, {50, 3}},
};

}  // namespace

// Cancelling the earlier scene keeps it from cutting cameras or moving fighters during the new
// one. A routine that runs as the sequence and calls this must do so last, as it cancels itself.
void Ending::Advance(Routine scene) {
    sequence.Cancel();
    sequence = Run(std::move(scene));
}

// Hides what an earlier scene may have left and stops a playback, so whatever a scene needs must
// be shown after this call and not before. The referee is hidden too, which is why Ending6 and
// Ending7 call ShowCast afterwards.
void Ending::ClearTheRing() {
    if (bout->AI_CombatScript->GroundBool2) bout->Computer().ground.DeactivateGround();
    ResetAgain();
    bout->countDownS->Owner().Hide();
    bout->CamScript->KnockDownBool = bout->CamScript->GroundBool = bout->CamScript->CamShakeLoop = false;
    for (const Handle<Object>& object : {Driver().Ref_AI, Driver().Ref, fenceSequence, EndingFlashingUI, overboostPanel,
                                         recordingPanel, replayDisclaimerText})
        object->Hide();
    for (const Handle<Object>& object : ResetGOs) object->Hide();
    recordScript->StopPlayback();
    for (Boxer& boxer : bout->Both()) boxer.object.Show();
    Driver().DisableAnimations();
}

Routine Ending::Ending2() {
    // Stopped before the scene changes, so that the replay holds the bout and not the celebration
    // on the ropes.
    recordScript->StopRecording();
    ClearTheRing();
    Driver().SetCeremony(true);
    Driver().logoWipe->Play();
    Driver().director->CutTo(*EndingCam1GO);
    fenceSequence->Show();
    EndApplauseGO->Play();
    Pose(Loser(), *PosLooser, "SittingDazedKO");
    CelebrateOnTheRopes();
    if (const auto tutorial = Owner().Get<TutorialBouts>()) tutorial->BoutIsOver(Player1WinsBool);

    const bool online = Driver().gameMode == GameMode::Multiplayer;
    // A lesson stops here with no further scene scheduled; BoutIsOver has already passed the
    // result to the tutorial.
    if (lessonBout) co_return;
    if (online || Player1WinsBool) {
        SkipGO->Show();
        co_await ContinueEnding(kRopesSeconds);
    } else {
        // An offline defeat waits at the panel: no ContinueEnding is scheduled, and
        // CancelOverBoost takes the ending on.
        slowDownFX->Set(true);
        co_await Seconds(kSecondsToOverBoost);
        overboostPanel->Show();
    }
}

void Ending::CelebrateOnTheRopes() {
    // The upper bound is excluded: 11 rows give 0 to 10, and the number picks both the animation,
    // such as "Fence VICTORY10", and the face that goes with it.
    const int celebration = Rng().Int(0, std::size(kVictoryFaces));
    Pose(Winner(), *victoryRopes, fmt::format("Fence VICTORY{}", celebration));

    const Handle<FacialMorphs> face = Winner().object.Get<FacialMorphs>();
    if (!face) return;
    for (size_t shape = 0; const Expression& expression : kVictoryFaces[celebration])
        face->MakeExpression(kExpressionNames[shape++], expression.strength, expression.seconds);
}

void Ending::ReturnPitch() {
    slowDownFX->Undo();
}

void Ending::CancelOverBoost() {
    overboostPanel->Hide();
    slowDownFX->Set(false);
    Advance(ContinueEnding(kSecondsAfterOverBoost));
}

Routine Ending::ContinueEnding(float waitTime) {
    co_await Seconds(waitTime);
    if (EndingOnGroundBool)
        SkipEnding();
    else
        EndingPlayBack();
}

// Before the verdict there is nothing to skip, and the final scene cannot be restarted. A decision
// passes through Ending6 first, and a skip during that scene goes on to Ending7; other endings go
// straight to Ending7.
void Ending::SkipEnding() {
    if (!WinnerPlayer || finalSceneBegun) return;
    if (slowDownFX->IsOn()) slowDownFX->Set(false);
    Advance(WinnerByDecissionBool && !closingSceneBegun ? Ending6() : Ending7());
}

void Ending::TakeClosingPlaces() {
    ClearTheRing();
    Driver().BigPlayerBorderGO->Hide();
    Driver().SetCeremony(true);
    bout->Computer().health.SetEnabled(false);
    endStaff->SetActive(!Driver().isBrawling);
    Pose(bout->Human(), *LooserPlaceEndGO, kStanding);
    Pose(bout->Computer(), *WinnerPlaceEndGO, kStanding);
}

// With closingSceneBegun set, Ending3 no longer starts a re-enactment.
Routine Ending::Ending6() {
    closingSceneBegun = true;
    TakeClosingPlaces();
    ShowCast(*Driver().Ref, *refEndPos, Driver().refDefaultAnimator);
    Driver().director->CutTo(*EndingCamArenaView);
    SkipGO->Show();
    co_await Seconds(kClosingSeconds);
    co_await Ending7();
}

// Setting finalSceneBegun first makes SkipEnding and Ending3 do nothing from here on. The waits of
// 1.5, 0.5, 2 and 4 seconds bring up the button after 4 seconds and the board after 8.
Routine Ending::Ending7() {
    finalSceneBegun = true;
    TakeClosingPlaces();
    SkipGO->Hide();
    Driver().ScoreGO->Hide();
    ShowCast(*Driver().Ref, *refEndPos, refEnding);
    Winner().anim.Play("FinalIdleEnding_Winner");
    Loser().anim.Play("FinalIdleEnding_Looser");
    Driver().director->CutTo(*LastCamGO);
    // Has to follow TakeClosingPlaces, whose poses would undo a celebration's placing, and to
    // precede the test of celebrating below.
    ShowResult();
    AnnounceResult();
    co_await Seconds(1.5f);

    // One name serves as the camera shot and as the referee's animator flag, so both must have it.
    const char* const verdict = Player1WinsBool ? "Player1Wins" : "Player2Wins";
    if (!Driver().isBrawling) EndingThemeSound->Play();
    if (!celebrating) TakeFinalShot(verdict);
    Driver().Ref->Get<Animator>()->SetBool(verdict, true);
    CueCrews(0);
    co_await Seconds(0.5f);

    CueCrews(1);
    Winner().anim.SetInteger(rig::kEnding, Rng().Int(1, kCelebrations + 1));
    Loser().anim.SetInteger(rig::kEnding, kDejected);
    resultCaption->Show(Player1WinsBool, Verdict());
    co_await Seconds(2.0f);

    skipToWinboardBtn->Show();
    co_await Seconds(4.0f);
    SkipToWinboard();
}

void Ending::TakeFinalShot(std::string_view shot) {
    LastCamGO->Find(shot)->Show();
}

// The index must exist in both crews, as each call cues one member of either side.
void Ending::CueCrews(int member) {
    (Player1WinsBool ? BlueCrew : RedCrew)[member]->Get<Animator>()->SetBool("Victory", true);
    (Player1WinsBool ? RedCrew : BlueCrew)[member]->Get<Animator>()->SetBool("Defeat", true);
}

// Tests the flags in the same order as AnnounceResult, so that caption and voice agree: a decision
// outranks a submission, and a submission a TKO.
std::string Ending::Verdict() const {
    if (WinnerByDecissionBool) return Tr("WINS ON POINTS");
    if (WinnerBySubmission) return Tr("WINS BY SUBMISSION");
    return TKO_Bool ? Tr("WINS BY TKO") : Tr("WINS BY KNOCKOUT");
}

void Ending::AnnounceResult() {
    if (WinnerByDecissionBool)
        AnnouncerGO->Winner_By_DecissionF();
    else if (WinnerBySubmission)
        AnnouncerGO->Winner_By_SubmissionF();
    else if (TKO_Bool)
        AnnouncerGO->TKOSound();
    else
        AnnouncerGO->KO_Sound();
}

// Cancelling the sequence keeps a scene that is still waiting from cutting away under the board.
// Survival comes here directly from Ending1, before the button or the caption has been shown.
void Ending::SkipToWinboard() {
    sequence.Cancel();
    skipToWinboardBtn->Hide();
    resultCaption->Owner().Hide();
    EndingFlashingUI->Hide();
    Driver().director->CutTo(*VeryLastCamAngle);
    WinboardGO->Show();
}

}  // namespace game
