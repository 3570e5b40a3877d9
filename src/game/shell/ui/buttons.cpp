/*
 * A press starts a routine that waits out the hold delay and then clicks at a steady pace until
 * the release cancels it.
 */
#include "game/shell/ui/buttons.h"

#include "engine/core/declare.h"
#include "engine/ui/button.h"

namespace game {

void ButtonHoldManager::OnStart() {
    button = Owner().Get<Button>();
    button->press.Add([this] {
        holdTime = 0.0f;
        flagSwitchCoroutine = Run(SwitchFlagsRapid(switchSpeed));
    });
    button->release.Add([this] { flagSwitchCoroutine.Cancel(); });
}

void ButtonHoldManager::OnFrame() {
    // This adds to what the routine counts itself: by default repeats begin after about 0.3
    // seconds, and after 0.6 with isPC set.
    if (!isPC && button->IsHeld()) holdTime += Time().Delta();
}

Routine ButtonHoldManager::SwitchFlagsRapid(float waitTime) {
    co_await Seconds(waitTime);
    while ((holdTime += Time().Delta()) < holdDelay) co_await NextFrame();
    while (button->IsHeld()) {
        button->Click();
        co_await Seconds(switchSpeed);
    }
}

RC_COMPONENT(ButtonHoldManager) {
    RC_FIELDS(isPC, holdDelay, switchSpeed);
}

}  // namespace game
