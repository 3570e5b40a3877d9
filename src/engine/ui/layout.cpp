/*
 * Works out how large widgets want to be and where a parent's children lie, with y pointing up.
 * WantedSize measures a widget, and for a side that fits its content it goes through ContentSize
 * and Layout::Cells back to the children. PlaceChildren places one level only: children in a
 * layout take its cells in order, the others are anchored in their own area. Nothing is stored
 * between calls.
 */
#include "engine/ui/layout.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/notation.h"

namespace engine {
namespace {

// Stands for a side that is still to be measured from the content.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

const Rect& RectOf(const Object& widget) {
    static const Rect kFillsParent{};
    const Handle<Rect> rect = widget.Get<Rect>();
    return rect ? *rect : kFillsParent;
}

bool TakesPart(const Object& child, const Object* hiddenToo = nullptr) {
    return (child.ActiveSelf() || &child == hiddenToo) && !child.Get<Canvas>();
}

// PlaceChildren hands out cells by counting, so it must pick the same children in the same order
// as this does.
std::vector<const Object*> LayoutItems(const Object& parent, const Object* hiddenToo = nullptr) {
    std::vector<const Object*> items;
    for (const Object* child : parent.Children())
        if (TakesPart(*child, hiddenToo) && !RectOf(*child).floating) items.push_back(child);
    return items;
}

/// What is left of a limited room; nothing of an unlimited one.
Vec2 Spare(Vec2 room, Vec2 used) {
    // Infinity times an alignment of 0 would not be a number. An unlimited side has no spare room
    // instead, which keeps its block at the top left.
    return {std::isinf(room.x) ? 0.0f : room.x - used.x, std::isinf(room.y) ? 0.0f : room.y - used.y};
}

/// The top left corner of a block that is aligned in `room`.
Vec2 CornerOf(Vec2 block, Box room, Vec2 align) {
    const Vec2 spare = Spare(room.Size(), block);
    return {room.min.x + spare.x * align.x, room.max.y - spare.y * (1.0f - align.y)};
}

Box FromTopLeft(Vec2 corner, Vec2 size) {
    return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
}

Vec2 ContentSize(const Object& widget, Vec2 room) {
    Vec2 size(0.0f);
    if (const Handle<Layout> layout = widget.Get<Layout>()) {
        // The room hangs from the origin to the right and downward, so its top left corner stays
        // finite even when a side is unlimited.
        const Box inside = FromTopLeft(Vec2(0.0f), room - layout->padding.Total());
        // The box starts inside out so that the first cell replaces it. Without cells its size
        // stays negative, and the clamp below leaves just the padding.
        Box used{Vec2(kUnlimited), Vec2(-kUnlimited)};
        for (Box cell : layout->Cells(LayoutItems(widget), inside))
            used = {glm::min(used.min, cell.min), glm::max(used.max, cell.max)};
        return glm::max(used.Size(), 0.0f) + layout->padding.Total();
    }
    for (const auto& component : widget.Components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            size = glm::max(size, graphic->PreferredSize(room.x));
    for (const Object* child : LayoutItems(widget)) size = glm::max(size, WantedSize(*child, room));
    return size;
}

/// The box of a widget that has `room` to itself.
Box PlaceIn(const Object& widget, Box room) {
    const Rect& rect = RectOf(widget);
    // WantedSize counts the margins in, while the box to be placed leaves them out.
    Vec2 size = glm::max(WantedSize(widget, room.Size()) - rect.margin.Total(), 0.0f);
    room = room.Inset(rect.margin);
    const Vec2 corner = room.min + (room.Size() - size) * Vec2(rect.anchor) + rect.offset;
    return {corner, corner + size};
}

}  // namespace

Vec2 WantedSize(const Object& widget, Vec2 room) {
    const Rect& rect = RectOf(widget);
    room -= rect.margin.Total();
    Vec2 size;
    // A side that fills an unlimited room becomes infinite here too, and is then measured from the
    // content like one that fits. With a room of 200 and margins of 10 on both sides, a filling
    // side gets 180, and the margins bring the result back to 200.
    for (int axis : {0, 1})
        size[axis] = rect.size[axis] == RectSize::kFit ? kUnlimited
                     : rect.size[axis] < 0             ? room[axis]
                                                       : rect.size[axis];
    // The width comes first because the height of a text or a grid depends on it.
    if (std::isinf(size.x)) size.x = ContentSize(widget, size).x;
    // A text that would like 300 in a room of 200 gets 200, and its height is then asked for at
    // that width. A widget with a layout keeps its full width.
    if (rect.size.x == RectSize::kFit && !widget.Get<Layout>()) size.x = std::min(size.x, room.x);
    if (std::isinf(size.y)) size.y = ContentSize(widget, size).y;
    return size + rect.margin.Total();
}

std::vector<ChildBox> PlaceChildren(const Object& parent, Vec2 size, const Object* hiddenToo) {
    const Box whole = Box::OfSize(size);
    const Handle<Layout> layout = parent.Get<Layout>();
    const std::vector<Box> cells =
        layout ? layout->Cells(LayoutItems(parent, hiddenToo), whole.Inset(layout->padding)) : std::vector<Box>();

    std::vector<ChildBox> boxes;
    auto cell = cells.begin();
    for (Object* child : parent.Children()) {
        if (!TakesPart(*child, hiddenToo)) continue;
        const Rect& rect = RectOf(*child);
        if (layout && !rect.floating) {
            // The margins are part of the cell and come off here. The offset moves this child
            // alone; its neighbours keep their cells.
            const Box inside = (cell++)->Inset(rect.margin);
            boxes.push_back({child, Box::Around(inside.Center() + rect.offset, glm::max(inside.Size(), 0.0f))});
        } else {
            // The area holds two corners as shares of the parent, left and bottom before right and
            // top.
            const Box area{whole.At({rect.area.x, rect.area.y}), whole.At({rect.area.z, rect.area.w})};
            boxes.push_back({child, PlaceIn(*child, area)});
        }
    }
    return boxes;
}

// Measures the items along the axis, then shares out spare room or takes back what is missing, and
// last sets the cells side by side. The width across the axis is asked for only at the end, when
// each length is final.
std::vector<Box> Stack::Cells(const std::vector<const Object*>& items, Box room) const {
    const float gap = spacing[axis];
    const bool limited = !std::isinf(room.Size()[axis]);
    Vec2 openEnded = room.Size();
    openEnded[axis] = kUnlimited;

    std::vector<float> lengths;
    float used = gap * (static_cast<float>(items.size()) - 1.0f), yielding = 0.0f;
    int filling = 0;
    for (const Object* item : items) {
        const float rule = RectOf(*item).size[axis];
        // An item that fills starts with its margins alone and grows below. In unlimited room
        // there is nothing to share, so WantedSize measures its content.
        const bool fills = limited && rule == RectSize::kFill;
        used += lengths.emplace_back(fills ? RectOf(*item).margin.Total()[axis] : WantedSize(*item, openEnded)[axis]);
        filling += fills;
        // Only rows squeeze their items; a column that is too short runs over.
        if (rule == RectSize::kFit && axis == 0) yielding += lengths.back();
    }

    const float spare = limited ? room.Size()[axis] - used : 0.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        const float rule = RectOf(*items[i]).size[axis];
        const float before = lengths[i];
        // In a row of 500 with gaps of 10, a fixed item of 100 and two that fill, 380 is left and
        // each gets 190. `filling` cannot be 0 here, since spare room exists only where such items
        // were counted.
        if (spare > 0.0f && rule == RectSize::kFill) lengths[i] += spare / filling;
        // Items of 250 and 150 in a row of 300 lack 100 out of 400, so each keeps three quarters:
        // 187.5 and 112.5. The clamp stops them at 0 when the fixed items alone are too long.
        if (spare < 0.0f && rule == RectSize::kFit && yielding > 0.0f) lengths[i] *= Clamp01(1.0f + spare / yielding);
        used += lengths[i] - before;
    }

    std::vector<Box> cells;
    float pen = CornerOf(Vec2(used), room, align)[axis];
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 size = room.Size();
        size[axis] = lengths[i];
        // Measured at the final length, so a text that was squeezed in a row gets the height of
        // its extra lines.
        size[1 - axis] = WantedSize(*items[i], size)[1 - axis];
        Vec2 corner = CornerOf(size, room, align);
        corner[axis] = pen;
        cells.push_back(FromTopLeft(corner, size));
        // A row runs to the right, a column downward from its top.
        pen += (lengths[i] + gap) * (axis == 0 ? 1.0f : -1.0f);
    }
    return cells;
}

std::vector<Box> Grid::Cells(const std::vector<const Object*>& items, Box room) const {
    const int count = static_cast<int>(items.size());
    // Rounds up: 7 items with 3 to a line need 3 lines.
    const auto linesOf = [count](int each) { return (count + each - 1) / each; };
    glm::ivec2 shape;
    if (rows > 0) {
        shape = {linesOf(rows), rows};
    } else {
        // A line of n cells has n - 1 gaps, so one gap is added to the room: (320 + 10) / (100 +
        // 10) makes 3 columns. The cap keeps an unlimited room countable, and the small addition
        // below makes up for rounding.
        const float roomFor = std::min((room.Size().x + spacing.x) / (cell.x + spacing.x), 1000.0f);
        shape.x = std::max(columns > 0 ? columns : FloorToInt(roomFor + 0.001f), 1);
        shape.y = linesOf(shape.x);
    }
    // With no items a side of the shape can be 0, which must not become a divisor.
    const Vec2 lines = glm::max(Vec2(shape), 1.0f);
    const Vec2 shared = glm::max(Spare(room.Size(), spacing * (lines - 1.0f)), 0.0f) / lines;
    const Vec2 size(cell.x < 0 ? shared.x : cell.x, cell.y < 0 ? shared.y : cell.y);
    // Fewer items than a line holds are aligned as the block that they fill, not as a full line of empty cells.
    const Vec2 filled =
        glm::max(Vec2(glm::min(shape, rows > 0 ? glm::ivec2(shape.x, count) : glm::ivec2(count, shape.y))), 1.0f);
    const Vec2 corner = CornerOf((size + spacing) * filled - spacing, room, align);

    std::vector<Box> cells;
    for (int i = 0; i < count; ++i) {
        // With set rows the items run down each column first: of 3 rows, item 4 stands in the
        // second column, second row. Otherwise they run along each row.
        const Vec2 place = rows > 0 ? Vec2(i / rows, -(i % rows)) : Vec2(i % shape.x, -(i / shape.x));
        cells.push_back(FromTopLeft(corner + place * (size + spacing), size));
    }
    return cells;
}

RC_COMPONENT(Rect) {
    RC_INLINE(anchor, size, offset, margin, area, pivot, floating);
}
RC_COMPONENT(Row) {
    RC_FIELDS(spacing, padding, align);
}
RC_COMPONENT(Column) {
    RC_FIELDS(spacing, padding, align);
}
RC_COMPONENT(Grid) {
    RC_FIELDS(cell, spacing, padding, align, columns, rows);
}

}  // namespace engine
