/*
 * Works out where objects stand on the screen and which of them a finger meets. State flows from
 * parent to child: Grow copies the parent's widget, applies the object's own components and passes
 * on a space and a clip for its children. AddBranch walks down a whole tree this way, while
 * BranchOf climbs to the root first and comes back along one line of ancestors to find a single
 * object.
 */
#include "engine/ui/widget.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// A widget, and what it hands down to its children.
struct Branch {
    Widget widget;
    Affine childSpace;
    Box childClip;
};

// Also writes to the widget: an enabled control or blocking graphic makes it block, and a control
// of its own replaces the one copied from the parent.
Look LookOf(Widget& widget) {
    Look look;
    for (const auto& component : widget.object->Components()) {
        if (!component->Enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            widget.blocks |= graphic->blocks;
        } else if (auto* effect = dynamic_cast<Effect*>(component.get())) {
            effect->Apply(look);
            if (auto* control = dynamic_cast<Control*>(effect)) {
                widget.control = control;
                widget.blocks = true;
            }
        }
    }
    return look;
}

/// From a widget's own space to its parent's.
Affine PlacementOf(const Object& object, Box box, const Look& look) {
    const Handle<Rect> rect = object.Get<Rect>();
    // The pivot as an offset from the centre: (0, 0.5) in a box of 100 by 40 becomes (-50, 0).
    const Vec2 pivot = rect ? (Vec2(rect->pivot) - 0.5f) * box.Size() : Vec2(0.0f);
    const Quat turn =
        look.degrees == 0.0f ? object.LocalRotation() : object.LocalRotation() * AngleAxis(look.degrees, kForward);
    Affine placement{.x = Vec2(turn * kRight) * object.LocalScale().x, .y = Vec2(turn * kUp) * object.LocalScale().y};
    // Adding the pivot and taking away its transformed self keeps that point still while the
    // object turns and scales. The look's scale comes after, so it grows the widget about its
    // centre instead.
    placement.origin = box.Center() + Vec2(object.LocalPosition()) + look.shift + pivot - placement.Turn(pivot);
    placement.x *= look.scale;
    placement.y *= look.scale;
    return placement;
}

Branch Grow(const Branch& parent, Object& object, Box box) {
    Widget widget = parent.widget;
    widget.object = &object;
    widget.size = box.Size();
    widget.clip = parent.childClip;
    // Not inherited, unlike the flags below; LookOf sets it from the object's own components.
    widget.blocks = false;

    const Look look = LookOf(widget);
    widget.toScreen = parent.childSpace * PlacementOf(object, box, look);
    widget.tint = widget.tint * look.tint;
    widget.interactable &= look.interactable;
    widget.touchable &= look.touchable;
    // Clipping starts with the children; the object itself keeps the clip it was given.
    return {widget, widget.toScreen * Affine{look.childShift},
            look.clips ? widget.clip.Overlap(widget.ScreenBox()) : widget.clip};
}

Branch Root(Object& object, float pixelsPerUnit) {
    const Vec2 screen = object.GetWorld().Service<Screen>().Size();
    const Branch whole{.widget = {.pixelsPerUnit = pixelsPerUnit},
                       .childSpace = {screen / 2.0f, {pixelsPerUnit, 0.0f}, {0.0f, pixelsPerUnit}},
                       .childClip = {Vec2(0.0f), screen}};
    // The root box is the screen in canvas units: 960 by 540 for 1920 by 1080 at 2 pixels per
    // unit.
    return Grow(whole, object, Box::OfSize(screen / pixelsPerUnit));
}

void AddBranch(Widgets& widgets, const Branch& branch) {
    // Parents go in before their children, the back-to-front order that At relies on.
    widgets.push_back(branch.widget);
    for (auto [child, box] : PlaceChildren(*branch.widget.object, branch.widget.size))
        AddBranch(widgets, Grow(branch, *child, box));
}

Branch BranchOf(Object& object) {
    // A canvas starts afresh from the screen, even below another object, and takes nothing from
    // its ancestors.
    if (const Handle<Canvas> canvas = object.Get<Canvas>()) return Root(object, canvas->PixelsPerUnit());
    if (!object.Parent()) return Root(object, 1.0f);
    const Branch parent = BranchOf(*object.Parent());
    const std::vector<ChildBox> boxes = PlaceChildren(*object.Parent(), parent.widget.size, &object);
    return Grow(parent, object, std::ranges::find(boxes, &object, &ChildBox::child)->box);
}

}  // namespace

bool Widget::IsControl() const {
    return control && &control->Owner() == object;
}

bool Widget::IsVisible() const {
    constexpr float kFaintest = 1e-5f;
    return tint.a > kFaintest && toScreen.Area() != 0.0f && !ScreenBox().Overlap(clip).IsEmpty();
}

bool Widget::Covers(Vec2 pixel) const {
    // A transform without area has no inverse, so it is ruled out before Undo.
    return toScreen.Area() != 0.0f && clip.Contains(pixel) && Box::OfSize(size).Contains(toScreen.Undo(pixel));
}

void Widgets::AddCanvas(const Canvas& canvas) {
    AddBranch(*this, BranchOf(canvas.Owner()));
}

const Widget* Widgets::At(Vec2 pixel) const {
    const auto found = std::find_if(rbegin(), rend(), [&](const Widget& widget) {
        return widget.blocks && widget.touchable && widget.Covers(pixel);
    });
    return found == rend() ? nullptr : &*found;
}

std::optional<Vec2> Widgets::Reach(const Widget& widget) const {
    if (!widget.IsControl()) return std::nullopt;
    const Box inView = widget.ScreenBox().Overlap(widget.clip);
    // The centre is tried first, then points toward the edges, for a widget partly covered by
    // others. A part in front still counts if it belongs to the same control.
    for (float y : {0.5f, 0.8f, 0.2f, 0.03f}) {
        for (float x : {0.5f, 0.2f, 0.8f, 0.03f}) {
            const Widget* hit = At(inView.At({x, y}));
            if (hit && hit->control == widget.control) return inView.At({x, y});
        }
    }
    return std::nullopt;
}

Widget Locate(const Object& object) {
    return BranchOf(const_cast<Object&>(object)).widget;
}

Vec2 SizeOf(const Object& widget) {
    return Locate(widget).size;
}

Box ScreenBoxOf(const Object& widget) {
    return Locate(widget).ScreenBox();
}

Vec2 ToWidget(const Object& widget, Vec2 pixel) {
    return Locate(widget).toScreen.Undo(pixel);
}

}  // namespace engine
