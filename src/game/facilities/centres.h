#pragma once

#include <vector>

#include "game/facilities/facility_centre.h"

namespace game {

class BuffSystem;
struct Buff;

/// Slots unlocked for Gold alone, each paying a run of random buffs: slot N the run of stage N - 1.
class BuffCenterSystem : public FacilityCentre {
public:
    BuffCenterSystem() : FacilityCentre(kBuffCenter, CloudChannel::Currencies) {}

    /// Shows what a claim drew.
    Handle<BuffSystem> BS;

private:
    void Yield(Storage& stores, int slot, int amount) override;
    void Claimed(int slot) override;

    std::vector<const Buff*> drawn;
};

/// Slots built for Blueprints and unlocked for Gold, each paying the career fighter ability points.
class TrainingCenterSystem : public FacilityCentre {
public:
    TrainingCenterSystem();

private:
    void Yield(Storage& stores, int slot, int amount) override;
};

}  // namespace game
