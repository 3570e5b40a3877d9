/*
 * Turns one fighter's combat notices into bar fills, numbers and rising damage figures. Each
 * component subscribes on waking and afterwards acts only when a notice arrives, taking the values
 * it draws from the notice itself. Nothing here writes back to the fighter.
 */
#include "game/combat/fighter_gauges.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/popups.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/combat/combat_records.h"

namespace game {

RC_COMPONENT(LifeGauges) {
    RC_FIELDS(bout, LifeBar, HealthBGBorder, EnergyBar, LifeText, EnergyText, punchesLandedText, punchesThrownText);
}

RC_COMPONENT(DamagePopups) {
    RC_FIELDS(bout, daamgeNumberPos);
    RC_OPTIONAL(damageNumber);
}

void LifeGauges::OnWake() {
    HearOwn<LifeChanged>([this](const LifeChanged& change) {
        LifeBar->fill = Clamp01(change.life / change.startLife);
        LifeText->SetText(FormatFixed(std::max(change.life, 0.0f)));
        // A notice without a recoverable amount leaves the rear bar where it was. With life 60, 20
        // recoverable and a start of 100, it fills to 0.8 behind a life bar of 0.6.
        if (change.recoverable)
            HealthBGBorder->fill =
                change.life > 0 ? Clamp01((change.life + *change.recoverable) / change.startLife) : 0.0f;
    });
    HearOwn<StaminaChanged>([this](const StaminaChanged& change) {
        EnergyBar->fill = Clamp01(change.energy / change.pool);
        // Rounding comes first, so a change from 49.8 to 50.2 moves the bar but rewrites no text.
        if (const int whole = static_cast<int>(std::lround(change.energy)); whole != std::exchange(shownEnergy, whole))
            EnergyText->SetText(std::to_string(whole));
    });
    HearOwn<PunchCountsChanged>([this](const PunchCountsChanged& counts) {
        punchesThrownText->SetFormat(Tr("T: {0}"), counts.thrown);
        punchesLandedText->SetFormat(Tr("PUNCHES: {0}"), counts.landed);
    });
}

void DamagePopups::OnWake() {
    HearOwn<BlowLanded>([this](const BlowLanded& blow) {
        if (blow.hard && damageNumber) damageNumber->Spawn(FormatFixed(blow.damage), daamgeNumberPos->Position());
    });
}

}  // namespace game
