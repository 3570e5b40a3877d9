#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"

namespace game {

/// Buys the fighter that the versus screen shows as player 1, for Coins.
class UnlockFighter : public GameComponent {
public:
    Handle<Text> Coins_Text;
    /// The sounds and effects of each outcome.
    Actions unlocked;
    Actions refused;

    void UnlockFighterFunc() {
        const FighterStats& fighter = FighterTemplate(Service<Resources>(), kPlayer1(Stores()).Get());
        if (kCoins(Stores()).Get() < fighter.Price) return refused();
        const int left = kCoins(Stores()).Add(-fighter.Price);
        if (Coins_Text) Coins_Text->SetText(std::to_string(left));
        Roster(Stores()).Recruit(fighter);
        unlocked();
    }
};

RC_COMPONENT(UnlockFighter) {
    declare.AwaitsItsScreen();
    RC_FIELDS(unlocked, refused);
    RC_OPTIONAL(Coins_Text);
    RC_OPERATIONS(UnlockFighterFunc);
}

}  // namespace game
