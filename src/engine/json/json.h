#pragma once

// Slow to compile: include this from .cpp files only.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Objects keep their keys in the order of insertion.
using Json = nlohmann::ordered_json;

/// Whether `text` is one JSON document of a nesting and a width that are safe to load, also once it is put inside
/// `nestedIn` more levels. Builds nothing.
bool IsSoundJson(std::string_view text, std::size_t nestedIn = 0);

/// Reads outside input; nothing unless IsSoundJson.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
std::string JsonText(const Json& json);

/// The member `key`; a null if there is none or `json` is not an object, so that look-ups can be chained.
const Json& Member(const Json& json, std::string_view key);

/// The first element; a null if there is none or `json` is not an array.
const Json& FirstElement(const Json& json);

/// Each is empty if the value is of another kind or out of range.
std::optional<int> AsInt(const Json& json);
/// A whole number from 0 up: a balance, a counter, a level or an index.
std::optional<int> AsCount(const Json& json);
std::optional<float> AsFloat(const Json& json);
std::optional<std::string> AsText(const Json& json);

/// A number held to the range of the type, a fraction cut off for a whole one; 0 for a value of another kind. For
/// records from outside, where a number out of range must not reach a cast.
int ClampedInt(const Json& json);
float ClampedFloat(const Json& json);

}  // namespace engine
