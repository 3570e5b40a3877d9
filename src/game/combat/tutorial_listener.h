#pragma once

#include "game/core/game_component.h"

namespace game {

/// What combat tells the tutorial. Each report is made only while the reporting component's tutorial flag is set.
class TutorialListener : public GameComponent {
public:
    virtual void RecieveResult_Moevemnt_Backward_1() = 0;
    virtual void RecieveResult_Moevemnt_Backward_1_BIG() = 0;

    virtual void Tutorial_Jab() = 0;
    virtual void TutorialHooks() = 0;
    virtual void Tutorial_UpperCut() = 0;
    virtual void TutorialBodyPunches() = 0;

    virtual void FreezeTutorial_Clinch() = 0;
    virtual void StartClinchInfo() = 0;
    virtual void EndOf_Clinch_Event_Tutorial() = 0;

    virtual void FreezeTutorial_TakeDown() = 0;
    virtual void FreezeTutorial_Ground_PunchesHints() = 0;
    virtual void FreezeGround_bottom_Clinch_Hints() = 0;
    virtual void END_Ground() = 0;

    virtual void Reset_Rage_Event() = 0;

    /// The clinch techniques tried so far.
    int clinchCounter = 0;
};

}  // namespace game
