#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace game {

/// Orders two versions such as "1.10" and "1.9.5" part by part, as numbers; a missing part counts as 0, so "1.2"
/// equals "1.2.0". Nothing when a part of either is no number.
std::optional<std::strong_ordering> CompareVersions(std::string_view a, std::string_view b);

}  // namespace game
