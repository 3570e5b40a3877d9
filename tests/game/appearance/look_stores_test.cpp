/*
 * Follows the tattoo store of the LookStore scene through a purchase, a refusal and a swipe, while
 * the hair store beside it must stay where it was. Each store shows one item at a time, and a
 * shared preview model wears what the stores show. The steps build on one another, so the balances
 * and positions left by one are the starting point of the next.
 */
#include "game/appearance/look_stores.h"

#include "engine/ui/text.h"
#include "game/appearance/skin_script.h"
#include "game/core/bout_keys.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace game {
namespace {

struct Stores {
    Stores() {
        kCareerFighter(stores()).Set(std::string(kMyLightweight));
        game.Load("LookStore");
    }
    Storage& stores() { return game.Service<Storage>(); }
    Wallet wallet() { return Wallet(stores()); }
    // A store's object carries its ItemCard as well, so the store's name is enough to read the
    // caption on show.
    std::string Shown(const std::string& panel) { return game.Get<ItemCard>(panel).caption->text; }

    TestGame game;
};

TEST(LookStores, BuysTheItemShownOnceThenShowsTheOneInItsPlace) {
    Stores looks;
    // Enough for two tattoos at 120, so the 120 left shows that the second of the two quick calls
    // bought nothing.
    looks.wallet().Set(Currency::Gold, 240);
    looks.wallet().Set(Currency::Silver, 5000);
    auto& tattoos = looks.game.Get<Tattoo_Store>("TattooStore");
    ASSERT_GE(tattoos.Available().Count(), 3);
    // The names are copied because the purchase changes the list.
    const std::string first = tattoos.Available()[0]->NameString;
    const std::string second = tattoos.Available()[1]->NameString;
    EXPECT_EQ(looks.Shown("TattooStore"), first);

    tattoos.BuyShown();
    tattoos.BuyShown();
    EXPECT_EQ(looks.wallet().Balance(Currency::Gold), 120);
    EXPECT_EQ(looks.wallet().Balance(Currency::Silver), 5000);
    EXPECT_TRUE(OwnedItems(looks.stores()).Owns(ItemKind::Tattoo, first));
    EXPECT_FALSE(OwnedItems(looks.stores()).Owns(ItemKind::Tattoo, second));
    EXPECT_EQ(looks.Shown("TattooStore"), second);
    // The model beside the stores wears what each of them shows.
    looks.game.Wait(0.1f);
    const LookPreview& preview = looks.game.Get<LookPreview>("Preview");
    EXPECT_EQ(preview.TriedOn(ItemKind::Tattoo), second);
    const std::string hair = looks.Shown("HairStore");
    EXPECT_EQ(preview.TriedOn(ItemKind::Hair), hair);
    const Handle<Object> worn = looks.game.Get<FighterStand>("Model/Stand").Model()->Find(hair);
    EXPECT_TRUE(worn && worn->ActiveSelf());

    // The other stores keep their own positions: the hair store still sells its first hair.
    auto& hairs = looks.game.Get<Hair_Store>("HairStore");
    EXPECT_EQ(hairs.Position(), 0);
    EXPECT_EQ(looks.Shown("HairStore"), hairs.Available()[0]->NameString);

    // Priced in Gold only, with Gold gone: refused whatever the Cash, and it stays on show.
    looks.wallet().Set(Currency::Gold, 0);
    // Waits out the double-tap guard, so that the next call is refused for want of Gold and not
    // merely ignored as a repeat.
    looks.game.Wait(0.5f);
    tattoos.BuyShown();
    EXPECT_EQ(looks.wallet().Balance(Currency::Silver), 5000);
    EXPECT_FALSE(OwnedItems(looks.stores()).Owns(ItemKind::Tattoo, second));
    EXPECT_EQ(looks.Shown("TattooStore"), second);

    // The store stands at its first item, so a step left wraps round to the last.
    tattoos.SwipeLeft();
    EXPECT_EQ(looks.Shown("TattooStore"), tattoos.Available().back()->NameString);
}

}  // namespace
}  // namespace game
