#pragma once

#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/fighter_store_rules.h"
#include "game/economy/store_parts.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

class FighterCard;
class FighterPurchaseCinematic;
class FighterStand;
class ItemGrid;
class UploadDB;

/// The fighter store: a carousel of the stock fighters that the player does not own, each bought outright for Gold,
/// and three bags that draw one of them at random for a lower price. A drawn fighter is revealed, then claimed or sold
/// back for half the bag's price; a bag stays pending, and opens again on the next visit, until one of the two.
class Store_Fighter : public GameComponent {
public:
    // The carousel: its model, the card that names the fighter, and the figures beside it.
    Handle<FighterStand> preview;
    Handle<FighterCard> card;
    Handle<PriceButton> StartPrice_Text;
    Handle<Text> fighterReputation;
    Handle<Text> TotalStartStrength;
    Handle<Text> TotalEndStrength;
    /// A row with a hidden pattern image, filled with one picture for each signature, combo, critical or knock-out
    /// special.
    Handle<Object> gridSlotP1;
    /// Shown with a fighter to offer, and in its place the notice that every fighter is owned.
    Handle<Object> fighterPanel;
    Handle<Object> soldOut;
    /// One card for each offered fighter; a tap turns the carousel to him.
    Handle<ItemGrid> fighterSlotGrid;

    // The bags.
    List<int> bagCosts;
    Handle<ItemGrid> bagGrid;
    /// The card pick, its cards, and the picture that each rank gives them.
    Handle<Object> cardPanel;
    List<Handle<Image>> cards;
    List<std::string> cardGraphics;
    /// What selling the drawn fighter pays, on the sell button.
    Handle<Text> saleAmount;
    Handle<Object> sellButton;
    /// The store's panels, hidden while the reveal plays.
    Handle<Object> storePanel;
    Handle<Object> currencyPanel;
    Handle<FighterPurchaseCinematic> cinematic;
    Handle<UploadDB> sync;

    /// A purchase that went through, one that was refused, and one that fell short of Gold.
    Actions bought;
    Actions refused;
    Actions goldShort;

    void SwipeRight();
    void SwipeLeft();
    void TapFighterSpecific(std::string name);
    void PickSlot(int slot);
    void BuyFighter();
    void BuyBagButton(int bag);
    void BuyBag(std::string type);
    void SelectCard(int card);
    void SellReward();
    /// Makes the shown fighter player 1 of the try-out bout that the controls then start.
    void TryCurrentFighter();

    /// The claim of the reveal: joins the drawn or bought fighter to the roster and settles his bag, all at once.
    /// False once the reveal has been claimed or sold.
    bool Claim(const FighterStats& fighter);

private:
    void OnStart() override;
    void Preview();
    void ShowSpecials(const FighterStats& fighter);
    void FillSlots();
    void OpenBag(BagRank rank, bool paid);
    void BeginBagRewardCinematic();
    void Leave(bool fighters);
    int BagCost(BagRank rank) const;

    StoreStock stock;
    int position = 0;
    /// The bag whose card pick or reveal is open, and whether it waits under the paid key or the season's.
    std::optional<BagRank> openBag;
    bool openBagPaid = false;
    bool picked = false;
    /// A sale or claim has ended this visit.
    bool settled = false;
    /// The real time of the last fighter bought, for the double-tap guard.
    double lastPurchaseAt = -1.0;
};

}  // namespace game
