#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace game {

inline constexpr int kMaxCareerEnergy = 5;

struct EnergyState {
    int energy = kMaxCareerEnergy;
    /// Seconds until the next energy.
    int countdown = 0;

    bool operator==(const EnergyState&) const = default;
};

/// Energy after `secondsAway` off the career screen; negative when the clock was set back. Once the countdown has run
/// out, every period that was *started* while away pays: the catch-up is generous on purpose.
EnergyState CatchUpEnergy(EnergyState left, int64_t secondsAway, int period);

/// Energy one second later. The label shows whole minutes, so the energy arrives as it would turn to zero.
EnergyState TickEnergy(EnergyState state, int period);

/// The colour of the cells, from black through red to green.
engine::Color EnergyColor(int energy);

}  // namespace game
