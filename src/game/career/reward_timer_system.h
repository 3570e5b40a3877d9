#pragma once

#include <array>

#include "game/career/bag_slots.h"
#include "game/core/game_component.h"

namespace game {

class CareerRewardSystem;

/// Counts the unlocking bags down and lowers their open-now prices in step. Every tick is saved, and the wall clock
/// makes up for the time between two visits.
class RewardTimerSystem : public GameComponent {
public:
    Handle<CareerRewardSystem> CRS;

    /// Resumes, or starts, the countdown of each unlocking slot that is not counting already.
    void LoadTime();
    void Stop(int slot);
    /// Stops every countdown, so that none is written under another fighter's keys.
    void ChangeFighterBlock();

    /// These two hold while the slot is unlocking.
    int RemainingSeconds(int slot) const { return std::max(countdowns.at(slot).remainingSeconds, 0); }
    int FallingPrice(int slot) const { return RoundToInt(countdowns.at(slot).remainingPrice); }

private:
    struct Countdown {
        int remainingSeconds = 0;
        float remainingPrice = 0.0f;
        RoutineHandle ticking;
    };

    void OnWake() override;
    void StartCountdown(int slot);
    void Tick(int slot);
    /// Takes that many seconds' worth off the price, at least one, and saves the slot.
    void LowerPriceAndSave(int slot, int seconds);

    std::array<Countdown, kBagSlotCount> countdowns;
};

}  // namespace game
