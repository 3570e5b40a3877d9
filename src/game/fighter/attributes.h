#pragma once

#include <array>
#include <string_view>

namespace game {

enum class Attribute { Health, Power, Speed, Stamina, Defense };

inline constexpr std::array kAttributes{Attribute::Health, Attribute::Power, Attribute::Speed, Attribute::Stamina,
                                        Attribute::Defense};

/// The attribute's name, which is also its tag in a fighter's save file.
constexpr std::string_view AttributeName(Attribute attribute) {
    constexpr std::array<std::string_view, kAttributes.size()> kNames{"Health", "Power", "Speed", "Stamina", "Defense"};
    return kNames[static_cast<size_t>(attribute)];
}

/// The percentages by which a fighter's attributes are raised.
struct BoostPercents {
    int permanent = 0;
    /// Armed for the next bout only.
    int nextBout = 0;

    /// Serves an attribute and a total alike. The two boosts add up; neither compounds the other.
    constexpr float Raise(float value) const { return value + value * permanent / 100.0f + value * nextBout / 100.0f; }
};

}  // namespace game
