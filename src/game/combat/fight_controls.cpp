/*
 * Lights, hides and fills the human's on-screen buttons and bars when other code calls for it, and
 * keeps no count of hits itself. Award offers a move on a slot and plays the sound with it, while
 * Offer alone stays silent. Hit counts become fills through one shared helper, so move buttons and
 * the ground bar follow the same rule.
 */
#include "game/combat/fight_controls.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {
namespace {

// Three hits of four needed give 0.75, and six of four stay at 1. A need of 0 counts as 1, which
// avoids a division by zero.
float Share(int hits, int needed) {
    return Clamp01(static_cast<float>(hits) / static_cast<float>(std::max(needed, 1)));
}

}  // namespace

RC_RECORD(MoveButton) {
    RC_FIELDS(button, picture);
    RC_OPTIONAL(progress);
}

RC_RECORD(WindowBar) {
    RC_FIELDS(frame, fill);
}

RC_COMPONENT(FightControls) {
    RC_FIELDS(punchButton, gestureHint, BlockButton, DodgeButton, MiniGameButton, blockBlocker, BlockBar, DodgeBar);
    RC_FIELDS(SuperPunchBtn1, SuperPunchBtn2, clinchButton, ComboImgs, ParticleSoundGO);
    RC_FIELDS(SuperGroundBtns, SuperGroundBtns_Passiv, GroundBarGO, Activ_Ground_Bar, Passiv_Ground_Bar,
              GroundBarImage);
    RC_OPTIONAL(ClinchImage);
}

void MoveButton::Offer(const Asset<Texture>& move) const {
    picture->picture = move;
    button->Owner().Show();
}

void MoveButton::Withdraw() const {
    button->Owner().Hide();
}

void MoveButton::ShowProgress(int hits, int needed) const {
    progress->fill = Share(hits, needed);
}

void WindowBar::Open() const {
    fill->fill = 1;
    frame->Show();
}

void WindowBar::Close() const {
    frame->Hide();
}

void FightControls::Award(const MoveButton& slot, const Asset<Texture>& move) const {
    slot.Offer(move);
    ParticleSoundGO->Play();
}

void FightControls::ShowComboHits(int hits) const {
    // One hit lights picture 0. With 0 hits the wanted index is -1, which no picture has, so all
    // go dark.
    for (int i = 0; i < ComboImgs.Count(); ++i) ComboImgs[i]->SetActive(i == hits - 1);
}

void FightControls::ShowGroundProgress(int hits, int needed) const {
    GroundBarImage->fill = Share(hits, needed);
}

}  // namespace game
