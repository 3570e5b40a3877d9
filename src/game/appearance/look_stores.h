#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/actions.h"
#include "game/appearance/owned_items.h"
#include "game/core/game_component.h"
#include "game/economy/shop.h"

namespace engine {
class Text;
}

namespace game {

class BoughtNote;
class FighterStand;
class ItemCard;
class Pager;
class SkinScript;

/// What a store's card shows as the price of an item: Gold when it has a Gold price, else Cash.
std::optional<CurrencyAmount> ShownPrice(const SkinScript& item);

/// The looks stores' purchase: for Gold when the item has a Gold price and, when it has none or Gold falls short, for
/// Cash. The item becomes owned, and `wear`, when given, writes in the same frame whatever else comes with it.
/// `refused` hears a refusal once, and `goldShort` each Gold shortfall; a double tap is answered by neither.
Receipt BuyGoldFirst(World& world, ItemKind kind, const SkinScript& item, const Actions& refused,
                     const Actions& goldShort, const std::function<void(Storage&)>& wear = {});

/// The model beside the looks stores: the fighter under edit, wearing what each store shows.
class LookPreview : public GameComponent {
public:
    Handle<FighterStand> stand;
    /// Shows the online fighter; set by itself on the online screens.
    bool MultiplayerBool = false;

    /// Puts the item on the model in place of what the fighter wears of that kind.
    void TryOn(ItemKind kind, const std::string& name);
    /// What the model wears of that kind in place of the fighter's own; empty for his own.
    std::string TriedOn(ItemKind kind) const;

private:
    void OnWake() override;
    void OnLateFrame() override;

    std::vector<std::pair<ItemKind, std::string>> trying;
    bool stale = true;
};

/// Sells the unowned cosmetics of one kind, one on show at a time: the arrows step through them and BUY takes the one
/// shown, for Gold when it has a Gold price and otherwise, or when Gold falls short, for Cash. Each store keeps its
/// own position, so what is paid for is always what the card shows.
class LookSwipeStore : public GameComponent {
public:
    /// Shown in place of the card once nothing is left to sell, and hidden then.
    List<Handle<Object>> Show;
    List<Handle<Object>> Hide;
    Handle<ItemCard> card;
    Handle<Pager> pager;
    /// Where the shown item stands among those left, as "3/12".
    Handle<Text> countText;
    /// Wears the item shown.
    Handle<LookPreview> preview;
    Handle<BoughtNote> boughtNote;
    Actions bought;
    Actions refused;
    /// Wired only where a Gold shortfall opens the gold shop; the Cash price is still tried after it.
    Actions goldShort;
    /// The ways back to the career's customization screen and to the online fighter's: the store opened from the
    /// online screens shows the second in place of the first.
    Handle<Object> NormalBacktnGO;
    Handle<Object> BackBtn_Multiplayer_GO;

    /// Shows the store; the shorts, tattoo and gear stores then step back to their last item.
    void Activate_Visual_Store();
    void SwipeLeft() { Step(-1); }
    void SwipeRight() { Step(1); }
    void BuyShown();
    void Hide_Show_GOS();

    /// The unowned items on sale, in catalogue order.
    const List<Handle<SkinScript>>& Available() const { return available; }
    int Position() const { return position; }

protected:
    LookSwipeStore(ItemKind kind, bool stepsBackOnOpen, bool activatedOnline)
        : kind(kind), stepsBackOnOpen(stepsBackOnOpen), activatedOnline(activatedOnline) {}

private:
    void OnStart() override;
    void Step(int direction);
    void ShowItem();
    bool Listed(const SkinScript& item);

    ItemKind kind;
    bool stepsBackOnOpen;
    /// Opened from the online screens, it runs `Activate_Visual_Store` at once.
    bool activatedOnline;
    List<Handle<SkinScript>> available;
    int position = 0;
    double lastPurchaseAt = -1.0;
};

class Hair_Store : public LookSwipeStore {
public:
    Hair_Store() : LookSwipeStore(ItemKind::Hair, false, true) {}
};

class Shorts_Store : public LookSwipeStore {
public:
    Shorts_Store() : LookSwipeStore(ItemKind::Shorts, true, true) {}
};

class Tattoo_Store : public LookSwipeStore {
public:
    Tattoo_Store() : LookSwipeStore(ItemKind::Tattoo, true, false) {}
};

}  // namespace game
