#pragma once

#include <map>
#include <set>

#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace engine {

class Ui;

/// Hands fingers, keys and the wheel to the controls, and remembers which finger holds which.
class Pointers {
public:
    Pointers(World& world, const Ui& ui) : world(world), ui(ui), input(world.Service<Input>()) {}

    void Dispatch();
    bool Took(int finger) const { return taken.contains(finger); }

private:
    void Begin(const Touch& touch);
    void Continue(const Touch& touch, Handle<Control> control);
    /// Gives the finger to a scroll view around the control if it has moved like a scroll.
    bool HandToScrollView(const Touch& touch, Control& control, float pixelsPerUnit);
    void DispatchKeys();
    void DispatchMouse();
    void Press(Control& control, const Pointer& pointer);
    void Release(Control& control, bool tapped);

    World& world;
    const Ui& ui;
    const Input& input;
    std::set<int> taken;
    std::map<int, Handle<Control>> byFinger;
    std::map<Key, Handle<Control>> byKey;
    Handle<Control> hovered;
    Vec2 mouse{0.0f};
};

}  // namespace engine
