/*
 * Saves and loads typed values as text in a key-value store. A write turns the value into text,
 * passes it through the secrecy step and stores it; a single read goes the same way backwards and
 * falls back to a default when the text does not parse. Vectors, arrays and maps are spread over
 * several keys derived from one base key, with a count entry beside the elements of arrays and
 * maps. Only values are concealed; the keys go to the store as they are.
 */
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"
#include "game/util/encrypt_extensions.h"

namespace game {

/// Typed values, vectors, arrays and maps in the plain store, always as text and optionally enciphered. A scalar is a
/// `std::string`, `char`, `bool` or any number, so `Get<std::uint8_t>` is the read of a byte. An enciphered read of an
/// absent key is a step error.
class PrefExtentions {
public:
    explicit PrefExtentions(engine::Storage& stores, Secrecy secrecy = {})
        : store(stores.Plain()), secrecy(std::move(secrecy)) {}

    template <class T>
    void Set(const std::string& key, const T& value) const {
        store.Set(key, secrecy.Conceal(TextForm(value)));
    }
    /// A text that does not parse gives `defaultValue`.
    template <class T>
    T Get(const std::string& key, T defaultValue = {}) const {
        return Parse<T>(secrecy.Reveal(store.Get<std::string>(key))).value_or(defaultValue);
    }
    bool Has(const std::string& key) const { return store.Has(key); }
    void Delete(const std::string& key) const { store.Delete(key); }

    template <int N>
    void SetVector(const std::string& key, glm::vec<N, float> value) const {
        for (int i = 0; i < N; ++i) Set(AxisKey(key, N, i), value[i]);
    }
    /// Each component that is missing takes that of `defaultValue`.
    template <int N>
    glm::vec<N, float> GetVector(const std::string& key, glm::vec<N, float> defaultValue = {}) const {
        // The default doubles as the result: each component is overwritten by its stored value, or
        // else by itself.
        for (int i = 0; i < N; ++i) defaultValue[i] = Get(AxisKey(key, N, i), defaultValue[i]);
        return defaultValue;
    }
    bool HasVector(const std::string& key, int components) const;
    void DeleteVector(const std::string& key, int components) const;

    template <class T>
    void SetArray(const std::string& key, const std::vector<T>& array) const {
        // For "hits" with two elements the keys are `hits_a_l`, `hits_a_0` and `hits_a_1`.
        Set(key + kLength, array.size());
        // `T` is named because a `std::vector<bool>` yields a proxy object, which would miss the
        // branch for `bool` in TextForm.
        for (std::size_t i = 0; i < array.size(); ++i) Set<T>(EntryKey(key, kElement, i), array[i]);
    }
    /// Nothing when it is absent or empty. An element that does not parse is a step error.
    template <class T>
    std::optional<std::vector<T>> GetArray(const std::string& key) const {
        std::vector<T> array;
        for (int i = 0, count = Get<int>(key + kLength); i < count; ++i) array.push_back(Entry<T>(key, kElement, i));
        return array.empty() ? std::nullopt : std::optional(array);
    }
    // True for a stored empty array too, although GetArray gives nothing for it.
    bool HasArray(const std::string& key) const { return Has(key + kLength); }
    void DeleteArray(const std::string& key) const { DeleteEntries(key, kLength, {kElement}); }

    template <class Key, class Value>
    void SetDictionary(const std::string& key, const std::map<Key, Value>& dictionary) const {
        Set(key + kPairCount, dictionary.size());
        for (std::size_t i = 0; const auto& [name, value] : dictionary) {
            Set(EntryKey(key, kPairKey, i), name);
            // The index goes up only in this second write, so that a key and its value share one
            // number.
            Set(EntryKey(key, kPairValue, i++), value);
        }
    }
    /// Like `GetArray`; a key that occurs twice is a step error too.
    template <class Key, class Value>
    std::optional<std::map<Key, Value>> GetDictionary(const std::string& key) const {
        std::map<Key, Value> dictionary;
        for (int i = 0, count = Get<int>(key + kPairCount); i < count; ++i)
            if (!dictionary.emplace(Entry<Key>(key, kPairKey, i), Entry<Value>(key, kPairValue, i)).second)
                engine::Fail("the preference {} holds a key twice", key);
        return dictionary.empty() ? std::nullopt : std::optional(dictionary);
    }
    bool HasDictionary(const std::string& key) const { return Has(key + kPairCount); }
    void DeleteDictionary(const std::string& key) const { DeleteEntries(key, kPairCount, {kPairKey, kPairValue}); }

    /// Empties the whole plain store.
    void ClearAll() const { store.DeleteAll(); }

private:
    // These suffixes are part of the saved format: a change would hide entries already stored.
    // Element keys end in digits, so `_a_l` cannot clash with an element of the same base key.
    static constexpr const char* kLength = "_a_l";
    static constexpr const char* kElement = "_a_";
    static constexpr const char* kPairCount = "_d_l";
    static constexpr const char* kPairKey = "_d_k_";
    static constexpr const char* kPairValue = "_d_v_";

    static std::string AxisKey(const std::string& key, int components, int axis);
    static std::string EntryKey(const std::string& key, const char* kind, std::size_t index);
    void DeleteEntries(const std::string& key, const char* count, std::initializer_list<const char*> kinds) const;

    template <class T>
    static std::string TextForm(const T& value) {
        if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
        return fmt::format("{}", value);
    }

    // A string always succeeds, even when empty. A `char` needs exactly one character. For a
    // `bool`, letter case and surrounding blanks do not matter, so " TRUE " is true, while "1"
    // gives nothing.
    template <class T>
    static std::optional<T> Parse(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, char>) {
            return text.size() == 1 ? std::optional(text[0]) : std::nullopt;
        } else if constexpr (std::is_same_v<T, bool>) {
            const std::string word = engine::ToLower(engine::Trim(text));
            return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
        } else {
            return engine::ParseNumber<T>(text);
        }
    }

    // Fetches the text first and parses it here, since `Get<T>` would cover a bad element with a
    // default.
    template <class T>
    T Entry(const std::string& key, const char* kind, int index) const {
        const std::optional<T> value = Parse<T>(Get<std::string>(EntryKey(key, kind, index)));
        if (!value) engine::Fail("the preference {} is of another type", EntryKey(key, kind, index));
        return *value;
    }

    // Held by reference, so the store must outlive this object.
    engine::Store& store;
    Secrecy secrecy;
};

}  // namespace game
