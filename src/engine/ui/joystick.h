#pragma once

#include "engine/ui/control.h"

namespace engine {

class Rect;

/// An on-screen stick. Its own rectangle is the zone that takes the finger.
class Joystick : public Control {
public:
    Handle<Rect> base;
    /// A child of the base.
    Handle<Rect> knob;
    /// How far the knob travels, in canvas units.
    float reach = 70.0f;
    /// The share of the reach within which the stick counts as at rest.
    float deadZone = 0.12f;
    /// Whether the base jumps under a finger that comes down outside it.
    bool follows = true;

    /// A unit vector, or zero at rest.
    Vec2 Direction() const { return Deflection() > 0.0f ? glm::normalize(push) : Vec2(0.0f); }
    /// From 0 at rest to 1 at the rim.
    float Deflection() const { return glm::length(push) > deadZone ? glm::length(push) : 0.0f; }
    /// Returns it to rest. A finger that stays on it moves it again.
    void Reset();

private:
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(bool) override;
    bool KeepsDrags() const override { return true; }

    Vec2 push{0.0f};
    Vec2 center{0.0f};
    /// How far the base has jumped from its place.
    Vec2 jump{0.0f};
};

}  // namespace engine
