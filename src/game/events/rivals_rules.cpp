/*
 * Turns stored results, retry counts and multipliers into what the screen shows, without writing
 * to storage or widgets itself.
 */
#include "game/events/rivals_rules.h"

namespace game {

RivalsBoutFace FaceOf(const RivalsResult& result) {
    using Status = RivalsBoutFace::Status;
    RivalsBoutFace face;
    if (result.status == "WON") {
        face.status = Status::Won;
        face.fight = false;
        if (result.stars) {
            // A stored 0 lights one star and 1 lights two, both with a retry; 2 lights three and
            // offers none.
            face.stars = *result.stars + 1;
            face.retry = *result.stars <= 1;
        }
    } else if (result.status == "LOST") {
        face.status = Status::Lost;
        face.fight = false;
        face.retry = true;
    }
    // Comes last because it overrides the buttons chosen above, while status and stars stay.
    if (result.retryOwed) {
        face.fight = true;
        face.retry = false;
    }
    return face;
}

void RetryPrice::Raise(int rebuys) {
    if (raised) return;
    // With a price of 10, three retries make it 30; none or one leave it at 10.
    if (rebuys >= 2) price *= rebuys;
    raised = true;
}

FormArrows ArrowsFor(float player1Multiplier, float player2Multiplier) {
    using Look = FormArrows::Look;
    if (player1Multiplier == player2Multiplier) return {};
    if (player1Multiplier > player2Multiplier) return {Look::Up, Look::Down};
    return {Look::Down, Look::Up};
}

DaySlot SlotOfDay(int day, int streak) {
    if (day < streak) return DaySlot::Done;
    return day == streak ? DaySlot::Today : DaySlot::Locked;
}

}  // namespace game
