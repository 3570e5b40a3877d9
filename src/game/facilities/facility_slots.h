#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/storage/storage.h"
#include "game/economy/facility_records.h"
#include "game/timing/timed_slot.h"

/// The career hub's centres: rows of four slots, each bought once and then yielding once a period. A centre with a
/// build step is built for Blueprints and then unlocked for Gold; one without is unlocked for Gold alone.
namespace game {

inline constexpr int kFacilitySlots = 4;

struct Centre {
    /// The name in the slots' keys.
    std::string_view name;
    /// The save file that holds which slots are bought, which the cloud save carries.
    std::string_view file;
    /// Slots are built for Blueprints before they can be unlocked.
    bool builds = true;
};

inline constexpr Centre kBuffCenter{"BuffCenter", kBuffCenterFile, false};
inline constexpr Centre kTrainingCenter{"TrainingCenter", kTrainingCenterFile, true};
inline constexpr Centre kMedicalCenter{"MedicalCenter", kMedicalCenterFile, true};

/// How far a slot has been bought.
enum class Building {
    /// Not yet built, or, in a centre without a build step, locked.
    None,
    Built,
    Unlocked,
    /// A text that names no step; the slot shows as the scene made it.
    Other,
};

/// What a slot shows.
enum class SlotStage {
    Unbuilt,
    /// Locked, in a centre without a build step.
    Locked,
    Built,
    Ready,
    Running,
    Unknown,
};

/// One slot of a centre, numbered 1 to 4. It keeps nothing in memory.
class FacilitySlot {
public:
    FacilitySlot(engine::Storage& stores, const Centre& centre, int number);

    Building Bought() const;
    SlotStage Stage() const;
    SlotStatus Status() const { return timer.Status(); }
    const TimedSlot& Timer() const { return timer; }

    void Build() const;
    /// The slot is ready to claim at once.
    void Unlock() const;
    /// Starts a period of `seconds`, saved at once so that leaving straight away does not skip it.
    void StartPeriod(int seconds, engine::Date now) const;
    /// The period is over: the slot can be claimed again.
    void FinishPeriod() const;

private:
    engine::SaveFile File() const;

    engine::Storage* stores;
    const Centre* centre;
    int number;
    TimedSlot timer;
};

/// Marks the centre's file as kept, so that the cloud save finds it, on the centre's first visit.
void OpenCentre(engine::Storage& stores, const Centre& centre);

}  // namespace game
