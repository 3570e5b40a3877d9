/*
 * Puts on the human's move buttons what the combat notices report. Each notice names a slot, which
 * selects the button; Earn gives it a picture, ShowProgress passes on the hits towards the next
 * move, and Withdraw clears the ground buttons. The meaning of the move number depends on the
 * slot: an index into pictures, into the human's clinch moves, or the ground button itself.
 */
#include "game/combat/earned_buttons.h"

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "game/combat/combat_records.h"
#include "game/combat/fight_controls.h"
#include "game/combat/input_script.h"

namespace game {
namespace {

/// The next place in a deck of `count` entries that is gone through again and again.
int NextInDeck(int& cursor, int count) {
    // Wrapping happens before use, so a deck of three yields 0, 1, 2 and then 0 again. The count
    // must be above zero, because an empty deck would still yield 0.
    if (cursor >= count) cursor = 0;
    return cursor++;
}

}  // namespace

RC_COMPONENT(EarnedButtons) {
    RC_FIELDS(bout, elbows, hammers);
}

void EarnedButtons::OnWake() {
    Notices<MoveButtonEarned>::Of(GetWorld()).Listen(*this, [this](const MoveButtonEarned& earned) { Earn(earned); });
    Notices<MoveButtonProgress>::Of(GetWorld()).Listen(*this, [this](const MoveButtonProgress& progress) {
        ShowProgress(progress);
    });
    Notices<GroundButtonsWithdrawn>::Of(GetWorld()).Listen(*this, [this](const GroundButtonsWithdrawn&) {
        Withdraw();
    });
}

void EarnedButtons::Earn(const MoveButtonEarned& earned) {
    const FightControls& controls = *bout->controls;
    switch (earned.slot) {
        case MoveButtonSlot::Special:
            // A move without a picture leaves the button as it is.
            if (specials.HasIndex(earned.move)) controls.Award(controls.SuperPunchBtn1, specials[earned.move]);
            break;
        case MoveButtonSlot::Combo:
            // A clinch takes over the combo button with its one shared picture, so the move number
            // is not read.
            if (earned.clinch)
                controls.Award(controls.SuperPunchBtn2, controls.ClinchImage);
            else if (combos.HasIndex(earned.move))
                controls.Award(controls.SuperPunchBtn2, combos[earned.move]);
            break;
        case MoveButtonSlot::Clinch: {
            // The clinch button comes quietly.
            const InputScript& human = bout->Human().attacks;
            // The picture is loaded by the move's name, so a texture of that name must exist under
            // MoveSprites.
            if (human.clinchMoves.HasIndex(earned.move))
                controls.clinchButton.Offer(
                    Service<Resources>().Load<Texture>("MoveSprites/" + human.clinchMoves[earned.move].Name));
            break;
        }
        // In this slot the move is the button's number and the clinch flag means an escape.
        case MoveButtonSlot::Ground: EarnOnTheGround(earned.move, earned.clinch); break;
    }
}

// Buttons 0, 1 and 2 stand for elbows, hammers and submissions. The number indexes the arrays
// directly, so it must lie in that range. An escape uses the passive row and leaves the decks'
// cursors alone.
void EarnedButtons::EarnOnTheGround(int button, bool escape) {
    const FightControls& controls = *bout->controls;
    if (escape) {
        controls.Award(controls.SuperGroundBtns_Passiv[button], controls.ClinchImage);
        return;
    }
    const std::array decks{&elbows, &hammers, &submissions};
    const Pictures& deck = *decks[button];
    if (!deck.empty())
        controls.Award(controls.SuperGroundBtns[button], deck[NextInDeck(groundPictureCounters[button], deck.Count())]);
}

void EarnedButtons::ShowProgress(const MoveButtonProgress& progress) const {
    const FightControls& controls = *bout->controls;
    switch (progress.slot) {
        case MoveButtonSlot::Special: controls.SuperPunchBtn1.ShowProgress(progress.hits, progress.needed); break;
        case MoveButtonSlot::Combo: controls.SuperPunchBtn2.ShowProgress(progress.hits, progress.needed); break;
        case MoveButtonSlot::Clinch: controls.clinchButton.ShowProgress(progress.hits, progress.needed); break;
        // Ground progress carries no button number; one call covers the ground buttons.
        case MoveButtonSlot::Ground: controls.ShowGroundProgress(progress.hits, progress.needed); break;
    }
}

// Clears both rows, whichever fighter was on top. The picture cursors are kept, so the decks go on
// from where they stopped.
void EarnedButtons::Withdraw() const {
    const FightControls& controls = *bout->controls;
    for (const MoveButton& slot : controls.SuperGroundBtns) slot.Withdraw();
    for (const MoveButton& slot : controls.SuperGroundBtns_Passiv) slot.Withdraw();
}

}  // namespace game
