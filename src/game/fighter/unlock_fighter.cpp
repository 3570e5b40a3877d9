#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/economy/shop.h"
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
        const Offer recruit{
            .item = fighter.Name,
            .prices = {{Currency::Coins, fighter.Price}},
            .grant = [&fighter](Storage& stores) { Roster(stores).Recruit(fighter); },
            .owned = [&fighter](Storage& stores) { return Roster(stores).Owns(fighter.Name); },
            .upload = CloudChannel::Fighters,
        };
        const Receipt receipt = Buy(GetWorld(), recruit);
        if (receipt.Repeated()) return;
        if (!receipt) return refused();
        if (Coins_Text) Coins_Text->SetText(std::to_string(kCoins(Stores()).Get()));
        unlocked();
    }
};

RC_COMPONENT(UnlockFighter) {
    // Nothing grants Coins: the first start pays an old balance out in Cash, and the store sells fighters for Gold.
    declare.HasNoEffect();
    RC_FIELDS(unlocked, refused);
    RC_OPTIONAL(Coins_Text);
    RC_OPERATIONS(UnlockFighterFunc);
}

}  // namespace game
