#pragma once

#include "engine/input/input.h"
#include "engine/ui/effects.h"

namespace engine {

/// A finger on a control, in canvas units from the control's centre.
struct Pointer {
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    /// Of the control.
    Vec2 size{0.0f};
};

/// A widget that answers to one finger at a time, at any time scale. A finger that comes down on a child reaches it.
/// Hidden, it is gone; disabled, it is no control; not interactable, it is dimmed and swallows the tap.
class Control : public Effect {
public:
    bool interactable = true;
    /// The key that works it, as long as nothing covers it.
    Key key = Key::None;

    bool IsHeld() const { return held; }
    void SetInteractable(bool on) { interactable = on; }

    void Apply(Look& look) const override;

protected:
    friend class Pointers;

    virtual void OnPress(const Pointer&) {}
    /// Each frame while it is held.
    virtual void OnDrag(const Pointer&) {}
    /// `tapped` is false when the finger left the control, or was taken from it.
    virtual void OnRelease(bool /*tapped*/) {}
    /// Whether a scroll view around it must leave a moving finger to it.
    virtual bool KeepsDrags() const { return false; }

    bool IsHovered() const { return hovered; }

private:
    bool held = false;
    bool hovered = false;
};

}  // namespace engine
