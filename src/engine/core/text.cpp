/*
 * Formats, parses and edits text with fixed rules that do not depend on the process locale. The
 * functions share no state. Trim returns a view into its argument, which must outlive the result.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay intact.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    // Rounding first settles ties: 2.5 without decimals becomes 3, where formatting alone would
    // give 2.
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FormatThousands(long long value, char separator) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later ones: "-1250000" becomes
    // "-1250.000", then "-1.250.000". Stopping at firstDigit keeps "-100" from becoming "-.100".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, separator);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    // The parser also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Without this, substr would throw for text that is all white space.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Replacements are
    // not searched again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // The rest is added even when empty, so n separators give n + 1 pieces and "" gives one.
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace engine
