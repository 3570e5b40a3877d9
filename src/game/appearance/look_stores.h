#pragma once

#include <string>

#include "engine/core/actions.h"
#include "game/appearance/owned_items.h"
#include "game/core/game_component.h"

namespace engine {
class Text;
}

namespace game {

class ItemCard;
class Pager;
class SkinScript;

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
    Actions bought;
    Actions refused;
    /// Wired only where a Gold shortfall opens the gold shop; the Cash price is still tried after it.
    Actions goldShort;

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
    LookSwipeStore(ItemKind kind, bool stepsBackOnOpen) : kind(kind), stepsBackOnOpen(stepsBackOnOpen) {}

private:
    void OnStart() override;
    void Step(int direction);
    void ShowItem();
    bool Listed(const SkinScript& item);

    ItemKind kind;
    bool stepsBackOnOpen;
    List<Handle<SkinScript>> available;
    int position = 0;
    double lastPurchaseAt = -1.0;
};

class Hair_Store : public LookSwipeStore {
public:
    Hair_Store() : LookSwipeStore(ItemKind::Hair, false) {}
};

class Shorts_Store : public LookSwipeStore {
public:
    Shorts_Store() : LookSwipeStore(ItemKind::Shorts, true) {}
};

class Tattoo_Store : public LookSwipeStore {
public:
    Tattoo_Store() : LookSwipeStore(ItemKind::Tattoo, true) {}
};

/// The gloves view of the equipment store.
class Gloves_Store : public LookSwipeStore {
public:
    Gloves_Store() : LookSwipeStore(ItemKind::Gloves, true) {}
};

}  // namespace game
