/*
 * Maps C++ types to the ways content is read into them, shown, copied and checked. Each Codec
 * specialisation supplies Read and whichever optional parts it needs; ValueRefers, ShowValue,
 * CopyValue and RequirementOf detect those parts at compile time and fall back when they are
 * absent. kValueType then packs the result behind void pointers, so that declared fields of
 * different types can be handled alike. Containers call back into the same helpers for their
 * items, so nested types work without code of their own.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/actions.h"
#include "engine/core/reflection.h"
#include "engine/core/resources.h"

namespace engine {

/// How a field of type `T` is read from content. Specialise it for a type with a notation of its own:
///
///     static void Read(T&, const Node&, const Wiring&);
///     static std::string Show(const T&);                   optional, for the console
///     static bool Refers();                                optional: true if it names objects
///     static void Copy(T&, const T&, const CloneMap&);     optional: needed if it holds handles
template <class T>
struct Codec;

template <class T>
bool ValueRefers() {
    if constexpr (requires { Codec<T>::Refers(); }) return Codec<T>::Refers();
    return false;
}

template <class T>
std::string ShowValue(const T& value) {
    if constexpr (requires { Codec<T>::Show(value); }) return Codec<T>::Show(value);
    return "?";
}

template <class T>
void CopyValue(T& value, const T& source, const CloneMap& clones) {
    // Plain assignment would leave a handle pointing at the source's object, so a codec whose type
    // holds handles has to supply Copy.
    if constexpr (requires { Codec<T>::Copy(value, source, clones); })
        Codec<T>::Copy(value, source, clones);
    else
        value = source;
}

/// Reads any declared type: a plain value, an enumeration, a record, or a list or map of them.
template <class T>
T Decode(const Node& node, const Wiring& wiring) {
    // Reading starts from a value-initialised T, so whatever Read leaves untouched keeps the
    // default of the type.
    T value{};
    Codec<T>::Read(value, node, wiring);
    return value;
}

// Yields null for a codec without Require, which callers must test before calling. SequenceCodec
// has none, so an empty list of handles is not reported through this path.
template <class T>
constexpr auto RequirementOf() -> decltype(ValueType::require) {
    if constexpr (requires { &Codec<T>::Require; }) {
        return [](void* value, std::string_view field, const Node& place, const Wiring& wiring) {
            Codec<T>::Require(*static_cast<T*>(value), field, place, wiring);
        };
    }
    return nullptr;
}

// One table per type. The lambdas cast without checking, so the pointers passed in must really
// point to a T; the stored typeid tells which type that is.
template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    &ValueRefers<T>,
    [](void* value, const Node& node, const Wiring& wiring) { Codec<T>::Read(*static_cast<T*>(value), node, wiring); },
    [](const void* value) { return ShowValue(*static_cast<const T*>(value)); },
    [](void* value, const void* source, const CloneMap& clones) {
        CopyValue(*static_cast<T*>(value), *static_cast<const T*>(source), clones);
    },
    RequirementOf<T>(),
};

std::string ShowPlain(bool value);
std::string ShowPlain(int value);
std::string ShowPlain(float value);
std::string ShowPlain(double value);
std::string ShowPlain(const std::string& value);
std::string ShowPlain(Vec2 value);
std::string ShowPlain(Vec3 value);
std::string ShowPlain(Vec4 value);
std::string ShowPlain(Color value);

// Matches exact types only, with no conversions, so a type such as long does not pick up the plain
// codec by accident.
template <class T, class... Options>
concept OneOf = (std::is_same_v<T, Options> || ...);

template <OneOf<bool, int, float, double, std::string, Vec2, Vec3, Vec4, Color> T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const Wiring&) { value = node.As<T>(); }
    static std::string Show(const T& value) { return ShowPlain(value); }
};

/// A field that keeps its YAML as written.
template <>
struct Codec<Node> {
    static void Read(Node& value, const Node& node, const Wiring&) { value = node; }
};

template <class T>
concept DeclaredEnum = std::is_enum_v<T> && requires {
    EnumNames(T{});
};

template <DeclaredEnum T>
struct Codec<T> {
    static void Read(T& value, const Node& node, const Wiring&) {
        // The names and values are parallel arrays, so the matched index serves both: for names
        // Common, Epic, index 1 gives Epic. The argument only selects the overload by its type;
        // its old content does not matter.
        value = EnumValues(value)[MatchEnumName(node, EnumNames(value))];
    }
    static std::string Show(T value) {
        const auto values = EnumValues(value);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == value) return std::string(EnumNames(value)[i]);
        return "?";
    }
};

template <class T>
struct Codec<Handle<T>> {
    static bool Refers() { return true; }
    static void Read(Handle<T>& value, const Node& node, const Wiring& wiring) {
        // An absent node empties the handle. Otherwise Accepts is handed to the resolver as the
        // test for whether an object can supply a T.
        value = node ? On(wiring.Resolve(node, &Accepts, typeid(T))) : nullptr;
    }
    static void Require(Handle<T>& value, std::string_view field, const Node& place, const Wiring& wiring) {
        // Only a handle that is still empty gets the default, so a reference written in content
        // wins.
        if (!value) value = On(wiring.ResolveDefault(field, place, &Accepts, typeid(T)));
    }
    // Goes through the clone map, so that a copied handle can lead to the copied object instead of
    // the original.
    static void Copy(Handle<T>& value, const Handle<T>& source, const CloneMap& clones) { value = clones(source); }
    static std::string Show(const Handle<T>& value) {
        if (!value) return "empty";
        if constexpr (std::is_same_v<T, Object>)
            return value->Path();
        else
            return value->Owner().Path();
    }

private:
    static Handle<T> On(Object& object) {
        // An object is itself the target when T is Object; for other types the component is looked
        // up on it.
        if constexpr (std::is_same_v<T, Object>)
            return object;
        else
            return object.Get<T>();
    }
    static bool Accepts(Object& object) { return static_cast<bool>(On(object)); }
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& value, const Node& node, const Wiring& wiring) {
        // Empty text means no asset and is no fault here; only a name that loads nothing fails.
        // Whether a field may stay empty is decided by Require.
        value = node.Text().empty() ? nullptr : wiring.world.Service<Resources>().Load<T>(node.Text());
        if (!value && !node.Text().empty()) node.Fail("no resource \"{}\"", node.Text());
    }
    static void Require(Asset<T>& value, std::string_view field, const Node& place, const Wiring&) {
        if (!value) place.Fail("the resource \"{}\" is required", field);
    }
    static std::string Show(const Asset<T>& value) { return value ? "loaded" : "empty"; }
};

// Shared by growable lists and fixed arrays. The item type's own codec does the work for each
// entry, so handles inside lists count as references too.
template <class Items>
struct SequenceCodec {
    using Item = typename Items::value_type;

    static bool Refers() { return ValueRefers<Item>(); }
    static void Read(Items& items, const Node& node, const Wiring& wiring) {
        const std::span<const Node> nodes = node.Items();
        // Growable containers take the size of the node, so the check below can only fail for
        // fixed arrays: a std::array of 3 given 2 nodes reports "expected 3 entries".
        if constexpr (requires { items.resize(0); }) items.resize(nodes.size());
        if (nodes.size() != items.size()) node.Fail("expected {} entries", items.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) items[i] = Decode<Item>(nodes[i], wiring);
    }
    static void Copy(Items& items, const Items& source, const CloneMap& clones) {
        items = source;
        // The assignment above is already complete for numbers. Skipping them also keeps
        // std::vector<bool>, whose elements are not plain references, away from CopyValue.
        if constexpr (!std::is_arithmetic_v<Item>)
            for (std::size_t i = 0; i < items.size(); ++i) CopyValue(items[i], source[i], clones);
    }
    static std::string Show(const Items& items) {
        std::string text;
        for (const Item& item : items) text += (text.empty() ? "" : ", ") + ShowValue(item);
        return "[" + text + "]";
    }
};

template <class T>
struct Codec<List<T>> : SequenceCodec<List<T>> {};
template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};
template <class T, std::size_t N>
struct Codec<std::array<T, N>> : SequenceCodec<std::array<T, N>> {};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static bool Refers() { return ValueRefers<T>(); }
    static void Read(Map& map, const Node& node, const Wiring& wiring) {
        // The map is not cleared first: entries already in it stay unless content names the same
        // key, and a later equal key replaces an earlier one.
        for (const auto& [key, value] : node.Entries()) map[Decode<Key>(key, wiring)] = Decode<T>(value, wiring);
    }
    static void Copy(Map& map, const Map& source, const CloneMap& clones) {
        map = source;
        // Only the values are passed through the clone map; keys stay as assigned, and Refers
        // likewise asks about T alone.
        for (const auto& [key, value] : source) CopyValue(map[key], value, clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool Refers() { return ValueRefers<T>(); }
    static void Read(std::optional<T>& value, const Node& node, const Wiring& wiring) {
        // An absent node clears the optional, even if it held a default. A present one is decoded
        // from scratch, not merged into the old value.
        value = node ? std::optional<T>(Decode<T>(node, wiring)) : std::nullopt;
    }
    static std::string Show(const std::optional<T>& value) { return value ? ShowValue(*value) : "empty"; }
};

template <OneOf<Actions, ValueActions> T>
struct Codec<T> {
    static bool Refers() { return true; }
    static void Read(T& value, const Node& node, const Wiring& wiring) {
        // The flag is true for ValueActions only, which lets one specialisation serve both types.
        value.Read(node, wiring, std::is_same_v<T, ValueActions>);
    }
    static void Copy(T& value, const T& source, const CloneMap& clones) { value.CopyCalls(source, clones); }
};

}  // namespace engine
