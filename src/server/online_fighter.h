#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Reads a posted `fighter_data` object, whose one entry is the online fighter, and merges it into the stored record
/// (empty text for none): fields of the wrong type or unknown are refused, and the fields that the game always sends
/// as 0 keep their stored values then. The record's text, or nothing when the post is malformed.
std::optional<std::string> MergedFighter(std::string_view posted, std::string_view stored);

/// The stored record with its shown name and surname replaced.
std::string RenamedFighter(std::string_view stored, std::string_view shownName, std::string_view surname);

}  // namespace server
