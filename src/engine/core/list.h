#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

[[noreturn]] void FailIndex(std::ptrdiff_t index, std::size_t size);

/// A vector with signed counts, whose index out of range is a step error rather than undefined behaviour.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(std::ptrdiff_t index) const { return index >= 0 && index < Count(); }

    decltype(auto) operator[](std::ptrdiff_t index) { return std::vector<T>::operator[](Checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return std::vector<T>::operator[](Checked(index)); }

    /// The entry nearest to `index`: the first or the last when it lies outside.
    decltype(auto) Clamped(int index) const { return (*this)[std::max(0, std::min(index, Count() - 1))]; }

    /// The position of the first entry equal to `value`, or -1.
    int IndexOf(const auto& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const auto& value) const { return IndexOf(value) >= 0; }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

    /// Removes the first entry equal to `value`, and tells whether there was one.
    bool Remove(const auto& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    std::size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) FailIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace engine
