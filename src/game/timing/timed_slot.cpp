/*
 * Reads and writes the saved parts of one timed slot, and leaves the arithmetic of time and price
 * to the timer rules. Apart from Clear, the slot's methods reach their parts through value(),
 * which throws for a part that this kind of slot does not keep.
 */
#include "game/timing/timed_slot.h"

#include <algorithm>

#include "game/timing/timer_rules.h"

namespace game {

int SavedCountdown::Remaining() const {
    return RemainingAfter(remainingSeconds, secondsAway);
}

SlotStatus TimedSlot::Status() const {
    const std::string stored = status.value().Get();
    if (stored.empty()) return SlotStatus::None;
    const auto found = std::ranges::find(statusNames, stored);
    // The names start at Waiting, so None has no entry and indexes shift by one: a match at index
    // 2 is 3, Ready.
    return found == statusNames.end() ? SlotStatus::None : static_cast<SlotStatus>(found - statusNames.begin() + 1);
}

void TimedSlot::SetStatus(SlotStatus to) const {
    if (to == SlotStatus::None)
        status.value().Delete();
    else
        status.value().Set(std::string(statusNames[static_cast<size_t>(to) - 1]));
}

// The date stamp alone decides whether a countdown is saved, which is why SaveCountdown writes
// both parts and ForgetCountdown deletes both.
std::optional<SavedCountdown> TimedSlot::Saved(engine::Date now) const {
    const std::optional<std::string> stamp = savedAt.value().Find();
    if (!stamp) return std::nullopt;
    return SavedCountdown{remaining.value().Get(), SecondsSince(*stamp, now)};
}

void TimedSlot::SaveCountdown(int remainingSeconds, engine::Date now) const {
    remaining.value().Set(remainingSeconds);
    savedAt.value().Set(engine::EncodeDate(now));
}

void TimedSlot::ForgetCountdown() const {
    remaining.value().Delete();
    savedAt.value().Delete();
}

float TimedSlot::LowerPrice(float from, int cost, int seconds) const {
    const float lowered = LoweredPrice(from, cost, FullTime().Get(), seconds);
    Price().Set(lowered);
    return lowered;
}

// Two loops, because text slots and number slots are different types and cannot share one list.
void TimedSlot::Clear() const {
    for (const auto& part : {item, status, savedAt})
        if (part) part->Delete();
    for (const auto& part : {fullTime, remaining})
        if (part) part->Delete();
    if (price) price->Delete();
}

}  // namespace game
