#pragma once

#include "engine/core/declare.h"
#include "engine/input/input.h"
#include "engine/ui/rect.h"

/// How content writes the widgets' own value types. Include it from .cpp files that declare such fields.
namespace engine {

template <>
struct Codec<Anchor> {
    static void Read(Anchor& anchor, const Node& node, const Wiring&);
    static std::string Show(Anchor anchor) { return ShowPlain(Vec2(anchor)); }
};

template <>
struct Codec<RectSize> {
    static void Read(RectSize& size, const Node& node, const Wiring&);
    static std::string Show(RectSize size) { return ShowPlain(Vec2(size.x, size.y)); }
};

/// One number for all edges, [horizontal, vertical], or [left, top, right, bottom].
template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Node& node, const Wiring&);
};

template <>
struct Codec<Key> {
    static void Read(Key& key, const Node& node, const Wiring&);
};

}  // namespace engine
