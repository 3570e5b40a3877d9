#pragma once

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
std::optional<int> ParseInt(std::string_view text);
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
