/*
 * Reads and writes the saved state of one slot. The purchase is a text in the centre's save file,
 * while the status and countdown belong to the timer, and Stage combines the two. Nothing is
 * cached in the object, so methods that write can be const and a slot can be made anew for each
 * call.
 */
#include "game/facilities/facility_slots.h"

namespace game {
namespace {

// Each takes the centre's name and the slot's number.
constexpr TimedSlotKeys kFacilitySlotKeys{
    .status = {"_{}{}Status"},
    .statusNames = {"", "Unlocking", "Ready"},
    .remaining = {"_{}{}Remaining"},
    .savedAt = {"_{}{}ClaimStarted"},
};

// These texts are stored in saves; changing one would make slots already bought read as Other.
constexpr std::string_view kBuilt = "Built";
constexpr std::string_view kUnlocked = "Unlocked";

}  // namespace

FacilitySlot::FacilitySlot(engine::Storage& stores, const Centre& centre, int number)
    : stores(&stores), centre(&centre), number(number), timer(stores, kFacilitySlotKeys, centre.name, number) {}

engine::SaveFile FacilitySlot::File() const {
    return stores->Saves().File(centre->file);
}

Building FacilitySlot::Bought() const {
    const std::optional<std::string> bought = File().Find<std::string>(kBuildingSlotTags[number]);
    if (!bought) return Building::None;
    if (*bought == kBuilt) return Building::Built;
    return *bought == kUnlocked ? Building::Unlocked : Building::Other;
}

SlotStage FacilitySlot::Stage() const {
    switch (Bought()) {
        case Building::None: return centre->builds ? SlotStage::Unbuilt : SlotStage::Locked;
        case Building::Built: return SlotStage::Built;
        // The timer matters only once a slot is unlocked, and any status but Running then counts
        // as ready.
        case Building::Unlocked: return Status() == SlotStatus::Running ? SlotStage::Running : SlotStage::Ready;
        case Building::Other: break;
    }
    return SlotStage::Unknown;
}

void FacilitySlot::Build() const {
    File().Set(kBuildingSlotTags[number], std::string(kBuilt));
}

void FacilitySlot::Unlock() const {
    File().Set(kBuildingSlotTags[number], std::string(kUnlocked));
    // A fresh unlock starts as ready, so the first claim comes without a wait.
    timer.SetStatus(SlotStatus::Ready);
}

void FacilitySlot::StartPeriod(int seconds, engine::Date now) const {
    timer.SetStatus(SlotStatus::Running);
    timer.SaveCountdown(seconds, now);
}

void FacilitySlot::FinishPeriod() const {
    timer.SetStatus(SlotStatus::Ready);
    // The countdown goes with the period, so none is left over from it for a later visit to
    // resume.
    timer.ForgetCountdown();
}

void OpenCentre(engine::Storage& stores, const Centre& centre) {
    const engine::SaveFile file = stores.Saves().File(centre.file);
    // Slots are numbered from 1, so tag 0 is free to mark the file as opened. A file that exists
    // already is left alone.
    if (!file.Exists()) file.Set(kBuildingSlotTags[0], std::string(kBuildingSlotTags[0]));
}

}  // namespace game
