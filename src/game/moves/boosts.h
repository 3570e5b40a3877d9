#pragma once

#include "engine/core/actions.h"
#include "game/economy/currency_displays.h"

namespace game {

class FighterCard;
struct FighterStats;

/// Shows the balance of boost items, and arms one on the next bout's player 1. One at most is armed at a time.
class Boosts : public CurrencyDisplay {
public:
    Boosts() : CurrencyDisplay(Currency::Boosts, Digits::Plain) {}

    /// The cards that show player 1's attributes.
    List<Handle<FighterCard>> statsList;
    Handle<Object> Boost_Flash_Light_GO;
    /// What the screen does when an item is armed, when one is armed already, and when there is none to arm.
    Actions armed;
    Actions InfoBorder;
    Actions GetMoreBoostPanel;
    /// What the screen does when an ad has paid its boosts.
    Actions adPaid;

    /// Adds to the balance, without a floor.
    void CalcBoost(int addBoost) { Charge(-addBoost); }
    void Add_Boost_Points();
    /// Shows player 1's attributes as they will be in the bout.
    void CalcAndShow_Boosts();

private:
    void OnStart() override;
    const FighterStats* ShownFighter() const;
    Routine Lock();

    bool locked = false;
};

}  // namespace game
