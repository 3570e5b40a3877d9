/*
 * Interpolation and angle helpers, followed by formatters that turn numbers into display text.
 * Scaled numbers share one routine that picks a unit and one that trims decimals, while the clock
 * formats share a helper that cuts a field out of a number of seconds. Nothing here keeps state
 * between calls.
 */
#include "game/util/math_extensions.h"

#include <fmt/format.h>

#include <numbers>

#include "engine/core/text.h"

namespace game::MathExtensions {

float LerpAngle(float a, float b, float t) {
    // Wraps the difference into 0 to 360, negative ones too: from 350 to 10 it is -340 + 360 = 20.
    // A turn above 180 then becomes the negative way round.
    const float turn = b - a - std::floor((b - a) / 360.0f) * 360.0f;
    return a + (turn > 180.0f ? turn - 360.0f : turn) * engine::Clamp01(t);
}

float SmoothStep(float a, float b, float t) {
    return engine::Lerp(a, b, t * t * (3.0f - 2.0f * t));
}

float Sinerp(float a, float b, float t) {
    return engine::Lerp(a, b, std::sin(t * std::numbers::pi_v<float> * 0.5f));
}

float RoundToNearest(float value, float increment) {
    // With an increment of 5, both 7.5 and 12.5 give 10, as 1.5 and 2.5 both round to 2.
    return std::nearbyint(value / increment) * increment;
}

float ShortestDifference(float a, float b) {
    // The 540 is half a turn plus a full one, which keeps `fmod` off negative numbers while b - a
    // is at least -540. From 350 to 10: 200 - 180 = 20. An exact half turn gives -180.
    return std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
}

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return glm::distance(a, b);
}

}  // namespace game::MathExtensions

namespace game::FormatExtensions {
namespace {

constexpr float kMinute = 60.0f;
constexpr float kHour = 3600.0f;

std::string UpToTwoDecimals(float value) {
    // Two decimals guarantee a point, which stops the trimming of zeros: "100.00" becomes "100."
    // and then "100".
    std::string text = engine::FormatFixed(value, 2);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

/// In the largest of `units` that it reaches, each a thousand times the one before.
std::string InUnits(float value, std::initializer_list<std::string_view> units) {
    const std::string_view* unit = units.begin();
    float size = 1.0f;
    // The last unit takes whatever is left, so 5,000,000,000 in "", "K" and "M" gives "5000M".
    for (; unit + 1 != units.end() && value >= size * 1000.0f; ++unit) size *= 1000.0f;
    return UpToTwoDecimals(value / size).append(*unit);
}

int Whole(float seconds, float within, float unit) {
    // For the minutes of 3725 seconds, 3725 mod 3600 is 125, and 125 / 60 floors to 2.
    return engine::FloorToInt(std::fmod(seconds, within) / unit);
}

}  // namespace

std::string FormatToCapitalizeFirst(std::string_view value) {
    // `substr(1)` would throw on an empty view.
    return value.empty() ? std::string() : engine::ToUpper(value.substr(0, 1)).append(value.substr(1));
}

std::string FormatToKilo(float value) {
    return InUnits(value, {"", "K", "M"});
}

std::string FormatToPercentage(float value) {
    return UpToTwoDecimals(value * 100.0f) + "%";
}

std::string FormatWithSeparator(float value) {
    return engine::FormatThousands(std::llround(value), ',');
}

std::string FormatToTMinuteSecond(float value) {
    return fmt::format("{}:{:02}", engine::FloorToInt(value / kMinute), Whole(value, kMinute, 1.0f));
}

std::string FormatToHourMinuteSecond(float value) {
    return fmt::format("{:02}:{:02}:{:02}", engine::FloorToInt(value / kHour), Whole(value, kHour, kMinute),
                       Whole(value, kMinute, 1.0f));
}

std::string FormatToCurrency(float value) {
    // Rounding to whole cents first lets a carry reach the dollars: 0.999 is 100 cents, hence
    // "$1.00".
    const long long cents = std::llround(std::abs(value) * 100.0);
    return fmt::format("{}${}.{:02}", value < 0.0f ? "-" : "", engine::FormatThousands(cents / 100, ','), cents % 100);
}

std::string FormatToBytes(float value) {
    return InUnits(value, {" B", " KB", " MB", " GB"});
}

}  // namespace game::FormatExtensions
