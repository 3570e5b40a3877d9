/*
 * Runs one countdown in memory for each bag slot and mirrors it to the slot's saved record.
 * LoadTime starts the missing countdowns from that record, Tick moves each on by a second, and
 * Stop clears the memory alone, so a stopped slot can be resumed later.
 */
#include "game/career/reward_timer_system.h"

#include "engine/core/declare.h"
#include "game/career/career_reward_system.h"
#include "game/timing/timer_rules.h"

namespace game {

RC_COMPONENT(RewardTimerSystem) {
    RC_FIELDS(CRS);
    RC_OPERATIONS(LoadTime, ChangeFighterBlock);
}

void RewardTimerSystem::OnWake() {
    for (int index = 0; index < kBagSlotCount; ++index) {
        const BagSlot slot(Stores(), index);
        // A slot without a bag must not keep an old status, such as Running.
        if (!slot.Bag().Exists()) slot.SetStatus(SlotStatus::None);
    }
}

void RewardTimerSystem::LoadTime() {
    for (int slot = 0; slot < kBagSlotCount; ++slot) {
        const bool unlocking = CRS->BagIn(slot) && BagSlot(Stores(), slot).Status() == SlotStatus::Running;
        // The check on the running routine makes repeated calls harmless: a slot never gets two
        // tickers.
        if (unlocking && !countdowns[slot].ticking.Running()) StartCountdown(slot);
    }
}

void RewardTimerSystem::StartCountdown(int slot) {
    const BagSlot record(Stores(), slot);
    const BagTerms& terms = CRS->TermsOf(slot);
    // Read before LowerPriceAndSave below, which saves the slot again with the current time.
    const std::optional<SavedCountdown> saved = record.Timer().Saved(Time().WallNow());
    const int away = saved ? saved->secondsAway : 0;

    Countdown& countdown = countdowns[slot];
    countdown.remainingSeconds = saved ? saved->Remaining() : terms.unlockTimer.Seconds();
    // The full cost applies only when no lowered price has been stored yet.
    countdown.remainingPrice = record.LeftoverCost().GetOr(static_cast<float>(terms.cost));
    countdown.ticking = Every(1.0f, 1.0f, [this, slot] { Tick(slot); });
    LowerPriceAndSave(slot, away);
}

void RewardTimerSystem::Tick(int slot) {
    const BagSlot record(Stores(), slot);
    // The status may have changed elsewhere since the last tick; the slot is then dropped without
    // saving over it.
    if (record.Status() != SlotStatus::Running) return Stop(slot);
    const CountdownTick tick = TickCountdown(countdowns[slot].remainingSeconds);
    if (tick.finished) {
        record.SetStatus(SlotStatus::Ready);
        Stop(slot);
    } else {
        countdowns[slot].remainingSeconds = tick.remaining;
        LowerPriceAndSave(slot, 1);
    }
    CRS->ReStart();
}

void RewardTimerSystem::LowerPriceAndSave(int slot, int seconds) {
    const BagSlot record(Stores(), slot);
    Countdown& countdown = countdowns[slot];
    countdown.remainingPrice = record.Timer().LowerPrice(countdown.remainingPrice, CRS->TermsOf(slot).cost, seconds);
    record.SaveCountdown(countdown.remainingSeconds, Time().WallNow());
}

void RewardTimerSystem::Stop(int slot) {
    // Resetting the entry also zeroes the seconds and the price, and leaves a handle that LoadTime
    // sees as not running.
    std::exchange(countdowns.at(slot), {}).ticking.Cancel();
}

void RewardTimerSystem::ChangeFighterBlock() {
    for (int slot = 0; slot < kBagSlotCount; ++slot) Stop(slot);
}

}  // namespace game
