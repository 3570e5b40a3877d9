#pragma once

#include "game/core/game_component.h"

namespace engine {
class Icon;
class Image;
class Repeater;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
class MultiplayerOnlineStats;

/// The divisions: shows the player's, applies a pending change when the hub starts, pays a division's reward once
/// and reports the change, after which the profile is fetched again whatever came of the report.
class DivisionSystem : public GameComponent {
public:
    Handle<MultiplayerOnlineStats> MOS;
    Handle<Text> divisionNameinPanel;
    Handle<Text> ProgressText;
    /// The hub's badge and gauge of the division.
    Handle<Icon> divisionLogo;
    Handle<Image> progressBar;
    /// The ladder's panel: the player's division at its side, and a rung for each division, the highest on top.
    Handle<Icon> currentDivisionLogoInPanel;
    Handle<Text> divisionNameInLadder;
    Handle<Text> ProgressTextInPanel;
    Handle<Text> stepsRequiredInPanel;
    Handle<Repeater> divisionPanels;
    Handle<Object> promotedPanel;
    Handle<Text> promotedDivision;
    Handle<Object> relegatedPanel;
    Handle<Text> relegatedDivision;
    Handle<Object> welcomeRewardPanel;
    Handle<Text> welcomeText;
    /// What a claimed promotion paid: the division's reward, or only its compensation when it was taken before.
    Handle<Object> promotionRewardPanel;
    Handle<Text> promotionRewardText;
    /// The ceremony: the online fighter on a stand of each change's panel, under its lights.
    Handle<FighterStand> promotionFighter;
    Handle<FighterStand> relegationFighter;
    Handle<Object> promotionLights;
    Handle<Object> relegationLights;

    void DivisionCheck();
    void ApplyPendingChange();
    void ClaimPromotionRewards() { GiveDivisionRewards(); }
    void GiveDivisionRewards();
    void WelcomeRewards();
    /// The online fighter celebrates a promotion, or takes a relegation badly.
    void CreatePlayer(bool promotion);

private:
    /// A promotion's report is kept until the backend has it, in the frame that claims the rewards: the backend pays
    /// the division's points once however often it arrives. A relegation only tells the backend what it did itself.
    void Report(bool promotion);
    Routine Send(bool promotion);
};

}  // namespace game
