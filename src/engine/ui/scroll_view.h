#pragma once

#include "engine/ui/control.h"

namespace engine {

class Rect;

/// A window onto a larger child, which a finger drags and flings and the wheel turns. The content should be anchored
/// at the top left.
class ScrollView : public Control {
public:
    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    /// A mark outside the view that shows which part is in view; hidden while all of it is.
    Handle<Rect> thumb;

    /// From (0, 0), the content's bottom left, to (1, 1), its top right.
    Vec2 NormalizedPosition() const;
    /// Also stops a fling.
    void SetNormalizedPosition(Vec2 position);
    void ScrollToStart();
    /// Brings a descendant as near to the middle of the view as the content allows.
    void CenterOn(Handle<Object> item);
    /// Scrolls as little as shows all of a descendant, or centres on it when it is larger than the view.
    void BringIntoView(Handle<Object> item);
    /// Moves by canvas units, rightward and downward through the content.
    void ScrollBy(Vec2 distance);
    /// Whether a finger that has moved by `travel` means to scroll.
    bool Follows(Vec2 travel) const;

    void Apply(Look& look) const override;
    void OnFrame() override;

private:
    void OnPress(const Pointer&) override { velocity = Vec2(0.0f); }
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrags() const override { return true; }

    Vec2 Axes() const { return {horizontal, vertical}; }
    /// How far the content reaches beyond the view.
    Vec2 Range() const;
    void ShowThumb(Vec2 range);

    /// Distance from the content's top left to the view's.
    Vec2 scroll{0.0f};
    Vec2 velocity{0.0f};
};

}  // namespace engine
