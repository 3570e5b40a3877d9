#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/economy/currency_displays.h"
#include "game/fighter/load_custom_players.h"

namespace game {

/// Sells packs of the career fighter's ability points for Gold, one pack on show at a time.
class Abilities_Store : public GameComponent {
public:
    /// The price and the size of each pack.
    List<int> AbillityPoints_Prices;
    List<int> AbillityPointss;
    Handle<Object> AbillityPointss_GO;
    Handle<Text> AbillityPoints_Price_Text;
    Handle<Text> AbillityPoints_Count_Text;
    Actions bought;
    Actions refused;

    void Activate_Visual_Store() {
        AbillityPointss_GO->Show();
        Swipe(0);
    }
    void SwipeLeftAbillityPointss() { Swipe(-1); }
    void SwipeRightAbillityPointss() { Swipe(1); }

    void BuyThisAbillityPoints() {
        const Wallet wallet(Stores());
        const int points = AbillityPointss[Swipe_Counter];
        if (!wallet.TrySpend(Currency::Gold, AbillityPoints_Prices[Swipe_Counter])) return refused();
        wallet.Add(Currency::AbillityPoints, points);
        kChangedData(Stores()).Set(1);
        RefreshCurrencyDisplays(GetWorld());
        bought();
    }

private:
    void Swipe(int direction) {
        if (AbillityPoints_Prices.empty()) return;
        Swipe_Counter = SteppedIndex(Swipe_Counter, direction, AbillityPoints_Prices.Count());
        AbillityPoints_Price_Text->SetText(std::to_string(AbillityPoints_Prices[Swipe_Counter]));
        AbillityPoints_Count_Text->SetText(fmt::format("X{}", AbillityPointss[Swipe_Counter]));
    }

    int Swipe_Counter = 0;
};

RC_COMPONENT(Abilities_Store) {
    RC_FIELDS(AbillityPoints_Prices, AbillityPointss, AbillityPointss_GO, AbillityPoints_Price_Text,
              AbillityPoints_Count_Text, bought, refused);
    RC_OPERATIONS(Activate_Visual_Store, SwipeLeftAbillityPointss, SwipeRightAbillityPointss, BuyThisAbillityPoints);
}

}  // namespace game
