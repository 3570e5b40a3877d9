/*
 * Draws a fighter's critical meter and critical state from that fighter's own notices. Meter
 * changes go through ShowMeter, and the start and end of a critical state through Throb. Both
 * store what they were told, because the bar's pulse depends on the two together and PulseBar
 * works it out afresh after either.
 */
#include "game/combat/critical_gauge.h"

#include "engine/core/declare.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/combat/combat_records.h"

namespace game {
namespace {

/// From this critical state of the bout on, the count turns red.
constexpr int kAlarmingCount = 3;
constexpr Color kAlarmRed{1.0f, 0.0f, 0.0f, 1.0f};

void SetPulse(const Object& widget, bool on) {
    if (const Handle<Pulse> pulse = widget.Get<Pulse>()) pulse->SetEnabled(on);
}

}  // namespace

RC_COMPONENT(CriticalGauge) {
    RC_FIELDS(bout, BodyImage, criticalText, criticalImage, criticalFX);
    RC_OPTIONAL(meterBar, alarmColor, warnShare);
}

void CriticalGauge::OnWake() {
    // The bar's own colour must be saved before ShowMeter first paints over it.
    if (meterBar) calmColor = meterBar->color;
    ShowMeter(0.0f);
    HearOwn<CriticalMeterChanged>([this](const CriticalMeterChanged& meter) { ShowMeter(meter.share); });
    HearOwn<CriticalStarted>([this](const CriticalStarted& started) {
        criticalText->SetText(std::to_string(started.count));
        // Nothing here changes the colour back, so the count stays red from the third state on.
        if (started.count >= kAlarmingCount) criticalText->color = kAlarmRed;
        Throb(true);
    });
    // Only the banner goes now; the stars and the pulse last until CriticalEnded.
    HearOwn<CriticalTimeUp>([this](const CriticalTimeUp&) { criticalImage->Hide(); });
    HearOwn<CriticalEnded>([this](const CriticalEnded&) { Throb(false); });
}

void CriticalGauge::ShowMeter(float share) {
    // Taking green and blue away reddens the white body: a share of 0.25 leaves both at 0.75, and
    // a full meter leaves pure red.
    const float rest = 1.0f - share;
    BodyImage->color = {1.0f, rest, rest, 1.0f};
    shownShare = share;
    if (!meterBar) return;
    meterBar->fill = share;
    meterBar->color = Lerp(calmColor, alarmColor, share);
    PulseBar();
}

void CriticalGauge::Throb(bool on) {
    critical = on;
    criticalImage->SetActive(on);
    criticalFX->SetActive(on);
    SetPulse(BodyImage->Owner(), on);
    if (meterBar) PulseBar();
}

void CriticalGauge::PulseBar() {
    // A critical state that ends with the meter at 0.8 leaves the bar pulsing, as 0.8 is above the
    // default warnShare.
    SetPulse(meterBar->Owner(), critical || shownShare >= warnShare);
}

}  // namespace game
