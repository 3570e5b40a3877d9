#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain text helpers. Letter case and white space are those of ASCII.
namespace engine {

/// The number with `decimals` places; halves round away from zero.
std::string FormatFixed(double value, int decimals = 0);
/// A whole number with its thousands set apart, as in "1.250.000".
std::string FormatThousands(long long value, char separator = '.');

/// The number that the whole text spells, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text);
/// Finite numbers only.
std::optional<double> ParseReal(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
