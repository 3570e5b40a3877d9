/*
 * Compares two texts part by part after cutting them into alternating runs of text and digits.
 * Because the runs alternate from a text part onwards, parts at the same position are of the same
 * kind.
 */
#include "game/shell/natural_sort.h"

#include <algorithm>

#include "engine/core/text.h"

namespace game {
namespace {

/// Text and digits in turn. The first and the last part are text, if only an empty one.
std::vector<std::string> PartsOf(std::string_view text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ' ') continue;
        // Parts at odd indexes hold digits, so an even count means that a digit run is open. "10a"
        // gives "", "10" and "a".
        const bool inDigits = parts.size() % 2 == 0;
        if ((c >= '0' && c <= '9') != inDigits) parts.emplace_back();
        parts.back() += c;
    }
    if (parts.size() % 2 == 0) parts.emplace_back();
    return parts;
}

int Sign(auto a, auto b) {
    return (a > b) - (a < b);
}

}  // namespace

int CompareAlphabetically(std::string_view x, std::string_view y) {
    const int byLetters = engine::ToLower(x).compare(engine::ToLower(y));
    // The operands are swapped to put lower case first, since capitals have the smaller codes.
    return byLetters != 0 ? byLetters : y.compare(x);
}

int NaturalSortComparer::PartCompare(std::string_view left, std::string_view right) {
    const std::optional<int> a = engine::ParseInt(left), b = engine::ParseInt(right);
    return a && b ? Sign(*a, *b) : CompareAlphabetically(left, right);
}

int NaturalSortComparer::Compare(std::string_view x, std::string_view y) {
    const std::vector<std::string> left = PartsOf(x), right = PartsOf(y);
    const auto [a, b] = std::ranges::mismatch(left, right);
    // The sizes are swapped so that the longer text comes first: "Reward" has one part and
    // "Reward2" three, which gives 1.
    return a != left.end() && b != right.end() ? PartCompare(*a, *b) : Sign(right.size(), left.size());
}

}  // namespace game
