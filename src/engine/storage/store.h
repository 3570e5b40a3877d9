#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class StoreKind { Obscured, Plain, Saves };

/// The store's name in the save file and in the console.
std::string_view StoreName(StoreKind kind);

/// What a store holds under a key. Truth values and enumerations are kept as integers.
using StoredValue = std::variant<int, float, std::string>;

template <class T>
concept StoredAsInteger = std::same_as<T, int> || std::same_as<T, bool> || std::is_enum_v<T>;

template <class T>
concept Storable = StoredAsInteger<T> || std::same_as<T, float> || std::same_as<T, std::string>;

/// `value` as a T. An integer reads as a float; any other mismatch reads as nothing.
template <Storable T>
std::optional<T> ValueAs(const StoredValue& value) {
    if constexpr (!std::same_as<T, std::string>) {
        if (const int* integer = std::get_if<int>(&value)) return static_cast<T>(*integer);
    }
    if constexpr (!StoredAsInteger<T>) {
        if (const T* exact = std::get_if<T>(&value)) return *exact;
    }
    return std::nullopt;
}

/// One write or deletion on its way to the disk.
struct StoreChange {
    StoreKind store;
    std::string key;
    std::optional<StoredValue> value;  ///< Empty for a deletion.
    std::int64_t order = 0;
};

/// A key-value store that is read from memory. Writes reach the disk by themselves, a whole frame at a time.
class Store {
public:
    explicit Store(StoreKind kind) : kind(kind) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    virtual ~Store() = default;

    virtual bool Has(std::string_view key) const;
    virtual void Delete(std::string_view key);
    void DeleteAll();

    /// The value of any type, or null. Valid until the next write.
    const StoredValue* FindValue(std::string_view key) const;
    void SetValue(std::string_view key, StoredValue value);

    template <Storable T>
    std::optional<T> Find(std::string_view key) const {
        const StoredValue* value = FindValue(key);
        return value ? ValueAs<T>(*value) : std::nullopt;
    }
    template <Storable T>
    T Get(std::string_view key, T fallback = {}) const {
        return Find<T>(key).value_or(std::move(fallback));
    }

    template <StoredAsInteger T>
    void Set(std::string_view key, T value) {
        SetValue(key, static_cast<int>(value));
    }
    void Set(std::string_view key, float value) { SetValue(key, value); }
    void Set(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

    /// The keys that begin with `prefix`, in the order in which they were first written.
    std::vector<std::string> Keys(std::string_view prefix = {}) const;

    /// Grows with every write that changes a value, so that a view can tell cheaply whether to look again.
    std::uint64_t Revision() const { return revision; }

protected:
    /// The one spelling under which `key` is held.
    virtual std::string Canonical(std::string_view key) const { return std::string(key); }
    bool HasKeyWithPrefix(std::string_view prefix) const;

private:
    friend class Storage;

    struct Entry {
        StoredValue value;
        std::int64_t order;
    };

    void Restore(StoreChange row);

    StoreKind kind;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<StoreChange> changes;
    std::int64_t lastOrder = 0;
    std::uint64_t revision = 0;
};

/// One typed place in a store, with the value that it reads as while absent. Cheap to make; must not outlive the store.
template <Storable T>
class Slot {
public:
    Slot(Store& store, std::string key, T fallback = {})
        : store(&store), key(std::move(key)), fallback(std::move(fallback)) {}

    bool Exists() const { return store->Has(key); }
    std::optional<T> Find() const { return store->Find<T>(key); }
    T Get() const { return store->Get<T>(key, fallback); }
    T GetOr(T other) const { return store->Get<T>(key, std::move(other)); }
    void Set(const T& value) const { store->Set(key, value); }
    void SetIfAbsent(const T& value) const {
        if (!Exists()) Set(value);
    }
    void Delete() const { store->Delete(key); }

    /// Adds to the number and answers the new one. A whole number is held at the ends of `int` rather than wrapping
    /// around, as a count that a damaged save holds must be.
    T Add(T amount) const requires std::same_as<T, int> || std::same_as<T, float> {
        T sum{};
        if constexpr (std::same_as<T, int>)
            sum = SaturatingAdd(Get(), amount);
        else
            sum = Get() + amount;
        Set(sum);
        return sum;
    }

private:
    Store* store;
    std::string key;
    T fallback;
};

}  // namespace engine
