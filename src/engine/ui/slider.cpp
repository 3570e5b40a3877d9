#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/notation.h"

namespace engine {

void Slider::SetValue(float newValue) {
    // Limits may run either way: a control whose value falls toward its right end has `min` above `max`.
    value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, std::min(min, max), std::max(min, max));
    const float share = InverseLerp(min, max, value);
    if (bar) bar->fill = share;
    if (knob) knob->anchor.x = share;
}

void Slider::Apply(Look& look) const {
    Control::Apply(look);
    look.touchable &= draggable;
}

void Slider::OnDrag(const Pointer& pointer) {
    const float reach = (pointer.size.x - (knob ? SizeOf(knob->Owner()).x : 0.0f)) / 2;
    const float before = value;
    SetValue(Lerp(min, max, InverseLerp(-reach, reach, pointer.position.x)));
    if (value != before) changed(value);
}

RC_COMPONENT(Slider) {
    RC_FIELDS(value, min, max, wholeNumbers, draggable, interactable, changed, released);
    RC_OPTIONAL(bar, knob);
    RC_OPERATIONS(SetValue, SetInteractable);
}

}  // namespace engine
