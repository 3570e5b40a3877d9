/*
 * Routes fingers, then keys, then the mouse to the widgets that the Ui arranges. A press stores
 * the control under its finger or key and sets `held`, which both kinds of input share, so a
 * control held by one is not pressed by the other. Later calls of Dispatch look the holding up,
 * pass drags on and end it with Release, telling the control whether it was tapped. A finger that
 * travels far enough may move from its control to a scroll view around it.
 */
#include "engine/ui/pointers.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 12.0f, kWheelStep = 90.0f;
/// How far a finger may slide off a control and still tap it.
constexpr float kTapSlop = 16.0f;

Pointer PointerOn(const Widget& widget, const Touch& touch) {
    const Vec2 position = widget.toScreen.Undo(touch.position);
    // Both ends of the movement are taken back to canvas units, so the widget's position cancels
    // out and only its scale and turn affect the delta.
    return {position, position - widget.toScreen.Undo(touch.position - touch.delta), widget.size};
}

Handle<ScrollView> ViewAround(const Object& object) {
    return object.Parent() ? object.Parent()->GetInParents<ScrollView>() : nullptr;
}

}  // namespace

void Pointers::Dispatch() {
    // A finger that begins again drops its old entry; Begin enters it anew only when it lands on a
    // widget.
    std::erase_if(taken, [this](int finger) {
        const Touch* touch = input.FindTouch(finger);
        return !touch || touch->phase == TouchPhase::Began;
    });
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch);
        else if (auto holding = byFinger.extract(touch.finger); holding && holding.mapped())
            Continue(touch, holding.mapped());
    }
    DispatchKeys();
    DispatchMouse();
}

void Pointers::Begin(const Touch& touch) {
    const Widgets widgets = ui.Arrange();
    const Widget* hit = widgets.At(touch.position);
    if (!hit) return;
    taken.insert(touch.finger);
    if (!hit->control || !hit->interactable || hit->control->held) {
        // A list must scroll also when the finger comes down on a locked entry.
        const Handle<ScrollView> view = ViewAround(*hit->object);
        if (!view || view->held) return;
        byFinger[touch.finger] = view;
        return Press(*view, {});
    }
    byFinger[touch.finger] = hit->control;
    Press(*hit->control, PointerOn(Locate(hit->control->Owner()), touch));
}

void Pointers::Continue(const Touch& touch, Handle<Control> control) {
    const Widget widget = Locate(control->Owner());
    if (!control->ActiveAndEnabled() || !widget.interactable || touch.phase == TouchPhase::Canceled)
        return Release(*control, false);
    // Comes before OnDrag, so a control that loses the finger does not also see the movement that
    // scrolls the list.
    if (HandToScrollView(touch, *control, widget.pixelsPerUnit)) return;

    const Pointer pointer = PointerOn(widget, touch);
    world.Guard(*control, [&] { control->OnDrag(pointer); });
    if (!touch.IsOver())
        byFinger[touch.finger] = control;
    else
        Release(*control,
                widget.ScreenBox().Inset({-kTapSlop, -kTapSlop, -kTapSlop, -kTapSlop}).Contains(touch.position));
}

bool Pointers::HandToScrollView(const Touch& touch, Control& control, float pixelsPerUnit) {
    // At 2 pixels per unit, 24 pixels of travel make 12 units and reach the threshold.
    const Vec2 travel = (touch.position - touch.start) / pixelsPerUnit;
    if (control.KeepsDrags() || glm::length(travel) < kDragThreshold) return false;
    Handle<ScrollView> view = ViewAround(control.Owner());
    // Climbs past views that cannot move this way, so a sideways drag in a vertical list can reach
    // a horizontal one around it.
    while (view && (view->held || !view->ActiveAndEnabled() || !view->Follows(travel)))
        view = ViewAround(view->Owner());
    if (!view) return false;
    Release(control, false);
    Press(*view, {});
    // Goes no deeper than one call, since a scroll view keeps its drags.
    Continue(touch, view);
    return true;
}

void Pointers::DispatchKeys() {
    // Runs before the typing check, so held keys are still let go while text is entered. A control
    // switched off under its key is released without a tap.
    std::erase_if(byKey, [this](const auto& holding) {
        const auto& [key, control] = holding;
        if (control && control->ActiveAndEnabled() && input.IsHeld(key)) return false;
        if (control) Release(*control, control->ActiveAndEnabled());
        return true;
    });
    if (input.IsTyping()) return;
    for (Key key : input.PressedKeys()) {
        const Widgets widgets = ui.Arrange();
        // Searches from the back, so of several controls with the same key the last that can be
        // reached gets it.
        const auto keyed = std::find_if(widgets.rbegin(), widgets.rend(), [&](const Widget& widget) {
            return widget.control && widget.control->key == key && widget.interactable && widgets.Reach(widget);
        });
        if (keyed == widgets.rend() || keyed->control->held) continue;
        byKey[key] = keyed->control;
        Press(*keyed->control, {.size = keyed->size});
    }
}

void Pointers::DispatchMouse() {
    if (std::exchange(mouse, input.MousePosition()) == input.MousePosition() && input.Wheel() == 0.0f) return;
    const Widgets widgets = ui.Arrange();
    const Widget* hit = widgets.At(mouse);
    if (hovered) hovered->hovered = false;
    hovered = hit ? hit->control : nullptr;
    if (hovered) hovered->hovered = true;
    if (const Handle<ScrollView> view = hit ? hit->object->GetInParents<ScrollView>() : nullptr;
        view && input.Wheel() != 0.0f)
        view->ScrollBy(Vec2(-input.Wheel() * kWheelStep));
}

void Pointers::Press(Control& control, const Pointer& pointer) {
    control.held = true;
    world.Guard(control, [&] { control.OnPress(pointer); });
}

void Pointers::Release(Control& control, bool tapped) {
    control.held = false;
    world.Guard(control, [&] { control.OnRelease(tapped); });
}

}  // namespace engine
