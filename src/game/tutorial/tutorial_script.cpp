// The course's start and end, and the switches that all lessons share.

#include "game/tutorial/tutorial_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/ai_combat.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/joy_stick_show.h"
#include "game/combat/look_at_script.h"
#include "game/combat/random_rage.h"
#include "game/combat/tackle.h"
#include "game/combat/touch_script.h"
#include "game/core/bout_keys.h"
#include "game/fight/start_script.h"
#include "game/presentation/director.h"
#include "game/presentation/slow_freeze.h"
#include "game/shell/play_single_audio.h"
#include "game/shell/shell_records.h"
#include "game/tutorial/checklist.h"
#include "game/tutorial/tutorial_records.h"
#include "game/tutorial/tutorial_send.h"

namespace game {
namespace {

constexpr int kSpecialPunch = 103;
constexpr int kCombo = 22;
// Each deck is filled with copies of one move, so whichever entry is taken gives the same move.
constexpr std::size_t kDeckSize = 3;
/// Near enough for every punch and hold.
constexpr float kSparringGap = 1.15f;
constexpr float kSecondsToTheBout = 1.0f;

}  // namespace

RC_COMPONENT(TutorialScript) {
    RC_FIELDS(bout, tutorialS, slowFreeze, Rage_SoundGO, panelBlocker, Players_Border_GO, CriticalPos1, CriticalPos2);
    RC_FIELDS(ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3, ClinchImage_Knee, Ground_Tackle_Image);
    RC_FIELDS(successSound, SoundGO, YouGotIt, Yess, YouGotI2, CashSound);
    RC_FIELDS(languagePanel, Welcome_Border, Session1_Border_GO_2, Session1_Border_GO_3, Next_Event_Moves_GO);
    RC_FIELDS(Next_Event_Block_GO, NextEventDogeGO, NextEvent_ClinchGO, Knee_Clinch_Border_GO, Next_Event_Ground);
    RC_FIELDS(Start_Ground_Bottom_Event, Start_Specials_GO, Critical_GO, Boost, CoinsGO);
    RC_FIELDS(End_TutoriaL_GO, Completed_10K_COins_GO, goals, BLock_Text);
    RC_FIELDS(moveInfoPanels, moveButtons, clinchInfoPanels, clinchButtons);
    RC_FIELDS(NextEvent_ClinchGO_Hint, KNee_CLinch_Hints_GO, TakeDownHints_GO, GroundHints_GO, AI_Tackled_Event_GO);
    RC_FIELDS(Submission_Hints_GO, Ground_Bottom_Hints, Free_Ground_Bottom_Clinch_Hints_GO);

    RC_OPERATIONS(StartTutorial, FreezeTime, Start_Coins, END_TUTORIAL, StartFight, LoadLevel);
    RC_OPERATIONS(Session_Movment_1, Session_Movment_2, Session_Movment_3, Session_Movment_4);
    RC_OPERATIONS(Start_Punching_Event, Session_Punches_Done, FakeFuncPunches);
    RC_OPERATIONS(Start_Super_Moves, Super_Moves_Done, BeginMoveInfoTutorial, NextMoveInfo, PressedSuperPunch);
    RC_OPERATIONS(PressedSuperKick1, PressedIllegalMove, PressedCriticalMove, PressedRapidMove, PressedSignatureMove);
    RC_OPERATIONS(Start_Blocking_Event, Start_Dodgeing_Event, Start_Rage_Event, Start_Critical);
    RC_OPERATIONS(Start_Clinch_Event, PressedClinchButton, Start_Clinch_Event_Activ, Start_Ground_Tackle_Event);
    RC_OPERATIONS(PressedHammer, PressedElbow, PressedSubmission, FreezeSubmissionHints_FUNC, StartGroundBottom_Event);
    RC_OPERATIONS(ContinueWithClinch, ContinueWithGround, ContinueWithGround_Punches, Continue_Ground_After_Tackle);
    RC_OPERATIONS(Continue_WithSubmissions, Continue_Bottom_Ground, Continue_Ground_Bootm_Clinch);
}

// The poses are recorded before ClearStage, which moves both boxers back to them. StartTutorial
// writes the language key, so the language panel comes up only as long as that key is absent.
void TutorialScript::OnStart() {
    HearCombat();
    for (int side = 0; Boxer & boxer : bout->Both())
        startPose[side++] = {boxer.object.Position(), boxer.object.Rotation()};
    ClearStage();
    bout->StartScriptS->blockRef = true;
    bout->StartScriptS->Ref_AI->Hide();
    Players_Border_GO->Hide();
    if (kLanguageAsked(Stores()).Exists())
        StartTutorial();
    else
        languagePanel->Show();
}

// Registers once for the whole course. The methods called from here test the lesson themselves, so
// no lesson has to subscribe or unsubscribe. Side 1 is the human.
void TutorialScript::HearCombat() {
    World& world = GetWorld();
    Notices<BlowBlocked>::Of(world).Listen(*this, [this](const BlowBlocked& blow) {
        if (blow.side == 1) RecievesBlocks();
    });
    // While the special moves are taught and before the signature move, the hits count toward the special button.
    Notices<BlowLanded>::Of(world).Listen(*this, [this](const BlowLanded& blow) {
        if (blow.tutorial && specialPartOfTutorial && !Signature_Bool)
            ++(blow.side == 1 ? bout->Human() : bout->Computer()).health.SuperPunchHits;
    });
    Notices<Risen>::Of(world).Listen(*this, [this](const Risen&) { CriticalEventEnd2(); });
    Notices<DefenceWindowChanged>::Of(world).Listen(*this, [this](const DefenceWindowChanged& window) {
        if (window.window == DefenceWindow::Dodge && window.change == DefenceWindowChanged::Change::Opened)
            SendEndOfDodingEvent();
    });
}

void TutorialScript::OnFrame() {
    if (bout->CheatPressed(Key::Z)) FakeFuncPunches();
}

void TutorialScript::OnQuit() {
    // A quit between StartFight and the load would otherwise leave a booking behind and turn the
    // next bout into a tutorial bout.
    EndTutorialBouts(Stores());
}

void TutorialScript::StartTutorial() {
    kLanguageAsked(Stores()).Set(1);
    kTutorialVisited(Stores()).Set(1);
    InputScript& attacks = bout->Human().attacks;
    attacks.SuperPunchesF.assign(kDeckSize, kSpecialPunch);
    attacks.SuperKicksF.assign(kDeckSize, kCombo);
    for (Boxer& boxer : bout->Both()) boxer.health.TutorialBool = true;
    Welcome_Border->Show();
}

void TutorialScript::Begin(Lesson next, Object& intro, Setup setup) {
    // Set first, because SetUp and SetTouch read it to decide on the buttons and on
    // No_Tutorial_Punches.
    lesson = next;
    intro.Hide();
    GoalsOf(next).Owner().Show();
    SetUp(setup);
}

// Ends a lesson in two stages. At once the lesson becomes None, so late events tick nothing, and
// the waits and endless routines in pending are cancelled. After the delay, during which the goals
// stay on screen, the stage is cleared and the next intro shown. The callback captures the
// finished lesson because the member no longer holds it.
void TutorialScript::Finish(const Asset<AudioClip>& praise, float seconds, Object& nextIntro) {
    const Lesson finished = std::exchange(lesson, Lesson::None);
    for (const RoutineHandle& routine : std::exchange(pending, {})) routine.Cancel();
    Say(praise);
    After(seconds, [this, finished, next = Handle<Object>(nextIntro)] {
        GoalsOf(finished).Owner().Hide();
        ClearStage();
        // Comes after ClearStage, which would undo it by restoring the start pose. Following Steps
        // the boxers stay apart. The player has moved since the cut in ClearStage, so the camera
        // cuts again.
        if (finished != Lesson::Steps) CloseIn();
        CutToFightCamera();
        next->Show();
    });
}

// Holds the praise back until the next intro appears: Finish gets an empty clip, which Say
// ignores, and the real one is timed to the same moment.
void TutorialScript::FinishWithPraise(const Asset<AudioClip>& praise, float seconds, Object& nextIntro) {
    Finish({}, seconds, nextIntro);
    After(seconds, [this, praise] { Say(praise); });
}

// Takes back what a lesson may have left behind. The ground hold is ended before the boxers are
// put back, and the camera cuts last, when they are in their final places.
void TutorialScript::ClearStage() {
    SetUp({});
    bout->ControllerScript->ResetBlock();
    bout->ControllerScript->ResetDodge();
    bout->ControllerScript->ColliderOff();
    bout->controls->ShowComboHits(0);
    bout->cornerMinigameS->ResetMiniBarAll();
    bout->Human().ground.EndGround();
    ResetToStartPose();
    CutToFightCamera();
}

void TutorialScript::CutToFightCamera() {
    bout->StartScriptS->director->CutTo(*bout->StartScriptS->MainCamera);
}

void TutorialScript::ResetToStartPose() {
    bout->StartScriptS->DisableAnimations();
    for (int side = 0; Boxer & boxer : bout->Both()) {
        boxer.object.SetPosition(startPose[side].position);
        // The index moves on only here, after the position has been read with it.
        boxer.object.SetRotation(startPose[side++].rotation);
        boxer.health.GetEnergy(boxer.health.StartEnergy);
    }
}

// Moves only the player, to a point straight ahead of the opponent, and leaves the rotation alone.
// With the opponent at (0, 0, 0) facing (0, 0, 1), the player lands at (0, 0, 1.15).
void TutorialScript::CloseIn() {
    const Object& opponent = bout->Computer().object;
    bout->Human().object.SetPosition(opponent.Position() + opponent.Forward() * kSparringGap);
}

// Writes each switch whether it is on or off, so nothing carries over from the lesson before.
// ATTACK_Btn2 and ATTACK_Btn3 have no switch and are hidden in each setup.
void TutorialScript::SetUp(Setup setup) {
    SetTouch(setup.footwork);
    SetOpponent(setup.opponent);
    bout->touchscript->ResetStick();
    bout->JoyStickGO->SetActive(setup.footwork);
    bout->Owner().Get<JoyStickShow>()->Playing_Bool = setup.footwork;

    const FightControls& controls = *bout->controls;
    // Relies on the order of Lesson: the buttons appear only for values after BigSteps.
    bout->AllButtonsGO->SetActive(lesson > Lesson::BigSteps);
    controls.BlockButton->Owner().SetActive(setup.block);
    controls.DodgeButton->Owner().SetActive(setup.dodge);
    ATTACK_Btn1->SetActive(setup.special);
    ATTACK_Btn2->Hide();
    ATTACK_Btn3->Hide();
}

void TutorialScript::SetTouch(bool on) {
    TouchScript& touch = *bout->touchscript;
    // Depends on the current lesson and not on the argument, so the lesson must be up to date
    // before the call.
    touch.No_Tutorial_Punches = lesson == Lesson::Steps || lesson == Lesson::BigSteps;
    touch.TutorialBool = true;
    touch.SetEnabled(on);
}

void TutorialScript::SetOpponent(bool on) {
    bout->SetComputerInControl(on);
    bout->AI_CombatScript->NoAttacksAIBool2 = !on;
    bout->AI_CombatScript->TutorialBool = true;
}

// The lists stand in the order of Lesson, counted from Steps, which gives index 0. None has no
// list, so callers must rule it out first.
Checklist& TutorialScript::GoalsOf(Lesson of) const {
    return *goals[static_cast<int>(of) - static_cast<int>(Lesson::Steps)];
}

// The lesson is tested first, so an event that belongs to another lesson does not touch the
// checklist. The chime sounds only for an accepted box.
bool TutorialScript::Tick(Lesson of, int box) {
    if (lesson != of || !GoalsOf(of).Tick(box)) return false;
    successSound->SucessSound();
    return true;
}

void TutorialScript::Say(const Asset<AudioClip>& clip) {
    if (clip) SoundGO->PlayClip(clip);
}

void TutorialScript::FreezeTime(bool freeze) {
    slowFreeze->Set(freeze);
    if (freeze) panelBlocker->Show();
}

void TutorialScript::Explain(Object& panel, Object& button) {
    panel.Show();
    button.Show();
    FreezeTime(true);
    SetTouch(false);
}

// Sets the time scale straight to 0, where FreezeTime goes through slowFreeze; Resume, given the
// same hint, starts the clock again. The wait sits in pending, so a hint whose lesson finishes
// first does not appear.
void TutorialScript::HintAfter(float seconds, Object& hint) {
    pending.push_back(After(seconds, [this, shown = Handle<Object>(hint)] {
        shown->Show();
        bout->controls->MiniGameButton->interactable = false;
        Time().SetScale(0.0f);
    }));
}

void TutorialScript::Resume(Object& hint) {
    hint.Hide();
    bout->controls->MiniGameButton->interactable = true;
    Time().SetScale(1.0f);
}

void TutorialScript::Start_Coins() {
    Boost->Hide();
    CoinsGO->Show();
}

void TutorialScript::END_TUTORIAL() {
    CoinsGO->Hide();
    End_TutoriaL_GO->Show();
    // A repeat of the course stops here, with the closing card but neither coins nor sound.
    if (!PayTutorialReward(Stores())) return;
    Completed_10K_COins_GO->Show();
    Say(CashSound);
}

// Starts the street bout and ignores other types. Time, left frozen by CriticalEventEnd2, is
// released first. The booking is written before the load, because the fight scene reads it as the
// bout begins.
void TutorialScript::StartFight(std::string type) {
    if (ParseRuleSet(type) != RuleSet::Street) return;
    FreezeTime(false);
    BookTutorialBout(Stores(), RuleSet::Street);
    After(kSecondsToTheBout, [this] { GetWorld().LoadScene(std::string(kFightScene)); });
}

void TutorialScript::LoadLevel() {
    GetWorld().LoadScene(kFirstTimeTutorialEnded(Stores()).Get() == 0 ? kCareerScene : kMainMenuScene);
}

}  // namespace game
