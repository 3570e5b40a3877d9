#pragma once

#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"

namespace engine {
class Image;
}

namespace game {

/// The list store: up to four packs of each product, each a card of its grid, bought for the career fighter or, with
/// `MultiplayerBool`, for the online fighter, whose own copy of the count it keeps in step.
class StoreScript : public GameComponent {
public:
    bool MultiplayerBool = false;
    /// Packs 0 and 1 cost Cash, 2 and 3 Gold.
    List<int> ticketPrices;
    List<int> ticketAmount;
    List<int> permboostPrices;
    List<int> permboostAmount;
    /// Online ability points.
    List<int> mapPrices;
    List<int> mapAmount;
    Handle<ItemGrid> ticketGrid;
    Handle<ItemGrid> permboostGrid;
    Handle<ItemGrid> mapGrid;
    /// The sounds and panels of each outcome; a Gold shortfall on tickets or permanent boosts also calls `goldShort`.
    Actions bought;
    Actions refused;
    Actions goldShort;

    void BuyTickets(int ID);
    void BuyPermBoost(int ID);
    void BuyMultiplayerAB(int ID);
    void BuyProduct(std::string productName, int productID);

private:
    void OnWake() override;
    void OnStart() override;
    std::string BuyingFighter() const;
};

/// Packs of one currency bought with another, each a card of its grid: the small gold shop sells Gold for Cash, and
/// the exchange trades Cash and Gold both ways and items for Cash.
class CurrencyPacks : public GameComponent {
public:
    Currency gives = Currency::Gold;
    Currency pays = Currency::Silver;
    /// What each pack costs, where the packs are paid in different currencies; `pays` for a pack past its end.
    List<Currency> paysEach;
    List<int> prices;
    List<int> amounts;
    Handle<ItemGrid> grid;
    /// Shows the amount that the last pack gave, as "30.000".
    Handle<Text> received;
    Actions bought;
    Actions refused;

    void BuyPack(int pack);

private:
    void OnStart() override;
    Currency PaidFor(int pack) const;
};

/// A store scene is entered from the menus, and puts the game mode back to a quick fight.
class reset_GoldStore : public GameComponent {
    void OnStart() override;
};

}  // namespace game
