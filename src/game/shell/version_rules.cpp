/*
 * Turns each version into a list of whole numbers and lets the first differing pair, from the
 * left, decide the order.
 */
#include "game/shell/version_rules.h"

#include <algorithm>
#include <vector>

#include "engine/core/text.h"

namespace game {
namespace {

std::optional<std::vector<int>> Parts(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& part : engine::Split(version, '.')) {
        // An empty part, as in "1..2", makes the whole version unreadable, as does a negative one.
        const std::optional<int> number = part.empty() ? std::nullopt : engine::ParseInt(part);
        if (!number || *number < 0) return std::nullopt;
        parts.push_back(*number);
    }
    return parts;
}

}  // namespace

std::optional<std::strong_ordering> CompareVersions(std::string_view a, std::string_view b) {
    const std::optional<std::vector<int>> left = Parts(a);
    const std::optional<std::vector<int>> right = Parts(b);
    if (!left || !right) return std::nullopt;
    for (std::size_t i = 0; i < std::max(left->size(), right->size()); ++i) {
        // For "1.10" and "1.9.5" the first parts tie, then 10 against 9 decides and the 5 is not
        // looked at.
        const int x = i < left->size() ? (*left)[i] : 0;
        const int y = i < right->size() ? (*right)[i] : 0;
        if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
}

}  // namespace game
