// The lessons of the stand-up fight: footwork, punches, special moves, defence, rage and the critical state.

#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/random_rage.h"
#include "game/combat/touch_script.h"
#include "game/fight/start_script.h"
#include "game/presentation/camera_script.h"
#include "game/shell/play_single_audio.h"
#include "game/tutorial/checklist.h"
#include "game/tutorial/tutorial_script.h"
#include "game/tutorial/tutorial_send.h"

namespace game {
namespace {

// The boxes of the punches and of the special moves
enum PunchBox { kJabBox, kHookBox, kUppercutBox, kBodyPunchBox };
enum MoveBox { kSpecialBox, kComboBox, kIllegalBox, kCriticalBox, kRapidBox, kSignatureBox };

constexpr int kIllegalMove = 118;
constexpr int kCriticalMove = 130;
constexpr int kRapidMove = 163;
constexpr int kSignatureMove = 131;
// The format string in RecievesBlocks spells out its own /2, so a new number here needs the same
// change there.
constexpr int kBlocksNeeded = 2;

// Seconds from a lesson's last goal to the next intro
constexpr float kAfterDrill = 1.0f;
constexpr float kAfterMoves = 2.0f;
constexpr float kAfterBlocks = 0.9f;
constexpr float kAfterDodge = 3.0f;

constexpr float kFirstMoveDelay = 0.1f;
constexpr float kNextMoveDelay = 2.5f;

}  // namespace

void TutorialScript::Session_Movment_1() {
    bout->touchscript->No_BigSwipeBool = true;
    Begin(Lesson::Steps, *Welcome_Border, {.footwork = true});
}

// The value of way is the index of the box, so the checklist must follow the order of Way. Tick
// comes first, so that Complete already counts the box of this step.
void TutorialScript::Stepped(Way way) {
    if (Tick(Lesson::Steps, static_cast<int>(way)) && GoalsOf(lesson).Complete()) Session_Movment_2();
}

// Reached by the last step or called directly, in which case unticked boxes are left as they are.
// The guard makes a second call do nothing, because Finish has set the lesson to None.
void TutorialScript::Session_Movment_2() {
    if (lesson == Lesson::Steps) Finish(Yess, kAfterDrill, *Session1_Border_GO_2);
}

void TutorialScript::Session_Movment_3() {
    tutorialS->SecondStageBool = true;
    bout->touchscript->No_BigSwipeBool = false;
    Begin(Lesson::BigSteps, *Session1_Border_GO_2, {.footwork = true});
}

void TutorialScript::Leapt(Way way) {
    if (Tick(Lesson::BigSteps, static_cast<int>(way)) && GoalsOf(lesson).Complete()) Session_Movment_4();
}

void TutorialScript::Session_Movment_4() {
    if (lesson == Lesson::BigSteps) Finish(YouGotIt, kAfterDrill, *Session1_Border_GO_3);
}

void TutorialScript::Start_Punching_Event() {
    Players_Border_GO->Show();
    bout->touchscript->touchEnabled = true;
    Begin(Lesson::Punches, *Session1_Border_GO_3, {.footwork = true});
}

void TutorialScript::Tutorial_Jab() {
    Punched(kJabBox);
}

void TutorialScript::TutorialHooks() {
    Punched(kHookBox);
}

void TutorialScript::Tutorial_UpperCut() {
    Punched(kUppercutBox);
}

void TutorialScript::TutorialBodyPunches() {
    Punched(kBodyPunchBox);
}

void TutorialScript::Punched(int box) {
    if (Tick(Lesson::Punches, box) && GoalsOf(lesson).Complete()) Session_Punches_Done();
}

void TutorialScript::Session_Punches_Done() {
    if (lesson == Lesson::Punches) Finish(YouGotI2, kAfterDrill, *Next_Event_Moves_GO);
}

void TutorialScript::FakeFuncPunches() {
    Session_Punches_Done();
}

void TutorialScript::Start_Super_Moves() {
    specialPartOfTutorial = true;
    Begin(Lesson::SpecialMoves, *Next_Event_Moves_GO, {.footwork = true});
}

void TutorialScript::BeginMoveInfoTutorial() {
    moveInfoCounter = 0;
    MoveInfoTutorialDelay(kFirstMoveDelay);
}

void TutorialScript::NextMoveInfo() {
    ++moveInfoCounter;
    MoveInfoTutorialDelay(kNextMoveDelay);
}

// The index is copied before the wait, so a counter that moves on meanwhile cannot change which
// card appears. An index past the last card is dropped: with six cards, 0 to 5 are shown and 6
// schedules nothing.
void TutorialScript::MoveInfoTutorialDelay(float seconds) {
    const int move = moveInfoCounter;
    if (lesson != Lesson::SpecialMoves || !moveInfoPanels.HasIndex(move)) return;
    pending.push_back(After(seconds, [this, move] { Explain(*moveInfoPanels[move], *moveButtons[move]); }));
}

// Gate for the move buttons: on false the caller does nothing. Touch is switched on here because
// Explain switched it off. On the last goal Finish runs before the caller's move, which still
// plays, as it is requested directly and the stage is cleared only 2 s later.
bool TutorialScript::TryMove(int box) {
    if (!Tick(Lesson::SpecialMoves, box)) return false;
    SetTouch(true);
    if (GoalsOf(lesson).Complete()) Finish(Yess, kAfterMoves, *Next_Event_Block_GO);
    return true;
}

void TutorialScript::PerformAttack(int attackInt) {
    bout->ControllerScript->RequestMove(attackInt);
}

void TutorialScript::PressedSuperPunch() {
    if (TryMove(kSpecialBox)) bout->Human().attacks.SuperBtn1Int = SuperRole::Special;
}

void TutorialScript::PressedSuperKick1() {
    if (TryMove(kComboBox)) bout->Human().attacks.SuperBtn2Int = SuperRole::Combo;
}

void TutorialScript::PressedIllegalMove() {
    if (TryMove(kIllegalBox)) PerformAttack(kIllegalMove);
}

void TutorialScript::PressedCriticalMove() {
    if (TryMove(kCriticalBox)) PerformAttack(kCriticalMove);
}

void TutorialScript::PressedRapidMove() {
    if (TryMove(kRapidBox)) PerformAttack(kRapidMove);
}

void TutorialScript::PressedSignatureMove() {
    if (!TryMove(kSignatureBox)) return;
    // Set before the move is requested, so that its own hits no longer count toward
    // SuperPunchHits.
    Signature_Bool = true;
    PerformAttack(kSignatureMove);
}

void TutorialScript::Super_Moves_Done() {
    if (lesson != Lesson::SpecialMoves) return;
    // The skip may come while a move is explained and the clock stands still: put the card away and let time run.
    for (const List<Handle<Object>>* shown : {&moveInfoPanels, &moveButtons})
        for (const Handle<Object>& object : *shown) object->Hide();
    // FreezeTime(false) does not hide the blocker, so it is hidden by hand.
    panelBlocker->Hide();
    FreezeTime(false);
    SetTouch(true);
    Finish({}, kAfterMoves, *Next_Event_Block_GO);
}

void TutorialScript::Start_Blocking_Event() {
    Begin(Lesson::Blocking, *Next_Event_Block_GO, {.footwork = true, .block = true, .opponent = true});
}

// Each block chimes and raises the shown count. The first gives 1/2 and the lesson goes on; the
// second gives 2/2, ticks the box and finishes. Later blocks stop at the lesson test.
void TutorialScript::RecievesBlocks() {
    if (lesson != Lesson::Blocking) return;
    successSound->SucessSound();
    BLock_Text->SetFormat(Tr("YOUR   BLOCKS   {0}/2"), ++BlockCounterInt);
    if (BlockCounterInt >= kBlocksNeeded && Tick(lesson, 0)) Finish(YouGotI2, kAfterBlocks, *NextEventDogeGO);
}

void TutorialScript::Start_Dodgeing_Event() {
    Begin(Lesson::Dodging, *NextEventDogeGO, {.footwork = true, .dodge = true, .opponent = true});
}

// The opening of a dodge window is enough to pass; no blow has to miss.
void TutorialScript::SendEndOfDodingEvent() {
    if (Tick(Lesson::Dodging, 0)) Finish({}, kAfterDodge, *NextEvent_ClinchGO);
}

void TutorialScript::Start_Rage_Event() {
    Begin(Lesson::Rage, *Start_Specials_GO, {.footwork = true, .block = true, .dodge = true, .opponent = true});
    // Set before the object is shown, so the flag is in place when it becomes active.
    Rage_SoundGO->TutorialBool = true;
    Rage_SoundGO->Owner().Show();
}

void TutorialScript::Reset_Rage_Event() {
    if (!Tick(Lesson::Rage, 0)) return;
    Rage_SoundGO->Owner().Hide();
    Finish({}, 0.0f, *Critical_GO);
}

// Prepares a knock-down that is one step away, with the opponent's chances to dodge and block at
// 0. The boxers are placed before they are turned, and the camera cuts once both are done.
void TutorialScript::Start_Critical() {
    Begin(Lesson::Critical, *Critical_GO, {.footwork = true});
    bout->Human().PlaceAt(*CriticalPos1);
    bout->Computer().PlaceAt(*CriticalPos2);
    for (Boxer& boxer : bout->Both()) {
        boxer.facing.InstantRotation();
        boxer.attacks.DodgeChance = 0;
    }
    bout->AI_CombatScript->Blockchance = 0;
    CutToFightCamera();

    // Street rules know no knock-down.
    bout->StartScriptS->SetRules(RuleSet::Ring);
    HealthScript& opponent = bout->Computer().health;
    opponent.TutorialBool_Critical = false;
    // One short of the maximum: with MaxStepsCounter at 10 the counter starts at 9, so a single
    // further step fills it.
    opponent.CriticalCounter = static_cast<float>(opponent.MaxStepsCounter - 1);
    pending.push_back(Run(AwaitKnockDown()));
}

// Takes the loss of touch as the knock-down. Start_Critical must have switched touch on before
// this runs, or the box would be ticked at once. The lesson does not end here: that waits for the
// Risen notice.
Routine TutorialScript::AwaitKnockDown() {
    // The count takes the controls away.
    while (bout->touchscript->Enabled()) co_await NextFrame();
    Tick(Lesson::Critical, 0);
}

// Does by hand what Finish does elsewhere, because no lesson follows. The lesson becomes None
// before ClearStage, whose SetUp reads it. Time is left frozen, and StartFight lets it run again.
void TutorialScript::CriticalEventEnd2() {
    if (lesson != Lesson::Critical) return;
    GoalsOf(std::exchange(lesson, Lesson::None)).Owner().Hide();
    ClearStage();
    for (Boxer& boxer : bout->Both()) boxer.object.Hide();
    bout->CamScript->Colorize(false);
    Players_Border_GO->Hide();
    Boost->Show();
    FreezeTime(true);
}

}  // namespace game
