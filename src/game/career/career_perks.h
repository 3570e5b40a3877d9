#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"

namespace engine {
class Button;
class Icon;
class Text;
}  // namespace engine

namespace game {

/// The career's perks: six tiers of three, tier k open from stage 10 k, one perk of a tier equipped at a time. Only the
/// fighter that the player made has them, and they count for every bout on this device.
class CareerSpecialAbillities : public GameComponent {
public:
    /// The eighteen perk buttons, tier after tier.
    List<Handle<Button>> perkButtons;
    /// The icon and name on each perk's button.
    List<Handle<Icon>> perkIcons;
    List<Handle<Text>> perkCaptions;
    /// On each perk's button while it is equipped.
    List<Handle<Object>> equippedMarks;
    /// Over each tier until it opens.
    List<Handle<Object>> tierLocks;
    Handle<Object> ShowFirstTimeBorder;
    Handle<Object> ShowNewCarrerStageBorder;
    /// Shown to any other fighter than the one the player made.
    Handle<Object> notYourFighter;
    /// The note that names the perk just equipped and says what it does.
    Handle<Object> perkNote;
    Handle<Text> perkNoteTitle;
    Handle<Text> perkNoteText;
    Actions equipped;

    int CurrentStageCounter = 0;
    int StageInt = 0;

    void CheckIfYourFighter();
    /// Perk 1 to 18, counted tier after tier.
    void ClickOnSpecialAbility(int SpecialAbilityInt);
    void LoadSpecialAbillities();

private:
    void OnStart() override;
    /// Each time the panel opens.
    void OnEnable() override { CheckIfYourFighter(); }
};

}  // namespace game
