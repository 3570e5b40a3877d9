#pragma once

#include <optional>

#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/timing/timed_slot.h"
#include "game/timing/timer_rules.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// What a timed slot shows.
struct SlotFace {
    SlotStatus status = SlotStatus::None;
    /// What is left of a running countdown, or the length of a waiting one.
    int seconds = 0;
    /// The price of skipping the wait, where the slot offers that.
    std::optional<int> price;
};

/// A timed slot on screen: its countdown or the length of its wait, its price, and what shows in each status. It
/// knows no store; the screen that owns the slot tells it what to show.
class TimedSlotView : public GameComponent {
public:
    /// Shows the running countdown, or the length of a wait that can be started.
    Handle<Text> time;
    Handle<PriceButton> price;
    ClockFace clock = ClockFace::HoursMinutes;
    /// A wait that can be started reads as its countdown will ("02:00"), so that a row of slots reads alike; otherwise
    /// in hours and minutes ("2h 0m"), for a slot that stands alone.
    bool lengthOnClock = false;
    /// What shows with no status, while the wait can be started, while a price is offered, while the countdown runs,
    /// and once it is over.
    List<Handle<Object>> whenNone;
    List<Handle<Object>> whenWaiting;
    List<Handle<Object>> whenPriced;
    List<Handle<Object>> whenRunning;
    List<Handle<Object>> whenReady;
    /// What a slot that never changes shows from the start; a screen shows its own slots.
    std::optional<SlotFace> face;

    void Show(const SlotFace& face);

private:
    void OnStart() override;

    /// The time's own colour, faded for a wait that waits on another slot.
    std::optional<Color> timeColor;
};

}  // namespace game
