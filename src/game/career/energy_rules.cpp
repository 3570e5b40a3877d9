#include "game/career/energy_rules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {

using engine::Color;

EnergyState CatchUpEnergy(EnergyState left, int64_t secondsAway, int period) {
    const int64_t countdown = left.countdown - secondsAway;
    if (countdown > 0)
        return {left.energy, static_cast<int>(std::min<int64_t>(countdown, std::numeric_limits<int>::max()))};

    const int64_t away = std::max<int64_t>(secondsAway, 0);
    const int64_t started = std::max<int64_t>((away + period - 1) / period, 1);
    const int energy = static_cast<int>(std::min<int64_t>(left.energy + started, kMaxCareerEnergy));
    return {energy, energy == kMaxCareerEnergy ? period : period - static_cast<int>(away % period)};
}

EnergyState TickEnergy(EnergyState state, int period) {
    constexpr int kLastMinute = 60;
    if (state.energy >= kMaxCareerEnergy) return {state.energy, period};
    if (state.countdown >= kLastMinute) return {state.energy, state.countdown - 1};
    return {state.energy + 1, period};
}

Color EnergyColor(int energy) {
    constexpr std::array kColors{Color::Bytes(0, 0, 0), Color::Bytes(255, 0, 0), Color::Bytes(255, 154, 18),
                                 Color::Bytes(255, 235, 4), Color::Bytes(143, 255, 18)};
    return kColors[std::clamp<int>(energy, 0, kColors.size() - 1)];
}

}  // namespace game
