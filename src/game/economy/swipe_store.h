#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"

namespace engine {
class Text;
}

namespace game {

/// Sells packs of one currency for another, one pack on show at a time. Each store names its fields and operations
/// after what it sells; the pager, its arrows and its swipes call the previous and next operations.
class SwipeStore : public GameComponent {
public:
    /// The price and the size of each pack, by position.
    List<int> prices;
    List<int> amounts;
    Handle<Object> panel;
    Handle<Text> countText;
    Handle<PriceButton> priceText;
    Handle<Pager> pager;
    /// The sounds and panels of each outcome.
    Actions bought;
    Actions refused;

    /// Shows the panel with the pack that a purchase would buy.
    void Activate_Visual_Store();
    void Previous() { Step(-1); }
    void Next() { Step(1); }
    void BuyShown();

protected:
    SwipeStore(Currency pays, Currency gives) : pays(pays), gives(gives) {}

    void OnStart() override { ShowPack(); }

private:
    void Step(int direction);
    void ShowPack();

    Currency pays;
    Currency gives;
    int Swipe_Counter = 0;
};

/// Training tickets for Cash.
class TicketScript : public SwipeStore {
public:
    TicketScript() : SwipeStore(Currency::Silver, Currency::TrainingTickets) {}
};

/// One-bout boosts for Cash.
class Boost_Script_Store : public SwipeStore {
public:
    Boost_Script_Store() : SwipeStore(Currency::Silver, Currency::Boosts) {}
};

/// Permanent boosts for Gold.
class PermanentBoost : public SwipeStore {
public:
    PermanentBoost() : SwipeStore(Currency::Gold, Currency::PermanentBoosts) {}
};

}  // namespace game
