// The lessons of the clinch and the ground.

#include "engine/ui/button.h"
#include "game/combat/ai_combat.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/fight_controls.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/tutorial/checklist.h"
#include "game/tutorial/tutorial_script.h"

namespace game {
namespace {

// The values number the boxes of the clinch checklist and also serve as clinchCounter, so their
// order must match that of clinchInfoPanels and clinchButtons.
enum ClinchBox { kClinchBox, kDefensiveClinchBox, kPushOffBox };
enum GroundBox { kTakedownBox, kElbowBox, kHammerBox, kSubmissionBox };

constexpr int kKneeStrike = 118;
/// The ground blows that earn each ground button, which a pupil should not have to wait for.
constexpr int kBlowsPerGroundButton = 2;

// Delays in seconds
constexpr float kClinchHintDelay = 0.25f;
// Shared by three waits: the one before the next clinch card, the delay of the knee strike and the
// interval at which OfferTakedowns looks again. A change here moves all three.
constexpr float kSecondsToPart = 0.8f;
constexpr float kPushOffSeconds = 1.0f;
constexpr float kAfterClinch = 1.25f;
constexpr float kAfterKnee = 2.75f;
constexpr float kTakedownHintDelay = 0.6f;
constexpr float kGroundHintDelay = 0.65f;
constexpr float kGroundBlowSeconds = 1.0f;
constexpr float kReversalDelay = 0.2f;
constexpr float kReversalHintDelay = 0.3f;
constexpr float kSubmissionHintDelay = 3.25f;
constexpr float kAfterSubmission = 6.75f;
constexpr float kSecondsToTheTakedown = 0.8f;
constexpr float kAfterEscape = 1.5f;

}  // namespace

void TutorialScript::Start_Clinch_Event() {
    Begin(Lesson::Clinch, *NextEvent_ClinchGO, {});
    ShowClinchInfo();
}

// Once clinchCounter has passed the last card, the pupil hears praise and time is not frozen. A
// card needs a button at the same index, because only the cards are checked.
void TutorialScript::ShowClinchInfo() {
    if (clinchInfoPanels.HasIndex(clinchCounter))
        Explain(*clinchInfoPanels[clinchCounter], *clinchButtons[clinchCounter]);
    else
        Say(Yess);
}

void TutorialScript::StartClinchInfo() {
    if (lesson == Lesson::Clinch) pending.push_back(After(kSecondsToPart, [this] { ShowClinchInfo(); }));
}

// Takes the holds strictly in turn, since only the box at clinchCounter can be ticked. The switch
// sees the old value: the first press ticks box 0, calls ClinchFunction and leaves 1, the index of
// the next card. After the push-off the counter is 3 and further presses return at once.
void TutorialScript::PressedClinchButton() {
    if (clinchCounter > kPushOffBox || !Tick(Lesson::Clinch, clinchCounter)) return;
    Controller& controller = *bout->ControllerScript;
    switch (clinchCounter++) {
        case kClinchBox: return controller.ClinchFunction();
        case kDefensiveClinchBox: return controller.DefensiveClinchFunction();
        case kPushOffBox:
            controller.Clinch_PushOff();
            pending.push_back(After(kPushOffSeconds, [this] { EndOf_Clinch_Event_Tutorial(); }));
    }
}

// The count rises on each call, whatever the lesson. In the knee lesson the hint comes every time,
// otherwise only when the count reaches 1.
void TutorialScript::FreezeTutorial_Clinch() {
    const bool firstHold = ++EndOF_CLinch_COutner == 1;
    if (lesson == Lesson::Knee)
        HintAfter(kClinchHintDelay, *KNee_CLinch_Hints_GO);
    else if (firstHold)
        HintAfter(kClinchHintDelay, *NextEvent_ClinchGO_Hint);
}

void TutorialScript::ContinueWithClinch() {
    // Has to choose by the same test as FreezeTutorial_Clinch, or the wrong hint would be hidden
    // and the shown one would stay up.
    Resume(lesson == Lesson::Knee ? *KNee_CLinch_Hints_GO : *NextEvent_ClinchGO_Hint);
}

void TutorialScript::EndOf_Clinch_Event_Tutorial() {
    if (lesson == Lesson::Clinch) {
        Finish(Yess, kAfterClinch, *Knee_Clinch_Border_GO);
    } else if (Tick(Lesson::Knee, 0)) {
        Finish(YouGotI2, kAfterKnee, *Next_Event_Ground);
        // Kept out of pending and scheduled after Finish, which cancels what pending holds. The
        // strike starts at 0.8 s, leaving 1.95 s before the stage is cleared at 2.75 s.
        After(kSecondsToPart, [this] { PerformAttack(kKneeStrike); });
    }
}

void TutorialScript::Start_Clinch_Event_Activ() {
    Begin(Lesson::Knee, *Knee_Clinch_Border_GO, {.special = true});
    bout->Human().attacks.SuperBtn1Int = SuperRole::Knee;
    bout->controls->Award(bout->controls->SuperPunchBtn1, ClinchImage_Knee);
}

void TutorialScript::Start_Ground_Tackle_Event() {
    Begin(Lesson::Takedown, *Next_Event_Ground, {.special = true});
    bout->ControllerScript->TakeDownList = {static_cast<int>(Takedown::Slam)};
    bout->Computer().health.GroundPunchIntervall2 = kBlowsPerGroundButton;
    pending.push_back(Run(OfferTakedowns()));
}

// Has no exit of its own and runs until Finish cancels it through pending. While the button still
// holds the takedown role nothing is offered again, so an unused offer does not move the player a
// second time.
Routine TutorialScript::OfferTakedowns() {
    InputScript& attacks = bout->Human().attacks;
    // A lost struggle stands the fighters up again, and the lesson needs another try.
    for (;;) {
        const bool standing = bout->Human().IsIdle(rig::kPaired) && !attacks.NoEventBool;
        if (standing && attacks.SuperBtn1Int != SuperRole::Takedown) {
            CloseIn();
            attacks.SuperBtn1Int = SuperRole::Takedown;
            bout->AllButtonsGO->Show();
            bout->controls->Award(bout->controls->SuperPunchBtn1, Ground_Tackle_Image);
        }
        // Without this wait the loop would never hand control back to the frame.
        co_await Seconds(kSecondsToPart);
    }
}

void TutorialScript::FreezeTutorial_TakeDown() {
    HintAfter(kTakedownHintDelay, *TakeDownHints_GO);
}

void TutorialScript::FreezeTutorial_Ground_PunchesHints() {
    if (Tick(Lesson::Takedown, kTakedownBox)) HintAfter(kGroundHintDelay, *GroundHints_GO);
    if (lesson == Lesson::FromBelow) HintAfter(kGroundHintDelay, *Ground_Bottom_Hints);
}

void TutorialScript::PressedElbow() {
    pending.push_back(After(kGroundBlowSeconds, [this] { Tick(Lesson::Takedown, kElbowBox); }));
}

void TutorialScript::PressedHammer() {
    pending.push_back(Run(Freeze_Tackle_CLinchAI()));
}

Routine TutorialScript::Freeze_Tackle_CLinchAI() {
    co_await Seconds(kGroundBlowSeconds);
    if (!Tick(Lesson::Takedown, kHammerBox)) co_return;
    co_await Seconds(kReversalDelay);
    if (Submission_Bool) co_return;
    bout->controls->MiniGameButton->interactable = false;
    bout->Computer().ground.Submission2(0);
    co_await Seconds(kReversalHintDelay);
    // A submission that came meanwhile has ended the reversal.
    if (!Submission_Bool) HintAfter(0.0f, *AI_Tackled_Event_GO);
}

void TutorialScript::PressedSubmission() {
    Submission_Bool = true;
    Tick(Lesson::Takedown, kSubmissionBox);
}

void TutorialScript::FreezeSubmissionHints_FUNC() {
    HintAfter(kSubmissionHintDelay, *Submission_Hints_GO);
}

void TutorialScript::Continue_WithSubmissions() {
    Resume(*Submission_Hints_GO);
    if (lesson == Lesson::Takedown) FinishWithPraise(YouGotIt, kAfterSubmission, *Start_Ground_Bottom_Event);
}

void TutorialScript::StartGroundBottom_Event() {
    Begin(Lesson::FromBelow, *Start_Ground_Bottom_Event, {});
    pending.push_back(Run(PinThePlayer()));
}

Routine TutorialScript::PinThePlayer() {
    co_await Seconds(kSecondsToTheTakedown);
    BringDown(*bout, bout->Computer(), Takedown::Trip);

    // The way out is on offer whenever the ground buttons are, however often the struggle is lost.
    const FightControls& controls = *bout->controls;
    // The reference is held across frames, so the list needs at least one entry and must not be
    // rebuilt while this routine runs.
    const MoveButton& escape = controls.SuperGroundBtns_Passiv.front();
    for (;;) {
        if (controls.GroundBarGO->Active() && !escape.button->Owner().Active())
            controls.Award(escape, controls.ClinchImage);
        co_await NextFrame();
    }
}

void TutorialScript::FreezeGround_bottom_Clinch_Hints() {
    HintAfter(kGroundHintDelay, *Free_Ground_Bottom_Clinch_Hints_GO);
}

void TutorialScript::END_Ground() {
    // Finish also cancels PinThePlayer, which would otherwise go on offering the way out.
    if (Tick(Lesson::FromBelow, 0)) FinishWithPraise(YouGotIt, kAfterEscape, *Start_Specials_GO);
}

}  // namespace game
