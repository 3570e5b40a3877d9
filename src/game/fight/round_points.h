#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class Text;
}

namespace game {

/// The judges' totals, and the decision after the last round.
class WinningByPoints : public CombatComponent {
public:
    int Player1Points2 = 0;
    int Player2Points2 = 0;

    /// Stops the fight and ends the bout on points. Equal totals go to player 1.
    void WinPoints();

private:
    Routine DelayLogo();
};

/// The score card of the rounds that the clock has ended.
class RoundPoints : public GameComponent {
public:
    /// One slot for each round.
    List<Handle<engine::Text>> RoundsTextPlayer1;
    List<Handle<engine::Text>> RoundsTextPlayer2;
    Handle<Object> ScoreBoardGO;
    Handle<WinningByPoints> totals;
    /// The points that each side loses at the next scoring, one for each time it went down.
    int ExtraMinuesPlayer1 = 0;
    int ExtraMinuesPlayer2 = 0;
    int RoundCounter = 0;

    void CalcRoundText3(bool Player1WinTheRoundBool);
};

}  // namespace game
