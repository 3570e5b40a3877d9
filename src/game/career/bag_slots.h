#pragma once

#include <optional>
#include <string>

#include "engine/storage/storage.h"
#include "game/timing/timed_slot.h"

namespace game {

struct RewardBag;

inline constexpr int kBagSlotCount = 4;

/// The rarity of the bag just won, until the career screen has announced it.
inline constexpr engine::ObscuredKey<std::string> kAnnouncedBag{"ShowCareerBag"};

/// One of the current career fighter's timed bag slots, numbered from 0. A waiting bag is "Unlockable", an unlocking
/// one "Unlocked", and a bag whose countdown is over "Ready".
class BagSlot {
public:
    BagSlot(engine::Storage& stores, int index);

    /// The template name of the bag; absent while the slot is free.
    engine::Slot<std::string> Bag() const { return timer.Item(); }
    SlotStatus Status() const { return timer.Status(); }
    void SetStatus(SlotStatus status) const { timer.SetStatus(status); }
    /// Known from the start of the unlock until the bag is ready.
    engine::Slot<int> FullTime() const { return timer.FullTime(); }
    /// The falling price of opening the bag at once.
    engine::Slot<float> LeftoverCost() const { return timer.Price(); }
    const TimedSlot& Timer() const { return timer; }

    /// Also writes the copies of the countdown that older readers look for.
    void SaveCountdown(int remainingSeconds, engine::Date now) const;

    /// Replaces whatever the slot held with a waiting bag.
    void Put(const std::string& bag) const;
    void StartUnlock(int fullTime, int fullCost) const;
    /// Deletes the three keys that only a running unlock needs.
    void ForgetPrice() const;
    void Clear() const;

private:
    template <class T>
    engine::Slot<T> Key(const engine::ObscuredKey<T>& key) const {
        return key(*stores, number, fighter);
    }

    engine::Storage* stores;
    int number;
    std::string fighter;
    TimedSlot timer;
};

/// Told on the world's `Notices<BagUnlockStarted>` once the bag of a slot, numbered from 0, has begun to unlock.
struct BagUnlockStarted {
    int slot = 0;
};
/// Told once the bag of a slot has left it: opened when ready, bought open or exchanged.
struct BagLeftSlot {
    int slot = 0;
};

/// The bag that found no free slot. It never moves into a slot by itself.
engine::Slot<std::string> ExtraBag(engine::Storage& stores);

/// Puts a won bag into the current career fighter's first free slot, or else replaces the extra bag with it.
void DropBag(engine::Storage& stores, const RewardBag& bag);

}  // namespace game
