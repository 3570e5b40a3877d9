#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/storage/storage.h"

namespace game {

enum class SlotStatus {
    /// Holds nothing, or has no status yet.
    None,
    /// Holds something that waits for its countdown to be started.
    Waiting,
    /// Its countdown is running.
    Running,
    /// Its countdown is over.
    Ready,
};

/// Where one kind of timed slot keeps itself. Each is a key pattern whose "{}"s the slot's own arguments fill (its
/// number, a fighter's save name); a part whose pattern is left empty is not kept. The patterns are the keys that saves
/// already hold, so spell them exactly as they were.
struct TimedSlotKeys {
    /// What the slot holds, by name.
    engine::ObscuredKey<std::string> item;
    engine::ObscuredKey<std::string> status;
    /// How `Waiting`, `Running` and `Ready` are stored; a status that no name stands for is `None`.
    std::array<std::string_view, 3> statusNames;
    /// The whole length of the running countdown, over which its price falls.
    engine::ObscuredKey<int> fullTime;
    /// The countdown as last saved, and the encoded date of that save.
    engine::ObscuredKey<int> remaining;
    engine::ObscuredKey<std::string> savedAt;
    /// The falling price of skipping the rest of the wait.
    engine::ObscuredKey<float> price;
};

/// A countdown as the slot last saved it, and the time since.
struct SavedCountdown {
    int remainingSeconds = 0;
    /// By the wall clock: negative when it has been set back.
    int secondsAway = 0;

    /// What is left now.
    int Remaining() const;
};

/// One timed slot: what it holds, its status, and its countdown and price as saved. It keeps nothing in memory, so
/// make one wherever it is needed; the keys are spelled when it is made.
class TimedSlot {
public:
    template <class... Parts>
    TimedSlot(engine::Storage& stores, const TimedSlotKeys& keys, const Parts&... parts)
        : statusNames(keys.statusNames),
          item(Kept(stores, keys.item, parts...)),
          status(Kept(stores, keys.status, parts...)),
          fullTime(Kept(stores, keys.fullTime, parts...)),
          remaining(Kept(stores, keys.remaining, parts...)),
          savedAt(Kept(stores, keys.savedAt, parts...)),
          price(Kept(stores, keys.price, parts...)) {}

    /// Absent while the slot is free. Only for a kind of slot that keeps these.
    engine::Slot<std::string> Item() const { return item.value(); }
    engine::Slot<int> FullTime() const { return fullTime.value(); }
    engine::Slot<float> Price() const { return price.value(); }

    SlotStatus Status() const;
    /// `None` deletes the status.
    void SetStatus(SlotStatus to) const;

    /// Empty when no countdown has been saved.
    std::optional<SavedCountdown> Saved(engine::Date now) const;
    void SaveCountdown(int remainingSeconds, engine::Date now) const;
    void ForgetCountdown() const;

    /// The price once `seconds` more of the wait have passed, from `from`, which was the full `cost` when the countdown
    /// started; it is kept as well.
    float LowerPrice(float from, int cost, int seconds) const;

    /// Deletes every part that the slot keeps.
    void Clear() const;

private:
    template <engine::Storable T, class... Parts>
    static std::optional<engine::Slot<T>> Kept(engine::Storage& stores, const engine::ObscuredKey<T>& key,
                                               const Parts&... parts) {
        if (key.name.empty()) return std::nullopt;
        return key(stores, parts...);
    }

    std::array<std::string_view, 3> statusNames;
    std::optional<engine::Slot<std::string>> item;
    std::optional<engine::Slot<std::string>> status;
    std::optional<engine::Slot<int>> fullTime;
    std::optional<engine::Slot<int>> remaining;
    std::optional<engine::Slot<std::string>> savedAt;
    std::optional<engine::Slot<float>> price;
};

}  // namespace game
