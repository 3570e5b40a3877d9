#pragma once

#include <string_view>

namespace game {

/// Orders texts so that runs of digits compare as numbers: "Reward2" before "Reward10". Spaces do not count, and a text
/// comes after those that carry on from it.
struct NaturalSortComparer {
    /// Negative, 0 or positive. The first part that differs decides, even if only in its leading zeros.
    static int Compare(std::string_view x, std::string_view y);
    /// As numbers if both fit an `int`, else alphabetically.
    static int PartCompare(std::string_view left, std::string_view right);

    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

/// Dictionary order: letter case counts only between texts that are otherwise alike, and then lower case comes first.
int CompareAlphabetically(std::string_view x, std::string_view y);

}  // namespace game
