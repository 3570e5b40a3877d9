#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"

namespace engine {

/// A fault in a content file. Its text begins with "file:line: ".
class ContentError : public StepError {
public:
    using StepError::StepError;
};

/// An immutable value of a YAML file that remembers where it was written. Copies are cheap. Every conversion that
/// cannot be made throws a `ContentError` that names the place.
class Node {
public:
    struct Entry;

    /// A null value.
    Node() = default;

    /// Reads a file; `shownAs` is its name in messages.
    static Node Load(const std::filesystem::path& file, std::string shownAs = {});
    static Node Parse(std::string_view yaml, std::string shownAs = "text");

    /// Values made by code. They report the place of `origin`.
    static Node MakeText(std::string text, const Node& origin = {});
    static Node MakeList(std::vector<Node> items, const Node& origin = {});
    static Node MakeMap(std::vector<Entry> entries, const Node& origin = {});

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    /// The value under `key`; null when this is no map or lacks the key.
    Node operator[](std::string_view key) const;
    Node Required(std::string_view key) const;
    bool Has(std::string_view key) const;
    /// Fails on the first key that is not listed, which catches misspellings.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A list's items. A null has none, and any other value stands for a list of itself.
    std::span<const Node> Items() const&;
    std::vector<Node> Items() const&&;
    /// A map's entries in the file's order. A null has none.
    std::span<const Entry> Entries() const;

    /// A scalar's text; "" for a null.
    const std::string& Text() const;

    /// A scalar's YAML tag, such as "!tr"; "" when it has none.
    const std::string& Tag() const;

    /// For `bool`, `int`, `float`, `double`, `std::string`, `Vec2`, `Vec3`, `Vec4` (a list, or one number for all) and
    /// `Color` ("#rrggbb", "#rrggbbaa", a list of 3 or 4 numbers, or [colour, alpha]).
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Node value = (*this)[key];
        return value ? value.As<T>() : fallback;
    }

    /// "file:line", or "" for a value made by code.
    std::string Where() const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) const {
        Throw(fmt::format(message, std::forward<Args>(args)...));
    }

private:
    struct Data;
    class Reader;

    explicit Node(Data value);
    static Data At(const Node& origin);
    [[noreturn]] void Throw(std::string_view message) const;

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    Node key;
    Node value;

    const std::string& Name() const { return key.Text(); }
};

// clang-format off
template <> bool Node::As<bool>() const;
template <> int Node::As<int>() const;
template <> float Node::As<float>() const;
template <> double Node::As<double>() const;
template <> std::string Node::As<std::string>() const;
template <> Vec2 Node::As<Vec2>() const;
template <> Vec3 Node::As<Vec3>() const;
template <> Vec4 Node::As<Vec4>() const;
template <> Color Node::As<Color>() const;
// clang-format on

}  // namespace engine
