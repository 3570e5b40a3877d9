#pragma once

#include <array>
#include <optional>

#include "engine/core/actions.h"
#include "game/backend/sync/channel.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/facilities/facility_slots.h"
#include "game/timing/timer_rules.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// What one slot of a centre costs and gives, as designers set it.
struct FacilityTerms {
    int blueprints = 0;
    int gold = 0;
    /// What a claim gives, in the centre's own reward.
    int yield = 0;
    TimerLength period;
    /// A claim is refused while this is above 0.
    int claimLock = 0;
};

/// One slot's card: the overlay and price of an unbuilt slot, the unlock button and its Gold price, the claim button
/// and what it gives, and the running period's countdown.
class FacilitySlotView : public GameComponent {
public:
    Handle<Object> blocker;
    Handle<PriceButton> blueprintPrice;
    Handle<Object> unlockButton;
    Handle<PriceButton> goldPrice;
    Handle<Object> claimButton;
    Handle<Text> reward;
    Handle<Text> countdown;

    void Show(SlotStage stage, const FacilityTerms& terms);
    void ShowCountdown(int seconds);
};

/// A centre of four timed slots on the career hub. Each slot is bought, built first where the centre builds, and then
/// yields once a period; the period runs on between visits by the wall clock. What a claim yields is the centre's own.
class FacilityCentre : public GameComponent {
public:
    /// Slots 1 to 4, in order.
    List<FacilityTerms> slots;
    List<Handle<FacilitySlotView>> views;
    Actions built;
    Actions unlocked;
    Actions claimed;
    Actions refused;
    /// Gold fell short of an unlock.
    Actions goldShort;

    /// Each takes the slot's number, 1 to 4; another number does nothing.
    void RefreshCenters(int slot);
    void BuildCenter(int slot);
    void UnlockCenter(int slot);
    void ClaimPointsFromCenter(int slot);

    /// The seconds left of a running slot's period.
    int Remaining(int slot) const;

protected:
    explicit FacilityCentre(const Centre& centre, CloudChannel yieldChannel)
        : centre(&centre), yieldChannel(yieldChannel) {}

    /// Writes what a claim of the slot gives, in the frame that starts its period.
    virtual void Yield(Storage& stores, int slot, int amount) = 0;
    /// After the claim, for what the screen shows of it.
    virtual void Claimed(int /*slot*/) {}
    virtual void Built(int /*slot*/) {}

    void OnStart() override;

private:
    bool Valid(int slot) const { return slot >= 1 && slot <= kFacilitySlots && slots.HasIndex(slot - 1); }
    FacilitySlot Slot(int slot) const { return {Stores(), *centre, slot}; }
    const FacilityTerms& Terms(int slot) const { return slots[slot - 1]; }
    /// Shows the ready or running slot, and starts the running one's tick.
    void CheckTime(int slot);
    /// Whether the slot's last step was so recent that this tap is the second of a double tap: each step shows the
    /// next one's button where the finger is.
    bool JustActed(int slot) const;
    void Acted(int slot);
    void Tick(int slot);
    void Stop(int slot);

    const Centre* centre;
    CloudChannel yieldChannel;
    std::array<int, kFacilitySlots + 1> remaining{};
    std::array<RoutineHandle, kFacilitySlots + 1> ticks;
    std::array<std::optional<double>, kFacilitySlots + 1> actedAt;
};

}  // namespace game
