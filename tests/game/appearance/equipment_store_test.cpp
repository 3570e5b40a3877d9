/*
 * Runs the EquipmentStore scene through its own operations and checks each outcome in the wallet,
 * the owned items and the fighter's file. An item can be bought in two ways: from the grid, where
 * a card is picked first and then paid for, or from the swipe view, which sells whatever it shows.
 * A grid purchase also dresses the fighter, while a swipe purchase leaves his kit alone. GearStore
 * prepares the save, loads the scene and counts the store's goldShort and refused events for the
 * tests to compare.
 */
#include "game/appearance/equipment_store.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/appearance/skin_script.h"
#include "game/core/bout_keys.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace game {
namespace {

namespace tag = fighter_tag;

// The career fighter and his red kit are stored before the scene loads, so the store opens on a
// known fighter. Both balances end at 0, so a test can pay for nothing until it sets the money
// itself.
struct GearStore {
    GearStore() {
        kCareerFighter(stores()).Set(std::string(kMyLightweight));
        FighterFile(stores(), kMyLightweight)[tag::kGlovesName].Set(std::string("Gloves Red"));
        FighterFile(stores(), kMyLightweight)[tag::kShortsName].Set(std::string("Shorts Red"));
        game.Load("EquipmentStore");
        store = &game.Get<Gloves_Store>("Store");
        // Both listeners capture this, so a GearStore has to stay where it was built: a copy's
        // events would still count into the original.
        store->goldShort.Add([this] { ++goldShorts; });
        store->refused.Add([this] { ++refusals; });
        wallet().Set(Currency::Gold, 0);
        wallet().Set(Currency::Silver, 0);
    }
    Storage& stores() { return game.Service<Storage>(); }
    Wallet wallet() { return Wallet(stores()); }
    FighterFile File() { return FighterFile(stores(), kMyLightweight); }
    bool Owns(ItemKind kind, const std::string& item) { return OwnedItems(stores()).Owns(kind, item); }
    /// The grid position of the first item of that kind priced in Gold, or in Cash.
    int FirstPricedIn(ItemKind kind, bool gold) {
        const List<Handle<SkinScript>>& items = store->Available(kind);
        for (int i = 0; i < items.Count(); ++i)
            if ((items[i]->Gold_PriceInt > 0) == gold) return i;
        // Callers pass the result through ASSERT_GE before they index with it, so a catalogue
        // without such an item fails there instead of reading position -1.
        return -1;
    }
    bool Armed(const std::string& button) { return game.Find(button).Get<Button>()->interactable; }
    ItemGrid& Grid(ItemKind kind) { return game.Get<ItemGrid>(kind == ItemKind::Gloves ? "GlovesGrid" : "ShortsGrid"); }

    TestGame game;
    // Points into the scene that game holds, so it is valid no longer than that scene.
    Gloves_Store* store = nullptr;
    int goldShorts = 0;
    int refusals = 0;
};

TEST(EquipmentStore, APickedCardDressesThePreviewAndItsPurchaseIsPaidOnceAndWorn) {
    GearStore gear;
    gear.game.Wait(0.2f);
    // The store opens with the fighter in his own kit, and nothing to pay for until a card is picked.
    EXPECT_TRUE(gear.game.Get<FighterStand>("Model/Stand").Model());
    EXPECT_TRUE(gear.store->TriedOn(ItemKind::Gloves).empty());
    EXPECT_FALSE(gear.Armed("GlovesShelf/BuyButton"));
    // With no card picked the call does nothing at all. It is not counted as a refusal, which is
    // kept for a purchase that cannot be paid.
    gear.store->BuyThisShortsSpecific();
    EXPECT_EQ(gear.refusals, 0);

    const int position = gear.FirstPricedIn(ItemKind::Gloves, true);
    ASSERT_GE(position, 0);
    const SkinScript& gloves = *gear.store->Available(ItemKind::Gloves)[position];
    // Exactly one price, so a second charge could not be met and would show up as a refusal below.
    gear.wallet().Set(Currency::Gold, gloves.Gold_PriceInt);
    // The names run crosswise: "SHORTS" and BuyThisShortsSpecific act on the gloves grid, while
    // "GLOVES" and BuyThisGloves2 act on the shorts.
    gear.store->ChangeVisualStore("SHORTS", position);
    EXPECT_EQ(gear.store->TriedOn(ItemKind::Gloves), gloves.NameString);
    EXPECT_TRUE(gear.Armed("GlovesShelf/BuyButton"));
    // Trying on changes the preview alone; the file keeps the old gloves until the purchase.
    EXPECT_EQ(gear.File()[tag::kGlovesName].Get(), "Gloves Red");

    const int before = gear.store->Available(ItemKind::Gloves).Count();
    // Two calls with no game time between them stand for a double tap. The first clears the pick,
    // so the second has nothing to buy and refuses nothing.
    gear.store->BuyThisShortsSpecific();
    gear.store->BuyThisShortsSpecific();
    EXPECT_EQ(gear.wallet().Balance(Currency::Gold), 0);
    EXPECT_EQ(gear.refusals, 0);
    EXPECT_TRUE(gear.Owns(ItemKind::Gloves, gloves.NameString));
    EXPECT_EQ(gear.File()[tag::kGlovesName].Get(), gloves.NameString);
    EXPECT_TRUE(gear.game.Find("PurchasePanel").ActiveSelf());
    // Gone from the grid and from the swipe view, so it cannot be paid for again; the button waits for a new pick.
    EXPECT_FALSE(gear.Grid(ItemKind::Gloves).CardOf(position));
    EXPECT_EQ(gear.store->Available(ItemKind::Gloves).Count(), before - 1);
    EXPECT_FALSE(gear.Armed("GlovesShelf/BuyButton"));
    EXPECT_FALSE(gear.store->Picked(ItemKind::Gloves));
    // The shorts kept their own selection and swipe position.
    EXPECT_EQ(gear.store->Shown(ItemKind::Shorts), gear.store->Available(ItemKind::Shorts).back());
}

TEST(EquipmentStore, TheSwipeViewBuysWhatItShowsOnceWithoutDressingTheFighter) {
    GearStore gear;
    gear.game.Wait(0.2f);
    // It opens on the last item, so the first step right shows the first.
    gear.store->SwipeRightShorts();
    // The handles are copied, not referenced, because the purchase takes the first item out of the
    // list they come from.
    const Handle<SkinScript> first = gear.store->Available(ItemKind::Shorts)[0];
    const Handle<SkinScript> second = gear.store->Available(ItemKind::Shorts)[1];
    ASSERT_EQ(gear.store->Shown(ItemKind::Shorts), first);
    EXPECT_EQ(gear.store->TriedOn(ItemKind::Shorts), first->NameString);
    const auto shownGain = [&] { return gear.game.Get<engine::Text>("ShortsSwipe/Gain/Reputation").Shown(); };
    // The {:g} format drops trailing zeros, so a Reputation of 5.0 is expected as "+5".
    EXPECT_EQ(shownGain(), fmt::format("+{:g}", first->Reputation));
    gear.wallet().Set(Currency::Gold, 100'000);
    gear.wallet().Set(Currency::Silver, 100'000);

    // By the second call the view already shows the next shorts and there is money for them, yet
    // they must not be bought: a double tap sells one item.
    gear.store->BuyThisGloves2();
    gear.store->BuyThisGloves2();
    EXPECT_TRUE(gear.Owns(ItemKind::Shorts, first->NameString));
    EXPECT_FALSE(gear.Owns(ItemKind::Shorts, second->NameString));
    EXPECT_EQ(gear.File()[tag::kShortsName].Get(), "Shorts Red");
    EXPECT_EQ(gear.store->Shown(ItemKind::Shorts), second);
    EXPECT_EQ(shownGain(), fmt::format("+{:g}", second->Reputation));
    // Bought in the swipe view, its card leaves the grid too.
    EXPECT_FALSE(gear.Grid(ItemKind::Shorts).CardOf(0));
    // The sold shorts left position 0 of the grid without a card, so picking there selects
    // nothing.
    gear.store->ChangeVisualStore("GLOVES", 0);
    EXPECT_FALSE(gear.store->Picked(ItemKind::Shorts));
}

TEST(EquipmentStore, GoldFallingShortOpensTheGoldShopAndCashOnlyRefuses) {
    GearStore gear;
    gear.game.Wait(0.2f);
    const int golden = gear.FirstPricedIn(ItemKind::Gloves, true);
    const int cash = gear.FirstPricedIn(ItemKind::Gloves, false);
    ASSERT_GE(golden, 0);
    ASSERT_GE(cash, 0);
    // Currency::Silver is the Cash of the test's name. A million of it shows that Cash does not
    // stand in for missing Gold.
    gear.wallet().Set(Currency::Silver, 1'000'000);
    gear.store->ChangeVisualStore("SHORTS", golden);
    gear.store->BuyThisShortsSpecific();
    // A Gold shortfall raises both events; the Cash shortfall further down raises refused alone,
    // so the counts go from 1 and 1 to 1 and 2.
    EXPECT_EQ(gear.goldShorts, 1);
    EXPECT_EQ(gear.refusals, 1);
    EXPECT_EQ(gear.wallet().Balance(Currency::Silver), 1'000'000);
    EXPECT_FALSE(gear.Owns(ItemKind::Gloves, gear.store->Available(ItemKind::Gloves)[golden]->NameString));

    gear.wallet().Set(Currency::Silver, 0);
    gear.store->ChangeVisualStore("SHORTS", cash);
    gear.store->BuyThisShortsSpecific();
    EXPECT_EQ(gear.goldShorts, 1);
    EXPECT_EQ(gear.refusals, 2);
    EXPECT_EQ(gear.File()[tag::kGlovesName].Get(), "Gloves Red");
}

TEST(EquipmentStore, ASwipeViewDownToOneItemHidesAndBuysNothingWhileTheGridStillSellsIt) {
    GearStore gear;
    gear.game.Wait(0.2f);
    gear.wallet().Set(Currency::Gold, 1'000'000);
    gear.wallet().Set(Currency::Silver, 1'000'000);
    // The loop stops at one item because the swipe view does not sell its last one; waiting for
    // zero here would never end.
    while (gear.store->Available(ItemKind::Gloves).Count() > 1) {
        gear.store->BuyThisGloves();
        // Half a second separates the purchases, since calls that follow at once are taken for a
        // double tap and ignored.
        gear.game.Wait(0.5f);
    }
    EXPECT_TRUE(gear.game.Find("GlovesSwipe/SoldOut").ActiveSelf());
    EXPECT_FALSE(gear.game.Find("GlovesSwipe/BuyButton").ActiveSelf());
    EXPECT_FALSE(gear.store->Shown(ItemKind::Gloves));
    const Handle<SkinScript> last = gear.store->Available(ItemKind::Gloves)[0];
    gear.store->BuyThisGloves();
    EXPECT_FALSE(gear.Owns(ItemKind::Gloves, last->NameString));
    EXPECT_EQ(gear.Grid(ItemKind::Gloves).Count(), 1);

    // Picks by name, so the test need not know which grid position the remaining card holds.
    gear.store->TapSpecificShorts(last->NameString);
    gear.store->BuyThisShortsSpecific();
    EXPECT_TRUE(gear.Owns(ItemKind::Gloves, last->NameString));
    EXPECT_EQ(gear.Grid(ItemKind::Gloves).Count(), 0);
    EXPECT_TRUE(gear.store->Available(ItemKind::Gloves).empty());
}

}  // namespace
}  // namespace game
