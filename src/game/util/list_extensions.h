#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/list.h"
#include "engine/core/random.h"

/// Operations on lists and maps. A position outside the list is a step error that leaves the list as it was.
namespace game::ListExtensions {

using engine::List;

/// Appends `thing` unless the list holds it already.
template <class T>
void AddList(List<T>& list, const std::type_identity_t<T>& thing) {
    if (!list.Contains(thing)) list.push_back(thing);
}

template <class T>
void RemoveList(List<T>& list, const std::type_identity_t<T>& thing) {
    list.Remove(thing);
}

template <class T>
void ShuffleList(List<T>& list, engine::Random& random) {
    random.Shuffle(list);
}

template <class T>
void SwapList(List<T>& list, int indexA, int indexB) {
    std::swap(list[indexA], list[indexB]);
}

template <class T>
void ReverseList(List<T>& list) {
    std::ranges::reverse(list);
}

/// `thing`, taken out of the list; the empty value if it was not there.
template <class T>
T PopItem(List<T>& list, std::type_identity_t<T> thing) {
    return list.Remove(thing) ? thing : T{};
}

template <class T>
T PopIndex(List<T>& list, int index) {
    T item = std::move(list[index]);
    list.RemoveAt(index);
    return item;
}

template <class T>
T GetRandom(const List<T>& list, engine::Random& random) {
    return random.Pick(list);
}

template <class T>
T PopRandom(List<T>& list, engine::Random& random) {
    return PopIndex(list, random.Int(0, list.Count()));
}

template <class T>
bool IsNullOrEmpty(const List<T>* list) {
    return !list || list->empty();
}

template <class T>
void SortBy(List<T>& list, auto keySelector) {
    std::ranges::stable_sort(list, {}, keySelector);
}

/// The first of the greatest, or of the smallest; the empty value for an empty list.
template <class T>
T MaxBy(const List<T>& list, auto selector) {
    return list.empty() ? T{} : std::ranges::max(list, {}, selector);
}

template <class T>
T MinBy(const List<T>& list, auto selector) {
    return list.empty() ? T{} : std::ranges::min(list, {}, selector);
}

/// A key that is present keeps its value.
template <class Map>
void AddDictionary(Map& dictionary, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    dictionary.try_emplace(key, value);
}

/// A key that is absent is not added.
template <class Map>
void UpdateDictionary(Map& dictionary, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    if (const auto found = dictionary.find(key); found != dictionary.end()) found->second = value;
}

template <class Map>
auto GetDictionary(const Map& dictionary, const typename Map::key_type& key,
                   typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

template <class Map>
bool RemoveDictionary(Map& dictionary, const typename Map::key_type& key) {
    return dictionary.erase(key) > 0;
}

template <class Map>
void MergeDictionary(Map& dictionary, const Map& otherDictionary) {
    for (const auto& [key, value] : otherDictionary) dictionary.insert_or_assign(key, value);
}

}  // namespace game::ListExtensions

namespace game::LoopExtensions {

/// Calls `action` with each element or, for a map, with each key and value. Only a `List` may grow on the way, and what
/// is appended to it is visited too.
template <class Range>
void ForEach(Range&& range, auto action) {
    if constexpr (requires { range.Count(); }) {
        for (int i = 0; i < range.Count(); ++i) action(std::ranges::range_value_t<Range>(range[i]));
    } else if constexpr (requires { typename std::remove_cvref_t<Range>::mapped_type; }) {
        for (auto& [key, value] : range) action(key, value);
    } else {
        for (auto&& element : range) action(element);
    }
}

}  // namespace game::LoopExtensions
