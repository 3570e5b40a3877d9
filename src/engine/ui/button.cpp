/*
 * Turns presses into visual feedback, sounds and actions for buttons, toggles and tabs. OnPress
 * and OnRelease stamp the real time, from which Apply works out the animation without keeping any
 * other state. A tap ends in the virtual Click, which Toggle extends to flip its state; Tabs
 * listens to its toggles to keep one of them on.
 */
#include "engine/ui/button.h"

#include "engine/ui/notation.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

void Brighten(Color& tint, float factor) {
    tint = {tint.r * factor, tint.g * factor, tint.b * factor, tint.a};
}

}  // namespace

void Control::Apply(Look& look) const {
    constexpr float kLockedBrightness = 0.5f;
    look.interactable &= interactable;
    if (!interactable) Brighten(look.tint, kLockedBrightness);
}

void Button::Apply(Look& look) const {
    constexpr float kSinkSeconds = 0.05f, kRiseSeconds = 0.22f;
    constexpr float kHeldBrightness = 0.85f, kHoveredBrightness = 1.12f;
    Control::Apply(look);
    // A sink of 1 turns off the whole response, the hover brightening included.
    if (sink == 1.0f || !interactable) return;
    const auto since = static_cast<float>(Time().RealNow() - changedAt);
    // Depth goes from 0 to 1 while held and back after release. OutBack overshoots, so depth dips
    // below 0 and the button briefly grows past its full size. Half way down, a sink of 0.94 gives
    // a scale of 0.97.
    const float depth =
        IsHeld() ? Clamp01(since / kSinkSeconds) : 1.0f - Eased(Ease::OutBack, Clamp01(since / kRiseSeconds));
    look.scale *= 1.0f + (sink - 1.0f) * depth;
    Brighten(look.tint, Lerp(IsHovered() ? kHoveredBrightness : 1.0f, kHeldBrightness, depth));
}

void Button::Click() {
    tap();
}

void Button::OnPress(const Pointer&) {
    changedAt = Time().RealNow();
    press();
}

void Button::OnRelease(bool tapped) {
    changedAt = Time().RealNow();
    release();
    if (!tapped) return;
    Service<Ui>().PlaySound(sound);
    Click();
}

void Toggle::SetOn(bool on) {
    isOn = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::Click() {
    // The state flips before any listener runs, so both changed and tap see the new one.
    SetOn(!isOn);
    changed(isOn);
    Button::Click();
}

void Tabs::OnWake() {
    toggles = Owner().GetAllInChildren<Toggle>();
    for (int index = 0; index < toggles.Count(); ++index) {
        toggles[index]->changed.Add([tabs = Handle(this), index] {
            // Tapping the tab that is already on has just switched its toggle off; Select switches
            // it back on, and changed is still called.
            tabs->Select(index);
            tabs->changed(index);
        });
    }
    Select(selected);
}

void Tabs::Select(int index) {
    selected = index;
    for (int i = 0; i < toggles.Count(); ++i) toggles[i]->SetOn(i == index);
    for (int i = 0; i < pages.Count(); ++i) pages[i]->SetActive(i == index);
}

RC_COMPONENT(Button) {
    RC_INLINE(tap);
    RC_FIELDS(press, release, interactable, key, sound, sink);
    RC_OPERATIONS(Click, SetInteractable);
}

RC_COMPONENT(Toggle) {
    RC_FIELDS(isOn, changed, interactable, key, sound, sink);
    RC_OPTIONAL(onMark, offMark);
    RC_OPERATIONS(Click, SetOn, SetInteractable);
}

RC_COMPONENT(Tabs) {
    RC_FIELDS(pages, selected, changed);
    RC_OPERATIONS(Select);
}

}  // namespace engine
