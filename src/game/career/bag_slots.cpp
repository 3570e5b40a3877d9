#include "game/career/bag_slots.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "game/career/reward_bag.h"
#include "game/career/timers.h"
#include "game/fighter/roster.h"

namespace game {
namespace {

using engine::ObscuredKey;

// Each takes the slot's number, from 1, and the fighter's save name.
constexpr ObscuredKey<std::string> kBag{"_RewardSlot{}{}"};
constexpr ObscuredKey<std::string> kStatus{"_Reward{}Status{}"};
constexpr ObscuredKey<int> kFullTime{"_Reward{}FullTime{}"};
constexpr ObscuredKey<int> kFullCost{"_Reward{}FullCost{}"};
constexpr ObscuredKey<float> kLeftoverCost{"_Reward{}LeftoverCost{}"};
constexpr ObscuredKey<int> kUnlockRemaining{"_Reward{}_UnlockRemaining{}"};
constexpr ObscuredKey<std::string> kUnlockStarted{"_Reward{}_UnlockStarted{}"};
constexpr ObscuredKey<int> kRemaining{"_RewardRemaining{}{}"};
constexpr ObscuredKey<std::string> kTimerText{"_RewardTimer{}{}"};

constexpr ObscuredKey<std::string> kExtraBag{"_RewardSlotExtra{}"};

constexpr std::array<std::string_view, 4> kStatusNames{"", "Unlockable", "Unlocked", "Ready"};

}  // namespace

BagSlot::BagSlot(engine::Storage& stores, int index)
    : stores(&stores), number(index + 1), fighter(kCareerFighter(stores).Get()) {}

engine::Slot<std::string> BagSlot::Bag() const {
    return Key(kBag);
}

BagStatus BagSlot::Status() const {
    const auto found = std::ranges::find(kStatusNames, Key(kStatus).Get());
    return found == kStatusNames.end() ? BagStatus::None : static_cast<BagStatus>(found - kStatusNames.begin());
}

void BagSlot::SetStatus(BagStatus status) const {
    if (status == BagStatus::None)
        Key(kStatus).Delete();
    else
        Key(kStatus).Set(std::string(kStatusNames[static_cast<size_t>(status)]));
}

engine::Slot<int> BagSlot::FullTime() const {
    return Key(kFullTime);
}

engine::Slot<float> BagSlot::LeftoverCost() const {
    return Key(kLeftoverCost);
}

std::optional<SavedCountdown> BagSlot::Countdown() const {
    if (!Key(kUnlockRemaining).Exists()) return std::nullopt;
    return SavedCountdown{Key(kUnlockRemaining).Get(), Key(kUnlockStarted).Get()};
}

void BagSlot::SaveCountdown(const SavedCountdown& countdown) const {
    const int seconds = countdown.remainingSeconds;
    const auto [hours, minutes] = UnlockTimer::Of(seconds);
    Key(kTimerText).Set(fmt::format("{}:{}", hours, minutes));
    Key(kRemaining).Set(seconds);
    Key(kUnlockRemaining).Set(seconds);
    Key(kUnlockStarted).Set(countdown.savedAt);
}

void BagSlot::Put(const std::string& bag) const {
    Clear();
    Bag().Set(bag);
    SetStatus(BagStatus::Unlockable);
}

void BagSlot::StartUnlock(int fullTime, int fullCost) const {
    SetStatus(BagStatus::Unlocked);
    FullTime().Set(fullTime);
    Key(kFullCost).Set(fullCost);
}

void BagSlot::ForgetPrice() const {
    LeftoverCost().Delete();
    FullTime().Delete();
    Key(kFullCost).Delete();
}

void BagSlot::Clear() const {
    ForgetPrice();
    for (const auto& key : {kBag, kStatus, kUnlockStarted, kTimerText}) Key(key).Delete();
    for (const auto& key : {kUnlockRemaining, kRemaining}) Key(key).Delete();
}

engine::Slot<std::string> ExtraBag(engine::Storage& stores) {
    return kExtraBag(stores, kCareerFighter(stores).Get());
}

void DropBag(engine::Storage& stores, const RewardBag& bag) {
    for (int index = 0; index < kBagSlotCount; ++index) {
        const BagSlot slot(stores, index);
        if (slot.Bag().Exists()) continue;
        slot.Put(bag.name);
        kAnnouncedBag(stores).Set(std::string(NameOf(bag.rarity)));
        return;
    }
    ExtraBag(stores).Set(bag.name);
}

}  // namespace game
