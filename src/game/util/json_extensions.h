/*
 * Converts records, lists and maps to JSON and back, and leaves files and encryption to `SaveJson`
 * and `LoadJson`. A record is the document itself, while lists and maps are wrapped in an object
 * with named arrays. The loading templates cannot deduce their types, so the caller spells them
 * out, and the stored JSON must convert to them.
 */
#pragma once

#include <filesystem>
#include <map>

#include "engine/core/list.h"
#include "engine/json/json.h"
#include "game/util/encrypt_extensions.h"

/// Texts, records, lists and maps in files named `fileName` + ".json". A file that cannot be written or read is logged,
/// and reads as empty; one that holds something else throws. Include this from .cpp files only.
namespace game::JsonExtensions {

using Path = std::filesystem::path;

// With encryption on, the whole document is enciphered, so the file holds Base64 and not JSON.
void SaveJson(const engine::Json& json, const Path& filePath, const std::string& fileName, const Secrecy& secrecy);
/// A null for an empty file.
engine::Json LoadJson(const std::string& fileName, const Path& filePath, const Secrecy& secrecy);

/// Only the text is enciphered, so that the file stays JSON.
void SaveStringJson(const std::string& text, const Path& filePath, const std::string& fileName,
                    const Secrecy& secrecy = {});
std::string LoadStringJson(const std::string& fileName, const Path& filePath, const Secrecy& secrecy = {});

template <class T>
void SaveObjectJson(const T& obj, const Path& filePath, const std::string& fileName, const Secrecy& secrecy = {}) {
    SaveJson(obj, filePath, fileName, secrecy);
}

template <class T>
std::optional<T> LoadObjectJson(const std::string& fileName, const Path& filePath, const Secrecy& secrecy = {}) {
    const engine::Json json = LoadJson(fileName, filePath, secrecy);
    // Null is how an empty file arrives, so a `T` that is itself written as null also comes back
    // as no value.
    return json.is_null() ? std::nullopt : std::optional(json.get<T>());
}

void SaveListJson(const auto& collection, const Path& filePath, const std::string& fileName,
                  const Secrecy& secrecy = {}) {
    // Copying into a vector lets other containers be passed as well. The values 1 and 2 are stored
    // as {"Items":[1,2]}.
    SaveJson({{"Items", std::vector(collection.begin(), collection.end())}}, filePath, fileName, secrecy);
}

template <class T>
engine::List<T> ItemsOf(const engine::Json& wrapper, std::string_view member) {
    const engine::Json& items = engine::Member(wrapper, member);
    // Null stands for an empty document or an absent member, and converting it to a vector would
    // throw.
    return items.is_null() ? std::vector<T>() : items.get<std::vector<T>>();
}

template <class T>
engine::List<T> LoadListJson(const std::string& fileName, const Path& filePath, const Secrecy& secrecy = {}) {
    return ItemsOf<T>(LoadJson(fileName, filePath, secrecy), "Items");
}

template <class Key, class Value>
void SaveDictionaryJson(const std::map<Key, Value>& dictionary, const Path& filePath, const std::string& fileName,
                        const Secrecy& secrecy = {}) {
    // JSON object keys must be text, so the map is kept as two arrays paired by position: 1 to "a"
    // and 2 to "b" become {"keys":[1,2],"values":["a","b"]}. Starting both as arrays makes an
    // empty map store [] and not null.
    engine::Json wrapper{{"keys", engine::Json::array()}, {"values", engine::Json::array()}};
    for (const auto& [key, value] : dictionary) {
        wrapper["keys"].push_back(key);
        wrapper["values"].push_back(value);
    }
    SaveJson(wrapper, filePath, fileName, secrecy);
}

template <class Key, class Value>
std::map<Key, Value> LoadDictionaryJson(const std::string& fileName, const Path& filePath,
                                        const Secrecy& secrecy = {}) {
    const engine::Json wrapper = LoadJson(fileName, filePath, secrecy);
    const engine::List<Key> keys = ItemsOf<Key>(wrapper, "keys");
    const engine::List<Value> values = ItemsOf<Value>(wrapper, "values");
    std::map<Key, Value> dictionary;
    // Extra values are ignored, a repeated key takes its last value, and a key without a value
    // asks for a position outside the list, which is a step error.
    for (int i = 0; i < keys.Count(); ++i) dictionary[keys[i]] = values[i];
    return dictionary;
}

}  // namespace game::JsonExtensions
