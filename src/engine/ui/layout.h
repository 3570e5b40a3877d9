#pragma once

#include "engine/ui/rect.h"

namespace engine {

/// Lays out the shown children that are not `floating`. Give its object the size `fit` to have it grow with them.
class Layout : public Component {
public:
    Vec2 spacing{0.0f};
    Insets padding;
    /// Where the children go when they leave room.
    Anchor align;

    /// One box for each of `items`, inside `room`, which may be unlimited to the right or downward.
    virtual std::vector<Box> Cells(const std::vector<const Object*>& items, Box room) const = 0;
};

/// A row or a column. Children that `fill` share what the others leave; in a row that is too short, those that `fit`
/// give way.
class Stack : public Layout {
public:
    std::vector<Box> Cells(const std::vector<const Object*>& items, Box room) const override;

protected:
    explicit Stack(int axis) : axis(axis) { align = axis == 0 ? Anchor{0.0f, 0.5f} : Anchor{0.5f, 1.0f}; }

private:
    int axis;
};

class Row : public Stack {
public:
    Row() : Stack(0) {}
};

class Column : public Stack {
public:
    Column() : Stack(1) {}
};

class Grid : public Layout {
public:
    Grid() { align = {0.5f, 1.0f}; }

    /// A side that is `fill` shares the room among the columns or rows.
    RectSize cell{100.0f, 100.0f};
    /// 0 for as many as there is room for.
    int columns = 0;
    /// When set, the grid has this many rows and grows sideways.
    int rows = 0;

    std::vector<Box> Cells(const std::vector<const Object*>& items, Box room) const override;
};

/// The size that a widget asks for, margins included. An infinite side of `room` turns `fill` into `fit`.
Vec2 WantedSize(const Object& widget, Vec2 room);

struct ChildBox {
    Object* child;
    /// Measured from the parent's centre.
    Box box;
};

/// Where the shown children of a widget of that size lie; `hiddenToo` is placed as if it were shown.
std::vector<ChildBox> PlaceChildren(const Object& parent, Vec2 size, const Object* hiddenToo = nullptr);

}  // namespace engine
