#pragma once

#include <array>

#include "game/core/game_component.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Texture;
}  // namespace engine

namespace game {

/// A button that is earned by a number of hits, and shows the move that it will throw.
struct MoveButton {
    void Offer(const Asset<Texture>& move) const;
    void Withdraw() const;
    void ShowProgress(int hits, int needed) const;

    Handle<Button> button;
    Handle<Image> picture;
    Handle<Image> progress;
};

/// A ring that shows how long a raised guard or an open dodge will last.
struct WindowBar {
    void Open() const;
    void Close() const;

    Handle<Object> frame;
    Handle<Image> fill;
};

/// The human's on-screen controls, which the combat components light, grey and hide.
class FightControls : public GameComponent {
public:
    /// Offers the button with the sound that says so.
    void Award(const MoveButton& slot, const Asset<Texture>& move) const;
    /// Shows the picture for that many landed blows of a combo; 0 shows none.
    void ShowComboHits(int hits) const;
    void ShowGroundProgress(int hits, int needed) const;

    Handle<Button> punchButton;
    /// Stands in for the punch button in touch mode, until the first few punches have been thrown.
    Handle<Object> gestureHint;
    Handle<Button> BlockButton;
    Handle<Button> DodgeButton;
    Handle<Button> MiniGameButton;
    /// Covers the block button while the guard is barred.
    Handle<Object> blockBlocker;
    WindowBar BlockBar;
    WindowBar DodgeBar;

    /// The special and the combo button.
    MoveButton SuperPunchBtn1;
    MoveButton SuperPunchBtn2;
    MoveButton clinchButton;
    Asset<Texture> ClinchImage;
    List<Handle<Object>> ComboImgs;

    /// The elbow, the hammer and the submission of the fighter on top, and the three holds of the one below.
    std::array<MoveButton, 3> SuperGroundBtns;
    std::array<MoveButton, 3> SuperGroundBtns_Passiv;
    /// Holds all of the ground phase's controls, in a group for each position.
    Handle<Object> GroundBarGO;
    Handle<Object> Activ_Ground_Bar;
    Handle<Object> Passiv_Ground_Bar;
    Handle<Image> GroundBarImage;

    Handle<AudioSource> ParticleSoundGO;
};

}  // namespace game
