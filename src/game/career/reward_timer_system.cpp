#include "game/career/reward_timer_system.h"

#include "engine/core/declare.h"
#include "game/career/bag_rules.h"
#include "game/career/career_reward_system.h"

namespace game {

RC_COMPONENT(RewardTimerSystem) {
    RC_FIELDS(CRS);
    RC_OPERATIONS(LoadTime, ChangeFighterBlock);
}

void RewardTimerSystem::OnWake() {
    for (int index = 0; index < kBagSlotCount; ++index) {
        const BagSlot slot(Stores(), index);
        if (!slot.Bag().Exists()) slot.SetStatus(BagStatus::None);
    }
}

void RewardTimerSystem::LoadTime() {
    for (int slot = 0; slot < kBagSlotCount; ++slot) {
        const bool unlocking = CRS->BagIn(slot) && BagSlot(Stores(), slot).Status() == BagStatus::Unlocked;
        if (unlocking && !countdowns[slot].ticking.Running()) StartCountdown(slot);
    }
}

void RewardTimerSystem::StartCountdown(int slot) {
    const BagSlot record(Stores(), slot);
    const BagTerms& terms = CRS->TermsOf(slot);
    const std::optional<SavedCountdown> saved = record.Countdown();
    const int away = saved ? SecondsSince(saved->savedAt, Time().WallNow()) : 0;

    Countdown& countdown = countdowns[slot];
    countdown.remainingSeconds =
        saved ? RemainingUnlockSeconds(saved->remainingSeconds, away) : terms.unlockTimer.Seconds();
    countdown.remainingPrice = record.LeftoverCost().GetOr(static_cast<float>(terms.cost));
    countdown.ticking = Every(1.0f, 1.0f, [this, slot] { Tick(slot); });
    LowerPriceAndSave(slot, away);
}

void RewardTimerSystem::Tick(int slot) {
    const BagSlot record(Stores(), slot);
    if (record.Status() != BagStatus::Unlocked) return Stop(slot);
    if (countdowns[slot].remainingSeconds > 0) {
        --countdowns[slot].remainingSeconds;
        LowerPriceAndSave(slot, 1);
    } else {
        record.SetStatus(BagStatus::Ready);
        Stop(slot);
    }
    CRS->ReStart();
}

void RewardTimerSystem::LowerPriceAndSave(int slot, int seconds) {
    const BagSlot record(Stores(), slot);
    Countdown& countdown = countdowns[slot];
    countdown.remainingPrice =
        LoweredOpenPrice(countdown.remainingPrice, CRS->TermsOf(slot).cost, record.FullTime().Get(), seconds);
    record.LeftoverCost().Set(countdown.remainingPrice);
    record.SaveCountdown({countdown.remainingSeconds, EncodeDate(Time().WallNow())});
}

void RewardTimerSystem::Stop(int slot) {
    std::exchange(countdowns.at(slot), {}).ticking.Cancel();
}

void RewardTimerSystem::ChangeFighterBlock() {
    for (int slot = 0; slot < kBagSlotCount; ++slot) Stop(slot);
}

}  // namespace game
