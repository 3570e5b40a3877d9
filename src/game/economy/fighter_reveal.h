#pragma once

#include <optional>
#include <string>

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class AudioSource;
class Image;
class Light;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
class Store_Fighter;

/// The reveal of a fighter who has just been drawn from a bag or bought: a light show in the colour of the bag's rank,
/// then the fighter turns round to a roar while his name and strength appear, and the player claims him. A drawn
/// fighter waits behind a card to be tapped; a bought one is revealed at once (the instant reveal).
class FighterPurchaseCinematic : public GameComponent {
public:
    /// "BRONZE", "SILVER" or "GOLD"; the store sets it before it hands a fighter over.
    std::string selectedCategory;
    /// One colour for each rank, in the order bronze, silver, gold.
    List<Color> rankColors;
    /// The beams and lights of the light show, which take the rank's colour, and the object that shows them.
    List<Handle<Image>> beams;
    List<Handle<Light>> colorLights;
    Handle<Object> lightShow;
    /// The stage of the reveal, the stand that the fighter turns round on, and the panels over it.
    Handle<Object> cinematicScene;
    Handle<FighterStand> fighterAnim;
    Handle<Object> continuePanel;
    Handle<Object> donePanel;
    Handle<Object> doneInstantPanel;
    Handle<Text> fighterName;
    Handle<Text> fighterTotal;
    Handle<Text> fighterName_Instant;
    Handle<Text> fighterTotal_Instant;
    Handle<AudioSource> laserSound;
    Handle<AudioSource> cinematicClickSound;
    Handle<AudioSource> crowdSound;
    Handle<AudioSource> impactSound;
    Handle<Store_Fighter> SF;
    /// The instant reveal is running.
    bool instantPanel = false;

    void ReceiveFighter(const FighterStats& chosenFighter);
    void ReceiveFighterInstant(const FighterStats& chosenFighter);
    /// Shows the stage, the fighter facing away.
    void Begin();
    void InstantPurchaseCinematic();
    void BeginLaser();
    void ContinueClick();
    void UnlockFighter();
    void UnlockFighterInstant();
    void ClaimBagReward();
    /// Gives the cards of a card pick the rank's colour.
    void TintCards(const List<Handle<Image>>& cards) const;

private:
    void Prepare(const FighterStats& chosen, Text& name, Text& total);
    void TurnAround();
    std::optional<Color> RankColor() const;

    std::optional<FighterStats> chosenFighterGO;
    bool unlocked = false;
};

}  // namespace game
