/*
 * Reads anchors, sizes, insets and keys from content nodes into the widgets' value types. Each
 * reader accepts a short form beside the full one and reports a malformed node through Fail.
 */
#include "engine/ui/notation.h"

namespace engine {

void Codec<Anchor>::Read(Anchor& anchor, const Node& node, const Wiring&) {
    // The order carries the meaning: three names to a row, rows from the bottom up. "top" has
    // index 7, so column 1 and row 2, which gives (0.5, 1).
    constexpr std::string_view kNames[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                           "right",       "top-left", "top",          "top-right"};
    if (node.IsList()) {
        const Vec2 point = node.As<Vec2>();
        anchor = {point.x, point.y};
    } else {
        const auto index = static_cast<int>(MatchEnumName(node, kNames));
        const int column = index % 3, row = index / 3;
        anchor = {column * 0.5f, row * 0.5f};
    }
}

void Codec<RectSize>::Read(RectSize& size, const Node& node, const Wiring&) {
    const auto length = [](const Node& side) {
        if (side.Text() == "fill") return RectSize::kFill;
        if (side.Text() == "fit") return RectSize::kFit;
        // Negative numbers are refused because the layout takes a size below zero to mean `fill`.
        if (side.As<float>() < 0.0f) side.Fail("a size cannot be negative");
        return side.As<float>();
    };
    const std::span<const Node> sides = node.Items();
    if (sides.empty() || sides.size() > 2) node.Fail("expected a size: [width, height], or one value for both");
    // With a single value front and back are the same node, so it serves both sides.
    size = {length(sides.front()), length(sides.back())};
}

void Codec<Insets>::Read(Insets& insets, const Node& node, const Wiring&) {
    const std::span<const Node> edges = node.Items();
    if (edges.size() != 1 && edges.size() != 2 && edges.size() != 4)
        node.Fail("expected one number, [horizontal, vertical] or [left, top, right, bottom]");
    // Wrapping the index spreads the short forms: two values are read as 0, 1, 0, 1, so left and
    // right share the first, top and bottom the second.
    const auto edge = [&](size_t index) { return edges[index % edges.size()].As<float>(); };
    insets = {edge(0), edge(1), edge(2), edge(3)};
}

void Codec<Key>::Read(Key& key, const Node& node, const Wiring&) {
    // An empty text means no key at all, whereas an unknown name is an error.
    const std::optional<Key> named = node.Text().empty() ? Key::None : KeyNamed(node.Text());
    if (!named) node.Fail("no key \"{}\"", node.Text());
    key = *named;
}

}  // namespace engine
