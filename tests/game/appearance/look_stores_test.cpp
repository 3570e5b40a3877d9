#include "game/appearance/look_stores.h"

#include "engine/ui/text.h"
#include "game/appearance/skin_script.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "support/test_game.h"

namespace game {
namespace {

struct Stores {
    Stores() { game.Load("LookStore"); }
    Storage& stores() { return game.Service<Storage>(); }
    Wallet wallet() { return Wallet(stores()); }
    std::string Shown(const std::string& panel) { return game.Get<ItemCard>(panel).caption->text; }

    TestGame game;
};

TEST(LookStores, BuysTheItemShownOnceThenShowsTheOneInItsPlace) {
    Stores looks;
    looks.wallet().Set(Currency::Gold, 240);
    looks.wallet().Set(Currency::Silver, 5000);
    auto& tattoos = looks.game.Get<Tattoo_Store>("TattooStore");
    ASSERT_GE(tattoos.Available().Count(), 3);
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

    // The other stores keep their own positions: the hair store still sells its first hair.
    auto& hairs = looks.game.Get<Hair_Store>("HairStore");
    EXPECT_EQ(hairs.Position(), 0);
    EXPECT_EQ(looks.Shown("HairStore"), hairs.Available()[0]->NameString);

    // Priced in Gold only, with Gold gone: refused whatever the Cash, and it stays on show.
    looks.wallet().Set(Currency::Gold, 0);
    looks.game.Wait(0.5f);
    tattoos.BuyShown();
    EXPECT_EQ(looks.wallet().Balance(Currency::Silver), 5000);
    EXPECT_FALSE(OwnedItems(looks.stores()).Owns(ItemKind::Tattoo, second));
    EXPECT_EQ(looks.Shown("TattooStore"), second);

    tattoos.SwipeLeft();
    EXPECT_EQ(looks.Shown("TattooStore"), tattoos.Available().back()->NameString);
}

TEST(LookStores, TheGlovesOpenTheGoldShopAndASoldOutStoreSaysSo) {
    Stores looks;
    int goldShorts = 0;
    auto& gloves = looks.game.Get<Gloves_Store>("GlovesStore");
    gloves.goldShort.Add([&] { ++goldShorts; });
    looks.wallet().Set(Currency::Gold, 0);
    looks.wallet().Set(Currency::Silver, 0);
    const int count = gloves.Available().Count();
    ASSERT_GE(count, 2);
    for (int i = 0; i < count && gloves.Available()[gloves.Position()]->Gold_PriceInt == 0; ++i) gloves.SwipeRight();
    ASSERT_GT(gloves.Available()[gloves.Position()]->Gold_PriceInt, 0);
    gloves.BuyShown();
    EXPECT_EQ(goldShorts, 1);
    EXPECT_EQ(gloves.Available().Count(), count);

    looks.wallet().Set(Currency::Gold, 1'000'000);
    looks.wallet().Set(Currency::Silver, 1'000'000);
    for (int i = 0; i < count; ++i) {
        gloves.BuyShown();
        looks.game.Wait(0.5f);
    }
    EXPECT_TRUE(gloves.Available().empty());
    for (const Handle<SkinScript>& item : Catalogue(looks.game.World(), ItemKind::Gloves))
        if (!item->NotInStore && !item->AvaibleByStart) {
            EXPECT_TRUE(OwnedItems(looks.stores()).Lists(ItemKind::Gloves, item->NameString));
        }
    EXPECT_TRUE(looks.game.Find("GlovesStore/SoldOut").ActiveSelf());
    EXPECT_FALSE(looks.game.Find("GlovesStore/BuyButton").ActiveSelf());
    gloves.BuyShown();
    gloves.SwipeRight();
    EXPECT_EQ(goldShorts, 1);
}

}  // namespace
}  // namespace game
