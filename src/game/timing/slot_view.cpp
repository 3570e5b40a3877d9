/*
 * Draws a timed slot from the SlotFace that it is given: it switches the objects of each status,
 * passes the price to its button, and writes the time as a countdown or a length. Show can be
 * called again at every change, since it sets all of this afresh and keeps only the text's
 * original colour.
 */
#include "game/timing/slot_view.h"

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/timing/timer_declare.h"

namespace game {
namespace {

constexpr float kWaitingOnAnotherAlpha = 0.5f;

void SetActive(const List<Handle<Object>>& objects, bool on) {
    for (const Handle<Object>& object : objects) object->SetActive(on);
}

}  // namespace

RC_ENUM(SlotStatus, None, Waiting, Running, Ready);

RC_RECORD(SlotFace) {
    RC_FIELDS(status, seconds, price);
}

RC_COMPONENT(TimedSlotView) {
    RC_FIELDS(clock, lengthOnClock, whenNone, whenWaiting, whenPriced, whenRunning, whenReady, face);
    RC_OPTIONAL(time, price);
}

void TimedSlotView::OnStart() {
    if (face) Show(*face);
}

void TimedSlotView::Show(const SlotFace& face) {
    const bool running = face.status == SlotStatus::Running;
    const bool startable = face.status == SlotStatus::Waiting && !face.price;
    // The lists are applied in this order, so an object that stands in two of them follows the
    // later one. A price shows whenPriced in whatever status, and keeps a waiting slot out of
    // whenWaiting.
    SetActive(whenNone, face.status == SlotStatus::None);
    SetActive(whenWaiting, startable);
    SetActive(whenPriced, face.price.has_value());
    SetActive(whenRunning, running);
    SetActive(whenReady, face.status == SlotStatus::Ready);
    if (price) price->Ask(face.price.value_or(0), FormatThousands(face.price.value_or(0)));
    if (!time) return;

    // A wait that only Gold can start now, while another slot runs, still says how long it is, fainter than the
    // countdown that runs.
    time->Owner().SetActive(running || face.status == SlotStatus::Waiting);
    // Kept from the first call, because the fade multiplies the alpha: starting from the faded
    // colour would halve it again at each call.
    if (!timeColor) timeColor = time->color;
    time->color = *timeColor;
    if (face.status == SlotStatus::Waiting && face.price) time->color.a *= kWaitingOnAnotherAlpha;
    if (running && clock == ClockFace::Minutes) {
        time->SetFormat(Tr("{0} min"), ClockText(face.seconds, clock));
    } else if (running || lengthOnClock) {
        time->SetText(ClockText(face.seconds, clock));
    } else {
        // Seconds are dropped, not rounded: 7265 reads as 2h 1m.
        const auto [hours, minutes, seconds] = TimerLength::Of(face.seconds);
        time->SetFormat(Tr("{0}h {1}m"), hours, minutes);
    }
}

}  // namespace game
