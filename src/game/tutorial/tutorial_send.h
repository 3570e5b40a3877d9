#pragma once

#include "game/core/game_component.h"

namespace game {

class TutorialScript;

/// Sits beside the player's animator, and passes the events of its step clips on to the footwork lessons.
class Tutorial_Send : public GameComponent {
public:
    /// "Forward", "Backward", "Left" or "Right"; the leap back is "Backwar", so that a mere step cannot pass for it.
    void Tutorial_Send_MoveString(std::string MoveString);
    /// Lets a punch stand in for a small step.
    void Tutorial_Send_PunchString(std::string PunchString);

    bool TutorialBool = false;
    /// The small steps are done, and the same names now report big ones.
    bool SecondStageBool = false;
    Handle<TutorialScript> TutorialGO;
};

/// The main menu's way into the course.
class Tutorial_Selection : public GameComponent {
public:
    /// Notes which course was asked for. There is only the full one.
    void TutorialSelection(int TutorialInt);
    /// Makes the course lead back to the main menu.
    void TakeAgain();
};

}  // namespace game
