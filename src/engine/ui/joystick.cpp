/*
 * Turns a finger's place into a push of at most unit length and moves the knob to match. A press
 * fixes the centre that later drags measure from, and the release takes back any jump of the base.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/notation.h"

namespace engine {

void Joystick::Reset() {
    push = knob->offset = Vec2(0.0f);
}

void Joystick::OnPress(const Pointer& pointer) {
    center = ToWidget(Owner(), ScreenBoxOf(base->Owner()).Center());
    if (follows && glm::distance(pointer.position, center) > SizeOf(base->Owner()).x / 2) {
        jump = pointer.position - center;
        base->offset += jump;
        center = pointer.position;
    }
    OnDrag(pointer);
}

void Joystick::OnDrag(const Pointer& pointer) {
    push = (pointer.position - center) / reach;
    // Only pushes beyond the rim are shortened: with a reach of 70, a finger 140 away gives 2,
    // which becomes 1.
    push /= std::max(glm::length(push), 1.0f);
    knob->offset = push * reach;
}

void Joystick::OnRelease(bool) {
    Reset();
    base->offset -= std::exchange(jump, Vec2(0.0f));
}

RC_COMPONENT(Joystick) {
    RC_FIELDS(base, knob, reach, deadZone, follows);
    RC_OPERATIONS(Reset, Deflection);
}

}  // namespace engine
