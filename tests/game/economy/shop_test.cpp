/*
 * Tests buying, from a bare Offer up to the shop's screens. The first tests pass hand-made offers
 * through Check and Buy over balances that a script sets, then read the keys and the PurchaseMade
 * notices back. The GoldShop fixture loads the shop scene over a fighter file that disagrees with
 * its key, and its tests tap packs and compare file, key and display. Pauses between purchases
 * matter, since the same offer within kDoubleTapSeconds is refused as a repeat. The last test
 * plays the game as a process of its own, kills it among purchases and opens the profile it left
 * behind.
 */
#include "game/economy/shop.h"

#include <chrono>

#include "engine/ui/text.h"
#include "game/core/notices.h"
#include "game/economy/shop_records.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_file.h"
#include "support/new_player.h"
#include "support/process.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(Shop, EachOfferAnswersItsOutcomeAndOnlyAPurchaseChangesTheStores) {
    struct Case {
        const char* name;
        Offer offer;
        Outcome outcome;
        std::optional<Currency> shortOf;
    };
    // Stands for a condition that holds. An offer that leaves owned or locked unset is held back
    // by neither, as the free offer at the end of the table shows.
    const auto yes = [](Storage&) { return true; };
    // These two are exactly the balances that the script sets for each case, so an offer asking
    // both is just covered, while 101 Gold or 51 Silver is short by one.
    const CurrencyAmount gold{Currency::Gold, 100};
    const CurrencyAmount cash{Currency::Silver, 50};
    const Case cases[] = {
        {"not for sale", {.prices = {gold}, .forSale = false, .owned = yes}, Outcome::NotForSale, {}},
        {"owned comes before locked and short",
         {.prices = {{Currency::Gold, 101}}, .owned = yes, .locked = yes},
         Outcome::OwnedAlready,
         {}},
        {"locked", {.prices = {gold}, .locked = yes}, Outcome::Locked, {}},
        {"the second price is short",
         {.prices = {gold, {Currency::Silver, 51}}},
         Outcome::ShortOfCurrency,
         Currency::Silver},
        {"the balance equals the price", {.prices = {gold, cash}}, Outcome::Bought, {}},
        {"free", {}, Outcome::Bought, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a game of its own, so that no balance, grant or listener is carried over
        // from the case before.
        TestGame game;
        Storage& stores = game.Service<Storage>();
        game.Do("set obscured Gold 100\n set obscured Silver 50");
        List<PurchaseMade> told;
        Notices<PurchaseMade>::Of(game.World()).Listen([&](const PurchaseMade& notice) { told.push_back(notice); });
        Offer offer = test.offer;
        offer.item = "Quiff";
        offer.upload = CloudChannel::Equipment;
        offer.grant = [](Storage& granted) { granted.Obscured().Set("Granted", 1); };

        // Check goes first and must leave the stores alone: had it taken the price or granted the
        // item, the balances and the single notice expected after Buy would not come out.
        EXPECT_EQ(Check(stores, offer).outcome, test.outcome);
        const Receipt receipt = Buy(game.World(), offer);
        EXPECT_EQ(receipt.outcome, test.outcome);
        EXPECT_EQ(receipt.shortOf, test.shortOf);
        // The receipt names the offer's channel for a refusal as well as for a purchase.
        EXPECT_EQ(receipt.upload, CloudChannel::Equipment);

        const bool bought = test.outcome == Outcome::Bought;
        // One or zero, so that the sums below need no branch. The paid case expects 100 - 100 = 0
        // Gold and 50 - 50 = 0 Silver; the free offer is bought with paid at 0 and, like the
        // refusals, expects 100 and 50.
        const int paid = bought && !offer.prices.empty();
        game.Do(fmt::format("expect obscured Gold {}\n expect obscured Silver {}", 100 - 100 * paid, 50 - 50 * paid));
        EXPECT_EQ(stores.Obscured().Get("Granted", 0), bought);
        EXPECT_EQ(kChangedData(stores).Get(), bought);
        // An assertion that ends the test, since told[0] is read below and an empty list has no
        // such element.
        ASSERT_EQ(told.Count(), bought);
        if (bought) {
            EXPECT_EQ(told[0].item, "Quiff");
            EXPECT_EQ(told[0].paid, offer.prices);
        }
    }
}

TEST(Shop, TheSameOfferAgainWithinADoubleTapIsNotASecondPurchase) {
    TestGame game;
    game.Do("set obscured Gold 100");
    int told = 0;
    Notices<PurchaseMade>::Of(game.World()).Listen([&](const PurchaseMade&) { ++told; });
    const auto offer = [](const char* item, int price) {
        return Offer{.item = item, .prices = {{Currency::Gold, price}}};
    };
    const auto buy = [&](const Offer& bought) { return Buy(game.World(), bought).outcome; };

    // The first purchase leaves 100 - 10 = 90 Gold. The second call has the same item at the same
    // price with no wait between, so it takes nothing and tells no listener.
    EXPECT_EQ(buy(offer("Quiff", 10)), Outcome::Bought);
    EXPECT_EQ(buy(offer("Quiff", 10)), Outcome::Repeated);
    game.Do("expect obscured Gold 90");
    EXPECT_EQ(told, 1);
    // Another item, or another pack of the same, is a purchase of its own.
    EXPECT_EQ(buy(offer("Mohawk", 10)), Outcome::Bought);
    EXPECT_EQ(buy(offer("Mohawk", 20)), Outcome::Bought);
    // Counted from the purchase at 20, the next tap comes 0.1 seconds before the limit and the one
    // after it 0.1 seconds past it.
    game.Wait(kDoubleTapSeconds - 0.1f);
    EXPECT_EQ(buy(offer("Mohawk", 20)), Outcome::Repeated);
    game.Wait(0.2f);
    EXPECT_EQ(buy(offer("Mohawk", 20)), Outcome::Bought);
    // Four purchases went through, 100 - 10 - 10 - 20 - 20 = 40, and the two repeats cost nothing.
    game.Do("expect obscured Gold 40");
    EXPECT_EQ(told, 4);
}

TEST(Shop, AScreenTellsARefusalAndAShortageOfGoldButNotADoubleTap) {
    struct Case {
        Receipt receipt;
        bool declined;
        int refusals;
        int goldShortages;
    };
    // Declined answers whether the purchase failed and calls the lists itself. A repeat is
    // declined yet calls neither list; a shortage of Gold calls both, and a shortage of Silver or
    // an owned item calls the first alone.
    const Case cases[] = {
        {{.outcome = Outcome::Bought}, false, 0, 0},
        {{.outcome = Outcome::Repeated}, true, 0, 0},
        {{.outcome = Outcome::ShortOfCurrency, .shortOf = Currency::Gold}, true, 1, 1},
        {{.outcome = Outcome::ShortOfCurrency, .shortOf = Currency::Silver}, true, 1, 0},
        {{.outcome = Outcome::OwnedAlready}, true, 1, 0},
    };
    for (const Case& c : cases) {
        int refusals = 0, goldShortages = 0;
        engine::Actions refused, goldShort;
        refused.Add([&] { ++refusals; });
        goldShort.Add([&] { ++goldShortages; });
        EXPECT_EQ(Declined(c.receipt, refused, goldShort), c.declined) << static_cast<int>(c.receipt.outcome);
        EXPECT_EQ(refusals, c.refusals) << static_cast<int>(c.receipt.outcome);
        EXPECT_EQ(goldShortages, c.goldShortages) << static_cast<int>(c.receipt.outcome);
    }
}

TEST(Shop, APackOutsideTheListsIsNotForSale) {
    const List<int> prices{10, 20};
    const List<int> amounts{1};
    // Pack 1 has a price, 20, but no amount, while -1 and 2 lie outside both lists. A pack must
    // have an entry in each list to be for sale, which here leaves pack 0.
    for (const int pack : {-1, 1, 2})
        EXPECT_FALSE(PackOffer("Pack", prices, amounts, pack, Currency::Gold, {}).forSale) << pack;
    EXPECT_EQ(PackOffer("Pack", prices, amounts, 0, Currency::Gold, {}).prices,
              (std::vector<CurrencyAmount>{{Currency::Gold, 10}}));
}

/// The store of the menus, entered by a player whose career fighter has 4 tickets on file while the key says 9.
class GoldShop : public testing::Test {
protected:
    GoldShop() {
        // The player is created first, then the balances and the file are written, and the scene
        // is loaded last so that it opens on these values.
        game.LoadText("- {name: Start, CreateNewPlayer: {}}");
        game.Do("set obscured Gold 1000\n set obscured Silver 20000\n set obscured TrainingTickets 9");
        file[fighter_tag::kTrainingTickets].Set(4);
        game.Load("GoldShop");
        game.Wait(0.2f);
    }

    Storage& Stores() { return game.Service<Storage>(); }
    // Reads the stored key itself, which may differ from the count in the fighter's file.
    int Key(Currency currency) { return Wallet(Stores()).Key(currency).Get(); }
    std::string Shown(const std::string& path) { return game.Get<Text>(path).Shown(); }
    /// Longer than a double tap.
    void Pause() { game.Wait(kDoubleTapSeconds + 0.1f); }

    // Declared before the file, which is built from this game's Storage.
    TestGame game;
    // Built before the constructor's body creates the player, and read again after purchases, so
    // the tests count on it to answer with what the store holds at that moment.
    FighterFile file{game.Service<Storage>(), "My_LW_Fighter"};
};

TEST_F(GoldShop, AListPackRaisesTheFightersCountAndItsKeyTogether) {
    EXPECT_EQ(Shown("Corner/TrainingTickets/Amount"), "4") << "the display takes the fighter's own count";
    game.Do("tap TicketPacks/Item2");
    // The purchase starts from the file's 4 and adds 20, then writes 24 to both places. Starting
    // from the key's 9 would have given 29.
    EXPECT_EQ(std::pair(file[fighter_tag::kTrainingTickets].Get(), Key(Currency::TrainingTickets)), std::pair(24, 24));
    game.Do("expect obscured Silver 16500\n expect obscured Gold 1000\n wait 1");
    EXPECT_EQ(Shown("Corner/TrainingTickets/Amount"), "24");
    EXPECT_EQ(Shown("Corner/Cash/Amount"), "16.500");

    Pause();
    // This pack is paid in Gold, 1000 - 30 = 970, and leaves the Silver of the previous purchase
    // as it was.
    game.Do("tap TicketPacks/Item3\n expect obscured Silver 16500\n expect obscured Gold 970");
    game.Do("call StoreScript.BuyTickets 4\n expect obscured Gold 970");
}

TEST_F(GoldShop, OnlinePointsAddToTheKeyThatSpendingKeepsAndTheFileFollows) {
    game.Do("set obscured MultiplayerAbillityPoints 300");
    file[fighter_tag::kMultiplayerAbillityPoints].Set(50);
    game.Do("tap PointPacks/Item1");
    // For online points the key is the one that counts: 300 + 25 = 325, and the file's 50 is
    // overwritten. This is the reverse of the tickets, where the file leads.
    EXPECT_EQ(Key(Currency::MultiplayerAbillityPoints), 325);
    EXPECT_EQ(file[fighter_tag::kMultiplayerAbillityPoints].Get(), 325);
}

TEST_F(GoldShop, AGoldShortfallOpensTheGoldShopButNotForOnlinePoints) {
    game.Do("set obscured Gold 10\n tap PointPacks/Item1\n wait 0.3");
    EXPECT_FALSE(game.Find("miniGoldShop").Active());
    // Sets the second attempt well apart from the first, so that it is judged by its price and not
    // as a quick repeat.
    Pause();
    game.Do("tap PermanentBoostPacks/Item1\n wait 0.3\n expect obscured Gold 10");
    EXPECT_EQ(Key(Currency::PermanentBoosts), 0);
    ASSERT_TRUE(game.Find("miniGoldShop").Active());

    // Ten Gold bought for Silver: 10 + 10 = 20, and 20000 - 1500 = 18500.
    game.Do("tap GoldPacks/Item1\n expect obscured Gold 20\n expect obscured Silver 18500");
}

TEST_F(GoldShop, ASwipeStoreShowsItsFirstPackAtOnceWrapsAndKeepsTheFightersCount) {
    game.Do("tap OFFERS\n wait 0.3");
    EXPECT_EQ(Shown("TicketsStore/Count"), "X4");
    EXPECT_EQ(Shown("TicketsStore/BuyButton/Price"), "800");
    // Going back from the first pack wraps to the last, X60. The two steps forward then pass the
    // first pack again and stop at the second, X18.
    game.Do("tap TicketsStore/Pager/Previous");
    EXPECT_EQ(Shown("TicketsStore/Count"), "X60");
    game.Do("tap TicketsStore/Pager/Next\n tap TicketsStore/Pager/Next");
    EXPECT_EQ(Shown("TicketsStore/Count"), "X18");

    // The pack on show is the one bought: 20000 - 3000 = 17000 Silver, and the fighter's 4 tickets
    // become 4 + 18 = 22.
    game.Do("tap TicketsStore/BuyButton\n expect obscured Silver 17000");
    EXPECT_EQ(std::pair(file[fighter_tag::kTrainingTickets].Get(), Key(Currency::TrainingTickets)), std::pair(22, 22));
}

TEST_F(GoldShop, ADoubleTapPaysOnceAndATapAfterAPausePaysAgain) {
    // No wait lies between the two taps on the button, so one price of 1000 is paid and 2 boosts
    // are granted. After the pause the same button pays a second time.
    game.Do("tap OFFERS\n wait 0.3\n tap BoostsStore/BuyButton\n tap BoostsStore/BuyButton");
    game.Do("expect obscured Silver 19000\n expect obscured Boosts 2");
    Pause();
    game.Do("tap BoostsStore/BuyButton\n expect obscured Silver 18000\n expect obscured Boosts 4");
}

TEST_F(GoldShop, APriceAboveTheBalanceTurnsRedAndBackAsTheBalanceOrThePackChanges) {
    const Text& boosts = game.Get<Text>("BoostsStore/BuyButton/Price");
    const Text& permanent = game.Get<Text>("PermanentBoostsStore/BuyButton/Price");
    const Color red = game.Get<PriceButton>("BoostsStore/BuyButton").shortColor;
    // The colour of a covered price, copied before the balance falls. It must differ from the red,
    // or the comparisons below could not tell the two states apart.
    const Color own = boosts.color;
    ASSERT_NE(own, red);
    // 20.000 Cash for the dearest pack of boosts, 12.000, and 1.000 Gold for 50.
    game.Do("tap OFFERS\n wait 0.3\n tap BoostsStore/Pager/Next\n tap BoostsStore/Pager/Next\n wait 0.1");
    ASSERT_EQ(boosts.Shown(), "12.000");
    EXPECT_EQ(boosts.color, own);
    EXPECT_EQ(permanent.color, own);

    // One below each price on show, 11999 against 12000 and 49 against 50. The wait gives the
    // buttons time to take the new balance up.
    game.Do("set obscured Silver 11999\n set obscured Gold 49\n wait 0.1");
    EXPECT_EQ(boosts.color, red);
    EXPECT_EQ(permanent.color, red) << "the picture of Gold names the currency";
    // Two steps led to the dearest pack, so a third wraps to the first one, whose price of 1000
    // the remaining 11999 covers.
    game.Do("tap BoostsStore/Pager/Next\n wait 0.1");
    EXPECT_EQ(boosts.Shown(), "1.000");
    EXPECT_EQ(boosts.color, own) << "the first pack again, which the balance covers";
    game.Do("set obscured Silver 999\n wait 0.1");
    EXPECT_EQ(boosts.color, red);
    game.Do("set obscured Silver 1000\n set obscured Gold 50\n wait 0.1");
    EXPECT_EQ(boosts.color, own) << "a balance equal to the price covers it";
    EXPECT_EQ(permanent.color, own);
}

TEST(StoreParts, TheGalleryShowsEveryStateOfACardAndASlotAndAShortPriceFollowsTheBalance) {
    TestGame game;
    game.Do("set obscured Gold 100");
    game.Load("Gallery");
    game.Do("wait 0.2\n tap STORE\n wait 0.2");
    const auto shows = [&](const std::string& path) { return game.Find(path).Active(); };
    EXPECT_EQ(game.Get<ItemGrid>("SampleCards").Count(), 6);
    EXPECT_TRUE(shows("SampleCards/Item1/Price") && !shows("SampleCards/Item1/Owned"));
    EXPECT_TRUE(shows("SampleCards/Item2/Owned") && !shows("SampleCards/Item2/Price"));
    EXPECT_TRUE(shows("SampleCards/Item3/Equipped") && !shows("SampleCards/Item3/Owned"));
    EXPECT_TRUE(shows("SampleCards/Item4/Locked") && shows("SampleCards/Item5/Selected"));
    EXPECT_TRUE(shows("WaitingSlot/Waiting") && !shows("WaitingSlot/Priced"));
    EXPECT_TRUE(shows("UnlockingSlot/Priced") && shows("ReadySlot/Ready") && !shows("ReadySlot/Time"));
    EXPECT_EQ(game.Get<Text>("UnlockingSlot/Time").Shown(), "01:23");

    const ItemCard& card = game.Get<ItemCard>("SampleCards/Item6");
    const Text& price = *card.priceAmount;
    EXPECT_EQ(price.color, card.shortColor) << "2.500 Gold is more than 100";
    // The first card's price is on show in its ordinary colour and serves as the measure for a
    // price that is covered.
    const Color affordable = game.Get<Text>("SampleCards/Item1/Price/Amount").color;
    game.Do("set obscured Gold 2500\n wait 0.1");
    EXPECT_EQ(price.color, affordable);
    // One Gold below the price of 2500 is enough to turn it back.
    game.Do("set obscured Gold 2499\n wait 0.1");
    EXPECT_EQ(price.color, card.shortColor);
}

TEST(Shop, AGameKilledAtAnyMomentKeepsEachPurchaseWholeOrNotAtAll) {
    const TempDir profile;
    // With the dash as its script the game takes its commands from what the test writes to it,
    // line by line.
    const std::vector<std::string> flags{"--headless",   "--backend", "off", "--profile",
                                         profile.Path(), "--script",  "-"};
    {
        // Creates the player and the large balance, then quits. The block ends this process object
        // before a second one is started on the same profile.
        Process settingUp("ringcraft", flags);
        settingUp.Write(FirstStartToTheMenu("set obscured Silver 100000000\nwait 0.1\nquit\n"));
        settingUp.ReadLine();
    }
    Process game("ringcraft", flags);
    game.Write("load GoldShop\nwait 0.5\nget obscured Silver\n");
    ASSERT_EQ(game.ReadLine(), "100000000");
    // The game writes to the disk a few times a second of real time, and a script's waits take next to none of it:
    // the purchases go on for long enough that some of them must have reached the disk.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600)) {
        // Each round asks for the balance and reads the answer, which keeps the test from running
        // more than one purchase ahead of the game.
        game.Write("call StoreScript.BuyTickets 0\nwait 0.45\nget obscured Silver\n");
        game.ReadLine();
    }
    // No answer is awaited for this purchase, so the kill may fall before it, within it or after
    // it.
    game.Write("call StoreScript.BuyTickets 0\nwait 0.45\n");
    game.Kill();

    Storage stores(profile.Path());
    const int tickets = FighterFile(stores, "My_LW_Fighter")[fighter_tag::kTrainingTickets].Get();
    // With no purchase on the disk the checks below would hold for 0 tickets and prove nothing.
    EXPECT_GT(tickets, 0);
    EXPECT_EQ(tickets % 5, 0);
    EXPECT_EQ(Wallet(stores).Key(Currency::TrainingTickets).Get(), tickets);
    // A pack is 5 tickets for 1000 Silver. With 15 tickets on file the key must say 15 too, and 15
    // / 5 * 1000 = 3000 Silver must be gone; any other sum means that a purchase was saved in
    // part.
    EXPECT_EQ(100000000 - Wallet(stores).Balance(Currency::Silver), tickets / 5 * 1000);
}

}  // namespace
}  // namespace game
