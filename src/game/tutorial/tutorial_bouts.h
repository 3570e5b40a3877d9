#pragma once

#include "game/combat/combat_scene.h"
#include "game/core/game_mode.h"

namespace game {

class SlowFreeze;

/// Explains the two bouts that follow the course, first under street rules and then under ring rules. It sits on the
/// fight scene's game-logic object, and does nothing in an ordinary bout.
class TutorialBouts : public CombatComponent {
public:
    /// The driver calls this as the fighters walk in.
    void BoutBegins();
    /// The ending calls this after a knock-out, whoever won; the closing card says which.
    void BoutIsOver(bool won);

    void FreezeTime(bool freeze);
    /// Goes on from the street bout to the ring bout.
    void LoadLevelTutorial(std::string levelName);
    void StartMoveKoDelay(float waitTime) { Run(TutorialShowAboutKoMove(waitTime)); }
    void StartFinishedTutorial(float waitTime);
    void FinishTutorialFights() { Explain(*tutorialFinishedTutorialFights); }

    Handle<SlowFreeze> slowFreeze;
    Handle<Object> tutorialBlocker;
    Handle<Object> tutorialBrawlingRules;
    Handle<Object> tutorialParagonRules;
    Handle<Object> tutorialAboutMoveKO;
    Handle<Object> tutorialSwitchMode;
    Handle<Object> tutorialFinishedParagonFight;
    Handle<Object> tutorialFinishedTutorialFights;
    /// The lines of the closing cards that tell the result: those shown after a win, and those after a defeat.
    List<Handle<Object>> wonLines;
    List<Handle<Object>> lostLines;

private:
    void OnSceneUnload() override;
    void OnQuit() override;

    void TutorialRules(RuleSet rules);
    Routine TutorialShowAboutKoMove(float waitTime);
    void FinishBrawlingTutorial() { Explain(*tutorialSwitchMode); }
    void FinishParagonTutorial();
    void Explain(Object& panel);

    bool handingOver = false;
};

}  // namespace game
