#pragma once

#include "game/combat/combat_scene.h"

namespace game {

/// The referee's count and its staging. The computer rises at a count chosen when it fell; the human by filling the
/// struggle bar before nine. Hiding the object ends the count. What is seen and heard of it, `CountCalls` and the
/// camera's cues show from the count's notices (combat_records.h).
class CountDown : public CombatComponent {
public:
    /// Puts the referee and the cameras round the fallen fighter, and takes them away again.
    void SetStage(Boxer& fallen);
    void ClearStage(Boxer& fallen);

    void StartCountDown();
    /// The referee waves the fight on, or off.
    void CallHandsUp();
    void CallOut();
    /// The referee can see that the fighter will not rise.
    void SetRefEndKO();

    Handle<Object> KO_POS;
    Handle<Object> ref_KO_POS;

    /// The human is the one who is down.
    bool PlayerLayDownBool = false;
    /// The fighter is getting up.
    bool GettingUPStop = false;
    /// The count at which the computer rises.
    int GettingUPInt = 0;

private:
    Routine StartCounting();
    /// The fallen fighter's side.
    int FallenSide() const;
};

}  // namespace game
