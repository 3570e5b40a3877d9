#pragma once

#include "engine/core/actions.h"
#include "engine/ui/control.h"

namespace engine {

class Image;
class Rect;

/// A value between two limits, `min` at the left end and `max` at the right, which may be the smaller. Without
/// `draggable` it is a plain gauge.
class Slider : public Control {
public:
    float value = 0.0f;
    float min = 0.0f;
    float max = 1.0f;
    bool wholeNumbers = false;
    bool draggable = true;
    /// Filled by the value.
    Handle<Image> bar;
    /// Anchored at the value.
    Handle<Rect> knob;
    /// After the player has changed the value, and after they let go.
    ValueActions changed;
    ValueActions released;

    /// Holds the value inside the limits. Does not call `changed`.
    void SetValue(float newValue);

    void Apply(Look& look) const override;
    void OnLateFrame() override { SetValue(value); }

private:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(bool) override { released(value); }
    bool KeepsDrags() const override { return true; }
};

}  // namespace engine
