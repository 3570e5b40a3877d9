// The online fighter on show in the hub.

#include "engine/core/declare.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"

namespace game {

using namespace engine;

/// The online fighter on show in the hub, at his strength with his boosts, and shown again after each sync, which
/// rewrites his file with the backend's copy.
class ShowMultiplayerFighter : public GameComponent {
public:
    Handle<FighterStand> stand;
    Handle<FighterCard> card;
    Actions boosted;
    Actions refused;

    void ShowFighter() {
        const std::string name = Fighter();
        const FighterFile file(Stores(), name);
        if (!file.Exists()) return;
        const FighterStats fighter = LoadOwnFighter(GetWorld(), name);
        stand->Show(fighter);
        if (card) card->Show(fighter, file.Boosts());
    }

    /// Spends one permanent boost on the online fighter: all his attributes 1 % stronger for good.
    void PermanentBoost() {
        Wallet(Stores()).Mirror(Currency::PermanentBoosts);
        const Offer boost{
            .item = std::string(NameOf(Currency::PermanentBoosts)),
            .prices = {{Currency::PermanentBoosts, 1}},
            .grant = [fighter = Fighter()](Storage& stores) { kPermanentBoost(stores, fighter).Add(1); },
        };
        const Receipt receipt = Buy(GetWorld(), boost);
        if (receipt.Repeated()) return;
        if (!receipt) return refused();
        ShowFighter();
        boosted();
    }

private:
    std::string Fighter() const { return kMultiplayerFighter(Stores()).GetOr(std::string(kMyOnlineFighter)); }

    void OnStart() override {
        ShowFighter();
        Notices<OnlineProfileSynced>::Of(GetWorld()).Listen(*this, [this](const OnlineProfileSynced&) {
            ShowFighter();
        });
    }
};

RC_COMPONENT(ShowMultiplayerFighter) {
    RC_FIELDS(stand);
    RC_OPTIONAL(card, boosted, refused);
    RC_OPERATIONS(ShowFighter, PermanentBoost);
}

}  // namespace game
