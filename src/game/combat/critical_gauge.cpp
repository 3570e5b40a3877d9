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

}  // namespace

RC_COMPONENT(CriticalGauge) {
    RC_FIELDS(bout, BodyImage, criticalText, criticalImage, criticalFX);
}

void CriticalGauge::OnWake() {
    HearOwn<CriticalMeterChanged>([this](const CriticalMeterChanged& meter) {
        const float rest = 1.0f - meter.share;
        BodyImage->color = {1.0f, rest, rest, 1.0f};
    });
    HearOwn<CriticalStarted>([this](const CriticalStarted& critical) {
        criticalText->SetText(std::to_string(critical.count));
        if (critical.count >= kAlarmingCount) criticalText->color = kAlarmRed;
        Throb(true);
    });
    HearOwn<CriticalTimeUp>([this](const CriticalTimeUp&) { criticalImage->Hide(); });
    HearOwn<CriticalEnded>([this](const CriticalEnded&) { Throb(false); });
}

void CriticalGauge::Throb(bool on) {
    criticalImage->SetActive(on);
    criticalFX->SetActive(on);
    if (const Handle<Pulse> throb = BodyImage->Owner().Get<Pulse>()) throb->SetEnabled(on);
}

}  // namespace game
