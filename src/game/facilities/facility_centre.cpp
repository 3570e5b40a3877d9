/*
 * Takes each slot of a centre from purchase to a repeating cycle of claim and wait. Building,
 * unlocking and claiming go through Buy, and a claim also starts the period; CheckTime then starts
 * a routine that calls Tick once a second until the period ends and the slot is ready again. The
 * stage is read from the save each time, while the seconds left, the routine and the last tap are
 * held here in arrays indexed by slot number, with entry 0 unused.
 */
#include "game/facilities/facility_centre.h"

#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/economy/shop.h"
#include "game/facilities/facility_declare.h"

namespace game {

RC_COMPONENT(FacilitySlotView) {
    RC_FIELDS(unlockButton, goldPrice, claimButton, reward, countdown);
    RC_OPTIONAL(blocker, blueprintPrice);
}

void FacilitySlotView::Show(SlotStage stage, const FacilityTerms& terms) {
    // A slot whose saved mark is not recognised leaves the card as it was.
    if (stage == SlotStage::Unknown) return;
    const bool unbuilt = stage == SlotStage::Unbuilt || stage == SlotStage::Locked;
    if (blocker) blocker->SetActive(unbuilt);
    if (blueprintPrice) blueprintPrice->Ask(terms.blueprints, std::to_string(terms.blueprints));
    // A slot is Locked only where the centre does not build, and Built only where it does; in
    // either case the next step is to unlock it.
    unlockButton->SetActive(stage == SlotStage::Locked || stage == SlotStage::Built);
    goldPrice->Ask(terms.gold, std::to_string(terms.gold));
    claimButton->SetActive(stage == SlotStage::Ready);
    reward->SetText(std::to_string(terms.yield));
    countdown->Owner().SetActive(stage == SlotStage::Running);
}

void FacilitySlotView::ShowCountdown(int seconds) {
    countdown->SetText(ClockText(seconds, ClockFace::HoursMinutesSeconds));
}

void FacilityCentre::OnStart() {
    // Runs before any slot is read, so that the centre's save file exists.
    OpenCentre(Stores(), *centre);
    const Date now = Time().WallNow();
    for (int slot = 1; slot <= kFacilitySlots; ++slot) {
        if (!Valid(slot)) continue;
        // A slot that was left running picks up where the wall clock has got to.
        if (const std::optional<SavedCountdown> saved = Slot(slot).Timer().Saved(now))
            remaining[slot] = saved->Remaining();
        RefreshCenters(slot);
        CheckTime(slot);
    }
}

int FacilityCentre::Remaining(int slot) const {
    return Valid(slot) ? remaining[slot] : 0;
}

void FacilityCentre::RefreshCenters(int slot) {
    // A slot may have terms but no card; its timer still runs, and only the display is skipped.
    if (!Valid(slot) || !views.HasIndex(slot - 1)) return;
    views[slot - 1]->Show(Slot(slot).Stage(), Terms(slot));
    if (Slot(slot).Stage() == SlotStage::Running) views[slot - 1]->ShowCountdown(std::max(remaining[slot], 0));
}

void FacilityCentre::CheckTime(int slot) {
    RefreshCenters(slot);
    // The Running() test keeps a slot to one routine; a second would count its seconds down twice
    // as fast.
    if (Slot(slot).Stage() == SlotStage::Running && !ticks[slot].Running())
        ticks[slot] = Every(
            1.0f, 1.0f, [this, slot] { Tick(slot); }, EndsWhen::Destroyed);
}

void FacilityCentre::Tick(int slot) {
    const FacilitySlot record = Slot(slot);
    if (record.Status() == SlotStatus::Ready) return;
    const CountdownTick tick = TickCountdown(remaining[slot]);
    if (tick.finished) {
        // The status is stored before the refresh, because the card is drawn from the saved stage
        // and would otherwise still show a running slot.
        record.FinishPeriod();
        Stop(slot);
        return RefreshCenters(slot);
    }
    // A slot that is neither ready nor running has no period to count, so its routine ends here.
    if (record.Status() != SlotStatus::Running) return Stop(slot);
    remaining[slot] = tick.remaining;
    // Saving the seconds left together with the wall time on each tick lets OnStart work out how
    // much of the period passed while the screen was closed.
    record.Timer().SaveCountdown(tick.remaining, Time().WallNow());
    RefreshCenters(slot);
}

void FacilityCentre::Stop(int slot) {
    std::exchange(ticks[slot], {}).Cancel();
}

bool FacilityCentre::JustActed(int slot) const {
    // The time is kept per slot, so a step on slot 1 does not hold up a tap on slot 2. A slot not
    // yet acted on has no time and is never held up.
    return actedAt[slot] && Time().RealNow() - *actedAt[slot] < kDoubleTapSeconds;
}

void FacilityCentre::Acted(int slot) {
    actedAt[slot] = Time().RealNow();
}

void FacilityCentre::BuildCenter(int slot) {
    if (!Valid(slot) || !centre->builds || JustActed(slot)) return;
    // Any saved mark counts as owned here, even an unrecognised one, and not just a built slot.
    const Receipt receipt = Buy(GetWorld(), {.item = fmt::format("{}{}Build", centre->name, slot),
                                             .prices = {{Currency::Blueprints, Terms(slot).blueprints}},
                                             .grant = [&](Storage&) { Slot(slot).Build(); },
                                             .owned = [&](Storage&) { return Slot(slot).Bought() != Building::None; },
                                             .upload = CloudChannel::Facilities});
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    Acted(slot);
    RefreshCenters(slot);
    Built(slot);
    built();
}

void FacilityCentre::UnlockCenter(int slot) {
    if (!Valid(slot) || JustActed(slot)) return;
    // The stage that may be unlocked depends on the centre: Built where slots are built first,
    // otherwise Locked. An unbuilt slot of a building centre thus counts as locked.
    const Receipt receipt = Buy(
        GetWorld(),
        {.item = fmt::format("{}{}Unlock", centre->name, slot),
         .prices = {{Currency::Gold, Terms(slot).gold}},
         .grant = [&](Storage&) { Slot(slot).Unlock(); },
         .owned = [&](Storage&) { return Slot(slot).Bought() == Building::Unlocked; },
         .locked =
             [&](Storage&) { return Slot(slot).Stage() != (centre->builds ? SlotStage::Built : SlotStage::Locked); },
         .upload = CloudChannel::Facilities});
    if (Declined(receipt, refused, goldShort)) return;
    Acted(slot);
    CheckTime(slot);
    unlocked();
}

void FacilityCentre::ClaimPointsFromCenter(int slot) {
    if (!Valid(slot) || JustActed(slot)) return;
    const FacilityTerms& terms = Terms(slot);
    if (terms.claimLock > 0) return refused();
    // The yield, the running status and the period's first save are written in one frame, so that a game killed at
    // any moment pays the claim with its wait or not at all. The claim button, hidden while a slot runs, is the only
    // guard against claiming early.
    const Receipt receipt = Buy(GetWorld(), {.item = fmt::format("{}{}Claim", centre->name, slot),
                                             .grant =
                                                 [&](Storage& stores) {
                                                     Yield(stores, slot, terms.yield);
                                                     Slot(slot).StartPeriod(terms.period.Seconds(), Time().WallNow());
                                                 },
                                             .upload = yieldChannel});
    // A claim that is not granted ends without refused(), unlike one stopped by the claim lock.
    if (!receipt) return;
    Acted(slot);
    // Must be set before CheckTime, which shows this number and starts the routine that counts it
    // down.
    remaining[slot] = terms.period.Seconds();
    CheckTime(slot);
    // Follows a granted claim, so a centre can show here what its Yield has just drawn.
    Claimed(slot);
    claimed();
}

}  // namespace game
