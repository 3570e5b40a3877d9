/*
 * Shows the cards around the two tutorial bouts and passes from one bout to the next. The booking
 * in storage drives it: BoutBegins and BoutIsOver read it, pick the card by its rule set and show
 * none without it. Cards go through Explain, which freezes time until FreezeTime is called with
 * false. The booking is deleted after the ring bout, on quitting, or when the scene is left
 * without a handover.
 */
#include "game/tutorial/tutorial_bouts.h"

#include "engine/core/declare.h"
#include "game/combat/touch_script.h"
#include "game/presentation/slow_freeze.h"
#include "game/tutorial/tutorial_records.h"

namespace game {
namespace {

constexpr float kSecondsToTheRules = 3.0f;
constexpr float kSecondsToTheVerdict = 2.0f;
constexpr float kSecondsToTheNextBout = 1.0f;

}  // namespace

RC_COMPONENT(TutorialBouts) {
    RC_FIELDS(bout, slowFreeze, tutorialBlocker, tutorialBrawlingRules, tutorialParagonRules, tutorialAboutMoveKO);
    RC_FIELDS(tutorialSwitchMode, tutorialFinishedParagonFight, tutorialFinishedTutorialFights, wonLines, lostLines);
    RC_OPERATIONS(FreezeTime, LoadLevelTutorial, StartMoveKoDelay, StartFinishedTutorial, FinishTutorialFights);
}

void TutorialBouts::BoutBegins() {
    // The rule set is copied into the callback, so the card does not depend on what storage holds
    // three seconds later.
    if (const auto rules = BookedTutorialBout(Stores()))
        After(kSecondsToTheRules, [=, this] { TutorialRules(*rules); });
}

void TutorialBouts::TutorialRules(RuleSet rules) {
    Explain(rules == RuleSet::Street ? *tutorialBrawlingRules : *tutorialParagonRules);
}

Routine TutorialBouts::TutorialShowAboutKoMove(float waitTime) {
    co_await Seconds(waitTime);
    // Not across a clinch or the end of the bout.
    while (!bout->touchscript->Enabled()) co_await NextFrame();
    Explain(*tutorialAboutMoveKO);
}

void TutorialBouts::BoutIsOver(bool won) {
    for (const Handle<Object>& line : wonLines) line->SetActive(won);
    for (const Handle<Object>& line : lostLines) line->SetActive(!won);
    const auto rules = BookedTutorialBout(Stores());
    // An empty booking equals neither rule set, so an ordinary bout schedules no card.
    if (rules == RuleSet::Street) After(kSecondsToTheVerdict, [this] { FinishBrawlingTutorial(); });
    if (rules == RuleSet::Ring) After(kSecondsToTheVerdict, [this] { FinishParagonTutorial(); });
}

void TutorialBouts::FinishParagonTutorial() {
    Explain(*tutorialFinishedParagonFight);
    EndTutorialBouts(Stores());
}

void TutorialBouts::StartFinishedTutorial(float waitTime) {
    After(waitTime, [this] { FinishTutorialFights(); });
}

void TutorialBouts::Explain(Object& panel) {
    tutorialBlocker->Show();
    panel.Show();
    FreezeTime(true);
}

void TutorialBouts::FreezeTime(bool freeze) {
    slowFreeze->Set(freeze);
}

void TutorialBouts::LoadLevelTutorial(std::string levelName) {
    // Must be set before the scene unloads; otherwise OnSceneUnload would delete the booking
    // written on the next line, and the ring bout would open as an ordinary one.
    handingOver = true;
    BookTutorialBout(Stores(), RuleSet::Ring);
    After(kSecondsToTheNextBout, [this, levelName] { GetWorld().LoadScene(levelName); });
}

void TutorialBouts::OnSceneUnload() {
    if (!handingOver) EndTutorialBouts(Stores());
}

void TutorialBouts::OnQuit() {
    EndTutorialBouts(Stores());
}

}  // namespace game
