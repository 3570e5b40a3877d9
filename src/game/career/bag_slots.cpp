/*
 * Keeps the career fighter's bag slots in the stores, under keys built from the slot's number and
 * the fighter's save name. TimedSlot handles the item, status and timer keys, while BagSlot adds
 * the full cost and the copies of the countdown. DropBag fills the first free slot and falls back
 * on the extra bag.
 */
#include "game/career/bag_slots.h"

#include <fmt/format.h>

#include "game/career/reward_bag.h"
#include "game/fighter/roster.h"
#include "game/timing/timer_rules.h"

namespace game {
namespace {

using engine::ObscuredKey;

// Each takes the slot's number, from 1, and the fighter's save name.
constexpr TimedSlotKeys kBagSlotKeys{
    .item = {"_RewardSlot{}{}"},
    .status = {"_Reward{}Status{}"},
    .statusNames = {"Unlockable", "Unlocked", "Ready"},
    .fullTime = {"_Reward{}FullTime{}"},
    .remaining = {"_Reward{}_UnlockRemaining{}"},
    .savedAt = {"_Reward{}_UnlockStarted{}"},
    .price = {"_Reward{}LeftoverCost{}"},
};
// TimedSlot does not know this key, so ForgetPrice and Clear must delete it themselves.
constexpr ObscuredKey<int> kFullCost{"_Reward{}FullCost{}"};
// Copies of the countdown, which nothing reads.
constexpr ObscuredKey<int> kRemaining{"_RewardRemaining{}{}"};
constexpr ObscuredKey<std::string> kTimerText{"_RewardTimer{}{}"};

constexpr ObscuredKey<std::string> kExtraBag{"_RewardSlotExtra{}"};

}  // namespace

// The fighter is read once, so a BagSlot keeps pointing at that fighter's keys after a switch.
// `timer` is built from `number` and `fighter`, which must stay declared before it.
BagSlot::BagSlot(engine::Storage& stores, int index)
    : stores(&stores),
      number(index + 1),
      fighter(kCareerFighter(stores).Get()),
      timer(stores, kBagSlotKeys, number, fighter) {}

void BagSlot::SaveCountdown(int remainingSeconds, engine::Date now) const {
    const auto [hours, minutes, seconds] = TimerLength::Of(remainingSeconds);
    // Seconds are dropped and nothing is padded: one hour and five minutes reads "1:5".
    Key(kTimerText).Set(fmt::format("{}:{}", hours, minutes));
    Key(kRemaining).Set(remainingSeconds);
    timer.SaveCountdown(remainingSeconds, now);
}

void BagSlot::Put(const std::string& bag) const {
    // Clearing first keeps the previous bag's price and countdown from passing to the new one.
    Clear();
    Bag().Set(bag);
    SetStatus(SlotStatus::Waiting);
}

// Stores the status and the full values only; the countdown is written by SaveCountdown.
void BagSlot::StartUnlock(int fullTime, int fullCost) const {
    SetStatus(SlotStatus::Running);
    FullTime().Set(fullTime);
    Key(kFullCost).Set(fullCost);
}

void BagSlot::ForgetPrice() const {
    LeftoverCost().Delete();
    FullTime().Delete();
    Key(kFullCost).Delete();
}

void BagSlot::Clear() const {
    timer.Clear();
    Key(kFullCost).Delete();
    Key(kTimerText).Delete();
    Key(kRemaining).Delete();
}

engine::Slot<std::string> ExtraBag(engine::Storage& stores) {
    return kExtraBag(stores, kCareerFighter(stores).Get());
}

void DropBag(engine::Storage& stores, const RewardBag& bag) {
    for (int index = 0; index < kBagSlotCount; ++index) {
        const BagSlot slot(stores, index);
        // A slot counts as taken when its bag key exists, whatever its status says.
        if (slot.Bag().Exists()) continue;
        slot.Put(bag.name);
        kAnnouncedBag(stores).Set(std::string(NameOf(bag.rarity)));
        return;
    }
    // Overwrites an earlier extra bag, and leaves the announcement key untouched.
    ExtraBag(stores).Set(bag.name);
}

}  // namespace game
