#pragma once

#include "game/core/game_component.h"

namespace engine {
class Button;
}  // namespace engine

/// Behaviour for buttons and rows of buttons.
namespace game {

/// Repeats the tap of its object's button for as long as the press that began on it lasts.
class ButtonHoldManager : public GameComponent {
public:
    /// Clear, the hold time passes twice as fast, as suits a finger.
    bool isPC = false;
    float holdDelay = 0.5f;
    /// Seconds between repeats.
    float switchSpeed = 0.1f;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine SwitchFlagsRapid(float waitTime);

    Handle<Button> button;
    float holdTime = 0.0f;
    RoutineHandle flagSwitchCoroutine;
};

}  // namespace game
