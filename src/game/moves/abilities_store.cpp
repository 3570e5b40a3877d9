#include "game/economy/swipe_store_declare.h"

namespace game {

/// Sells packs of the career fighter's ability points for Gold, one pack on show at a time.
class Abilities_Store : public SwipeStore {
public:
    Abilities_Store() : SwipeStore(Currency::Gold, Currency::AbillityPoints) {}
};

RC_COMPONENT(Abilities_Store) {
    DeclareSwipeStore(declare, "AbillityPoints_Prices", "AbillityPointss", "AbillityPointss_GO",
                      "AbillityPoints_Count_Text", "AbillityPoints_Price_Text", "AbillityPointss", "AbillityPoints");
}

}  // namespace game
