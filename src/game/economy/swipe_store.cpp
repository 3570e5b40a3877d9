/*
 * Declares three swipe stores under the names that content uses and runs the steps they share.
 * Swipe_Counter ties the steps together: Step moves it, ShowPack draws the pack at that position,
 * and BuyShown buys from the same position.
 */
#include "game/economy/swipe_store.h"

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/economy/shop.h"
#include "game/economy/swipe_store_declare.h"

namespace game {

RC_COMPONENT(TicketScript) {
    DeclareSwipeStore(declare, "Ticket_Prices", "Tickets", "Tickets_GO", "Ticket_Count_Text", "Ticket_Price_Text",
                      "Tickets", "Ticket");
}

RC_COMPONENT(Boost_Script_Store) {
    DeclareSwipeStore(declare, "Boost_Prices", "Boosts", "Boosts_GO", "Boost_Count_Text", "Boost_Price_Text", "Boosts",
                      "Boost");
}

RC_COMPONENT(PermanentBoost) {
    DeclareSwipeStore(declare, "PermanentBoost_Prices", "PermanentBoosts", "PermanentBoosts_GO",
                      "PermanentBoost_Count_Text", "PermanentBoost_Price_Text", "PermanentBoosts", "PermanentBoost");
}

void SwipeStore::Activate_Visual_Store() {
    panel->Show();
    ShowPack();
}

void SwipeStore::Step(int direction) {
    // Guards the remainder below against a count of zero. Adding the count there wraps a step back
    // from the first pack: with four packs, (0 - 1 + 4) % 4 gives 3.
    if (prices.empty()) return;
    Swipe_Counter = (Swipe_Counter + direction + prices.Count()) % prices.Count();
    ShowPack();
}

void SwipeStore::ShowPack() {
    if (pager) pager->Mark(Swipe_Counter, prices.Count());
    // Prices and amounts are separate lists, so both must reach the position; otherwise the labels
    // keep their last text.
    if (!prices.HasIndex(Swipe_Counter) || !amounts.HasIndex(Swipe_Counter)) return;
    priceText->Ask(prices[Swipe_Counter], FormatThousands(prices[Swipe_Counter]));
    countText->SetText(fmt::format("X{}", amounts[Swipe_Counter]));
}

void SwipeStore::BuyShown() {
    const Receipt receipt = Buy(GetWorld(), CurrencyPack(prices, amounts, Swipe_Counter, pays, gives));
    // A repeated receipt ends here, before the actions of either outcome.
    if (receipt.Repeated()) return;
    if (!receipt) return refused();
    bought();
}

}  // namespace game
