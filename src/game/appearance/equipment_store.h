#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/actions.h"
#include "game/appearance/owned_items.h"
#include "game/core/game_component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
class ItemCard;
class ItemGrid;
class SkinScript;

/// The equipment store: the gloves and shorts that the player does not own yet. Each kind has a swipe view, which
/// shows one item at a time, and a grid of every item that was on sale when the store opened. Whatever the player
/// looks at, in either, is put on the fighter at once. A purchase from the swipe view only makes the item his; one
/// from the grid also dresses the fighter in it. Gold is charged first; a Gold shortfall opens the gold shop and then
/// tries the Cash price.
///
/// The fields and operations keep the names that the store's screens and saves have always used, and several of
/// them name the other kind: `shortsSlotGrid` lists the gloves, `TapSpecificGloves` picks shorts, and so on. Each
/// comment says which kind it serves.
class Gloves_Store : public GameComponent {
public:
    /// Serves the online fighter instead of the career fighter: set here, or by the store itself when it is opened
    /// from the online screens.
    bool MultiplayerBool = false;
    /// Sells only the gloves of the second gear style, and no shorts.
    bool MuayThaiBool = false;
    /// The dressed model.
    Handle<FighterStand> eqFighter;
    /// The preview's camera, which `ZoomIn` brings to the upper body and `ZoomOut` takes back.
    Handle<Object> eqFighterCam;

    /// The swipe views' cards of the item shown.
    Handle<ItemCard> glovesCard, shortsCard;
    /// Where the shown item stands among those left, as "3/12".
    Handle<Text> glovesCount, shortsCount;
    /// The grid of the shorts, and its buy button.
    Handle<ItemGrid> shortsSlotGrid;
    Handle<Object> shortsButton;
    /// The grid of the gloves, and its buy button.
    Handle<ItemGrid> glovesSlotGrid;
    Handle<Object> glovesButton;
    /// What the selected gloves and the selected shorts add to the fighter's reputation.
    Handle<Text> Short_Reputation_Text, Gloves_Reputation_Text;
    /// The same for the gloves and the shorts that the swipe views show.
    Handle<Text> Short_Reputation_Text_Panel, Gloves_Reputation_Text_Panel;
    /// Shown after a purchase from a grid, with the bought item's picture and name.
    Handle<Object> purchasePanel;
    Handle<Image> purchasedItem;
    Handle<Text> purchasedName;
    /// Shown and hidden once the gloves' swipe view has fewer than two items to step through; the same for shorts.
    List<Handle<Object>> Show, Hide, ShowShorts, HideShorts;

    Actions bought;
    Actions refused;
    Actions goldShort;
    /// For the online fighter only: run as the store opens, and after each purchase, once it is paid and worn. His
    /// gear adds to the online account's reputation, and the backend keeps a copy of him that must hear of it.
    Actions openedOnline;
    Actions onlineRefresh;

    void SwipeLeftGloves() { Step(kGloves, -1); }
    void SwipeRightGloves() { Step(kGloves, 1); }
    void SwipeLeftShorts() { Step(kShorts, -1); }
    void SwipeRightShorts() { Step(kShorts, 1); }
    /// Picks the shorts of that name in the shorts grid and puts them on the preview.
    void TapSpecificGloves(const std::string& name) { TapSpecific(kShorts, name); }
    /// Picks the gloves of that name in the gloves grid and puts them on the preview.
    void TapSpecificShorts(const std::string& name) { TapSpecific(kGloves, name); }
    /// A tap on a grid's card: `type` is "GLOVES" for the shorts grid and "SHORTS" for the gloves grid, as the slots
    /// have always been marked. Picks the item and arms that grid's buy button.
    void ChangeVisualStore(const std::string& type, int position);
    /// Buy the gloves and the shorts that the swipe views show.
    void BuyThisGloves() { BuySwiped(kGloves); }
    void BuyThisGloves2() { BuySwiped(kShorts); }
    /// Buy the shorts and the gloves picked in the grids, and dress the fighter in them.
    void BuyThisGlovesSpecific() { BuyPicked(kShorts); }
    void BuyThisShortsSpecific() { BuyPicked(kGloves); }
    void DisablePanelBuyButtons();
    void ZoomIn();
    void ZoomOut();
    void OpenMiniGoldShop() { goldShort(); }

    /// The unowned items of the swipe view, in catalogue order; shrinks with each purchase of its kind.
    const List<Handle<SkinScript>>& Available(ItemKind kind) const { return ShelfOf(kind).available; }
    /// The item that the swipe view shows; empty when it shows none.
    Handle<SkinScript> Shown(ItemKind kind) const;
    /// The item picked in the grid; empty before a tap and after its purchase.
    Handle<SkinScript> Picked(ItemKind kind) const;
    /// What the preview wears of that kind.
    const std::string& TriedOn(ItemKind kind) const { return ShelfOf(kind).tried; }

private:
    static constexpr int kGloves = 0;
    static constexpr int kShorts = 1;

    struct Shelf {
        /// On sale when the store opened; the grid's cards, which a purchase hides but never removes.
        List<Handle<SkinScript>> listed;
        /// Still on sale: the swipe view's items.
        List<Handle<SkinScript>> available;
        /// The swipe view's position in `available` and the grid's pick in `listed`; each view has its own.
        int swiped = 0;
        std::optional<int> picked;
        std::string tried;
    };

    void OnWake() override;
    void OnStart() override;
    const Shelf& ShelfOf(ItemKind kind) const { return shelves[kind == ItemKind::Gloves ? kGloves : kShorts]; }
    void Step(int shelf, int direction);
    void ShowSwiped(int shelf);
    void TapSpecific(int shelf, const std::string& name);
    void BuySwiped(int shelf);
    void BuyPicked(int shelf);
    /// After a purchase: the item leaves the swipe view, which keeps showing what it showed if that is still on sale,
    /// and its card leaves the grid.
    void Sold(int shelf, const Handle<SkinScript>& item);
    void ArmBuyButton(int shelf, bool armed);
    void SoldOut(int shelf);
    void Dress();
    std::string Fighter();

    std::array<Shelf, 2> shelves;
    Vec3 wholeView{0.0f};
    double lastSwipePurchaseAt = -1.0;
};

}  // namespace game
