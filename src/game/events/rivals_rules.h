#pragma once

#include <optional>

#include "game/events/rivals_records.h"

/// What the rivals screen and the week of events show and charge, from their stored state alone.
namespace game {

/// How one bout of a rivals event stands on its card.
struct RivalsBoutFace {
    enum class Status { Open, Won, Lost };
    Status status = Status::Open;
    /// Stars lit, from the first.
    int stars = 0;
    bool fight = true;
    bool retry = false;
};

/// A retry that was paid for and not yet fought is fought from the fight button, whatever its old result.
RivalsBoutFace FaceOf(const RivalsResult& result);

/// The price of a retry by Gold in one visit of the screen: raised once, by the retry count of the first bout whose
/// Gold offer opens, and then the same for every bout.
struct RetryPrice {
    int price = 0;
    bool raised = false;

    /// `rebuys` is the count of the bout whose offer opens.
    void Raise(int rebuys);
};

/// The arrows that tell which side the bout's multipliers favour.
struct FormArrows {
    enum class Look { Up, Down, Even };
    Look player1 = Look::Even;
    Look player2 = Look::Even;
};
FormArrows ArrowsFor(float player1Multiplier, float player2Multiplier);

/// A day of the week of events, by the streak; no file counts as a streak of 0.
enum class DaySlot { Done, Today, Locked };
DaySlot SlotOfDay(int day, int streak);

}  // namespace game
