/*
 * Translates combat notices into changes on the human's on-screen controls. It subscribes once on
 * waking, and from then on the notices alone drive it: it decides nothing about the fight and
 * keeps no state of its own. The widgets are looked up through the bout when a notice arrives.
 */
#include "game/combat/control_cues.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "game/combat/combat_records.h"
#include "game/combat/fight_controls.h"

namespace game {
namespace {

/// How long the last blow of a combo that ran its course stays marked.
constexpr float kComboShownSeconds = 1.0f;

}  // namespace

RC_COMPONENT(ControlCues) {
    RC_FIELDS(bout, hiddenForTheCount);
}

void ControlCues::OnWake() {
    World& world = GetWorld();
    Notices<DefenceWindowChanged>::Of(world).Listen(*this, [this](const DefenceWindowChanged& window) {
        const FightControls& controls = *bout->controls;
        // Two bars serve the windows: a notice that is not about the block goes to the dodge bar.
        const WindowBar& bar = window.window == DefenceWindow::Block ? controls.BlockBar : controls.DodgeBar;
        switch (window.change) {
            case DefenceWindowChanged::Change::Opened: bar.Open(); break;
            case DefenceWindowChanged::Change::RanDown: bar.fill->fill = window.left; break;
            case DefenceWindowChanged::Change::Closed: bar.Close(); break;
        }
    });
    // Only the human's combos are shown.
    Notices<ComboBlowLanded>::Of(world).Listen(*this, [this](const ComboBlowLanded& blow) {
        if (blow.side == 1) bout->controls->ShowComboHits(blow.blows);
    });
    Notices<ComboEnded>::Of(world).Listen(*this, [this](const ComboEnded& combo) {
        // A combo that was cut short loses its marks at once, while one that ran its course keeps
        // them for another second.
        if (combo.side != 1) return;
        if (combo.cutShort)
            bout->controls->ShowComboHits(0);
        else
            Later(kComboShownSeconds, [this] { bout->controls->ShowComboHits(0); });
    });
    Notices<FightStopped>::Of(world).Listen(*this, [this](const FightStopped&) { ShowControls(false); });
    Notices<FightersInControl>::Of(world).Listen(*this, [this](const FightersInControl&) { ShowControls(true); });
}

void ControlCues::ShowControls(bool shown) const {
    // Each handle in the list must be set, as none is tested before use.
    for (const Handle<Object>& element : hiddenForTheCount) element->SetActive(shown);
}

}  // namespace game
