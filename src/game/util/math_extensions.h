#pragma once

#include <algorithm>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game::MathExtensions {

/// From `a` toward `b` the short way round, in degrees. The result is not wrapped.
float LerpAngle(float a, float b, float t);
float SmoothStep(float a, float b, float t);
float Sinerp(float a, float b, float t);
/// Halves go to the even multiple.
float RoundToNearest(float value, float increment);
/// The turn from `a` to `b`, from -180 to 180 degrees.
float ShortestDifference(float a, float b);
float Distance(engine::Vec2 a, engine::Vec2 b);

/// Of no values: not a number.
float Average(const auto& values) {
    float sum = 0.0f;
    for (const auto value : values) sum += static_cast<float>(value);
    return sum / static_cast<float>(std::size(values));
}

/// Of no values: the type's lowest.
template <class Values, class T = std::ranges::range_value_t<Values>>
T Max(const Values& values) {
    return std::empty(values) ? std::numeric_limits<T>::lowest() : std::ranges::max(values);
}

/// Of no values: the type's greatest.
template <class Values, class T = std::ranges::range_value_t<Values>>
T Min(const Values& values) {
    return std::empty(values) ? std::numeric_limits<T>::max() : std::ranges::min(values);
}

/// Whole numbers wrap around.
template <class Values, class T = std::ranges::range_value_t<Values>>
T Sum(const Values& values) {
    std::conditional_t<std::is_integral_v<T>, long long, T> sum = 0;
    for (const T value : values) sum += value;
    return static_cast<T>(sum);
}

}  // namespace game::MathExtensions

/// Numbers and durations as text, with a decimal point and commas between the thousands.
namespace game::FormatExtensions {

std::string FormatToCapitalizeFirst(std::string_view value);
/// "999", "1.5K", "1.23M".
std::string FormatToKilo(float value);
/// Of a fraction: "25.6%".
std::string FormatToPercentage(float value);
std::string FormatWithSeparator(float value);
/// Of seconds: "2:05" and "01:02:05".
std::string FormatToTMinuteSecond(float value);
std::string FormatToHourMinuteSecond(float value);
/// "$1,234.50".
std::string FormatToCurrency(float value);
/// In units of 1000: "1.54 KB".
std::string FormatToBytes(float value);

}  // namespace game::FormatExtensions
