/*
 * Checks the fighter store at three depths. Plain calls test the rules for stock, prices and
 * carousel positions, with no game running. A fixture then plays the real store scene: it writes
 * ownership, Gold and pending bags straight to storage, loads the scene, drives it by script and
 * reads back both the panels and the records. Scripted taps follow what a player can reach, while
 * scripted calls reach operations that a panel covers or a second tap would repeat. The last test
 * kills a running game in the middle of its purchases and checks what its profile holds on disk.
 */
#include "game/economy/fighter_store_rules.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/economy/fighter_store_records.h"
#include "game/economy/shop.h"
#include "game/economy/store_parts.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/shell/shell_records.h"
#include "support/killed_game.h"
#include "support/new_player.h"
#include "support/process.h"
#include "support/store_ledger.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using WeightClass = FighterStats::WeightClass;

// Sets just the fields by which these tests tell fighters apart; price and attributes keep their
// defaults.
FighterStats Stock(std::string name, std::string surname, WeightClass weightClass, bool onSale = true) {
    FighterStats fighter;
    fighter.Name = std::move(name);
    fighter.Surname = std::move(surname);
    fighter.weightclass = weightClass;
    fighter.Avaible_Store = onSale;
    return fighter;
}

// Reduces the pointers to names in the same order, so that one matcher checks both who is listed
// and where.
std::vector<std::string> Names(const std::vector<const FighterStats*>& fighters) {
    std::vector<std::string> names;
    for (const FighterStats* fighter : fighters) names.push_back(fighter->Name);
    return names;
}

TEST(FighterStoreRules, TheStoreOffersUnownedFightersOnSaleBySurnameAndEachBagOneWeightClass) {
    const std::vector<FighterStats> stock{
        Stock("a", "Ortiz", WeightClass::Heavyweight),  Stock("b", "Bello", WeightClass::Lightweight),
        Stock("c", "Ortiz", WeightClass::Middleweight), Stock("d", "Adams", WeightClass::Heavyweight, false),
        Stock("e", "Cruz", WeightClass::Lightweight),   Stock("f", "Abe", WeightClass::Middleweight),
    };
    // The pointers refer to the elements of `stock`, which must therefore outlive them and never
    // be resized; it is const for the whole test.
    std::vector<const FighterStats*> templates;
    for (const FighterStats& fighter : stock) templates.push_back(&fighter);

    // The predicate marks fighters already owned. "e" drops out as owned and "d" as not on sale,
    // which leaves Abe, Bello and the two Ortiz; "a" precedes "c" because it does so in the stock.
    StoreStock offered = StockOf(templates, [](std::string_view name) { return name == "e"; });
    EXPECT_THAT(Names(offered.offered), testing::ElementsAre("f", "b", "a", "c")) << "equal surnames keep their order";
    // A bag keeps the surname order of the offer: the gold bag lists Abe before Ortiz although "c"
    // comes first in the stock.
    EXPECT_THAT(Names(offered.Bag(BagRank::Bronze)), testing::ElementsAre("a"));
    EXPECT_THAT(Names(offered.Bag(BagRank::Silver)), testing::ElementsAre("b"));
    EXPECT_THAT(Names(offered.Bag(BagRank::Gold)), testing::ElementsAre("f", "c"));

    // One removal by name has to reach both the offer and the bag, or a bag could still draw a
    // fighter who has been bought.
    offered.Remove("c");
    EXPECT_THAT(Names(offered.offered), testing::ElementsAre("f", "b", "a"));
    EXPECT_THAT(Names(offered.Bag(BagRank::Gold)), testing::ElementsAre("f")) << "a bought fighter leaves his bag";
}

TEST(FighterStoreRules, TheCarouselWrapsAndStandsTwoPlacesBackAfterAPurchase) {
    // The arguments are position, count and step. One step past either end of ten comes out at the
    // other end, and a count of zero gives 0, where a remainder by zero would be undefined.
    EXPECT_EQ(Wrapped(9, 10, 1), 0);
    EXPECT_EQ(Wrapped(0, 10, -1), 9);
    EXPECT_EQ(Wrapped(0, 0, -1), 0);
    // Of ten, one is bought: nine are left.
    const std::pair<int, int> cases[] = {{3, 1}, {0, 8}, {1, 8}, {2, 0}, {9, 7}};
    // Two places back from 3 is 1, and from 9 is 7. Positions 0 and 1 would both fall below zero
    // and both land on the last of the nine, index 8, instead of counting on round the ring.
    for (const auto& [bought, shown] : cases) EXPECT_EQ(PositionAfterPurchase(bought, 9), shown) << bought;
    EXPECT_EQ(PositionAfterPurchase(0, 0), 0);
}

TEST(FighterStoreRules, PricesFiguresAndRanks) {
    // The balance must exceed a fighter's price, so 500 does not buy at 500. Bags differ: the
    // scene sells one for a balance equal to its price.
    EXPECT_FALSE(AffordsFighter(500, 500));
    EXPECT_TRUE(AffordsFighter(501, 500));
    // Half of an odd price is rounded down: 12.5 becomes 12.
    EXPECT_EQ(SaleValue(25), 12);
    EXPECT_EQ(ArrivingReputation(2, 0.25f, 0.25f), 2);
    EXPECT_EQ(ArrivingReputation(3, 0.25f, 0.25f), 4);

    // Each attribute fills its own decimal digit, so a missing or doubled one shows in the sum:
    // 1000 + 200 + 30 + 4 = 1234. The Defense of 0.9 must not lift that to 1235, and a tenth of
    // it, rounded down, is 123.
    FighterStats fighter;
    fighter.Health = 1000.0f;
    fighter.Power = 200.0f;
    fighter.Speed = 30.0f;
    fighter.Stamina = 4.0f;
    fighter.Defense = 0.9f;
    EXPECT_EQ(std::pair(StartingStrength(fighter), FullStrength(fighter)), std::pair(123, 1234));

    // Rank names match by exact case, and any other spelling gives no rank instead of a default
    // one. The pending-bag records in the tests below hold these same uppercase names.
    EXPECT_EQ(BagRankNamed("SILVER"), BagRank::Silver);
    EXPECT_EQ(BagRankNamed("silver"), std::nullopt);
    EXPECT_EQ(BagOfWeightClass(WeightClass::Heavyweight), BagRank::Bronze);
    EXPECT_EQ(BagOfWeightClass(WeightClass::Lightweight), BagRank::Silver);
    EXPECT_EQ(BagOfWeightClass(WeightClass::Middleweight), BagRank::Gold);
}

/// The bag prices of the scene.
constexpr int kSilverBag = 450;

/// The fighter store, entered by a player who owns every fighter on sale but those that a test keeps in the store.
class FighterStore : public testing::Test {
protected:
    FighterStore() { game.LoadText("- {name: Start, CreateNewPlayer: {}}"); }

    // Looked up on each call and never kept, since a test may restart the game between two calls.
    Storage& Stores() { return game.Service<Storage>(); }
    const std::vector<const FighterStats*>& Templates() { return AllFighterTemplates(game.Service<Resources>()); }
    // Returns the fighters in template order, not in the surname order in which the store shows
    // them; a test that needs the first one shown must compare surnames itself.
    std::vector<const FighterStats*> OnSale(WeightClass weightClass) {
        std::vector<const FighterStats*> found;
        for (const FighterStats* fighter : Templates())
            if (fighter->Avaible_Store && fighter->weightclass == weightClass) found.push_back(fighter);
        return found;
    }
    /// Gives the player every fighter on sale but these.
    void KeepOnSale(const std::vector<const FighterStats*>& kept) {
        // The comparison is by pointer, so `kept` must hold pointers from Templates(), as the
        // result of OnSale() does. Tests call this before Enter(), so that the scene loads with
        // its stock already narrowed.
        for (const FighterStats* fighter : Templates())
            if (fighter->Avaible_Store && std::ranges::find(kept, fighter) == kept.end())
                Roster(Stores()).Add(fighter->Name);
    }
    // Sets the balance outright instead of adding to it, so a test knows the exact Gold at entry.
    // Calling it again loads the scene anew and serves as a later visit.
    void Enter(int gold) {
        Wallet(Stores()).Set(Currency::Gold, gold);
        game.Load("Store");
        game.Wait(0.3f);
    }
    int Gold() { return Wallet(Stores()).Balance(Currency::Gold); }
    bool Shows(const std::string& path) { return game.Find(path).Active(); }
    std::string Shown(const std::string& path) { return game.Get<engine::Text>(path).Shown(); }
    // Outlasts the double-tap window by a tenth of a second, so that the next tap counts as a new
    // one and not as the second half of a double tap.
    void Pause() { game.Wait(kDoubleTapSeconds + 0.1f); }
    /// Picks the first card and waits for the reveal.
    void PickACard() { game.Do("tap Card1\n wait 2.6\n tap REVEAL\n wait 4"); }

    TestGame game;
};

TEST_F(FighterStore, AFighterCostsMoreThanHisPriceAndJoinsWithATenthOfHisAttributes) {
    const std::vector<const FighterStats*> light = OnSale(WeightClass::Lightweight);
    ASSERT_GE(light.size(), 2u);
    KeepOnSale({light[0], light[1]});
    // The carousel opens on the lower surname. For equal surnames std::min returns its first
    // argument, light[0], which agrees with the store keeping equal surnames in stock order.
    const FighterStats& first = *std::min(light[0], light[1], [](auto* a, auto* b) { return a->Surname < b->Surname; });
    // Entering with exactly the price tests the boundary: the purchase must fail, leave the
    // balance alone and open the small gold shop.
    Enter(first.Price);
    EXPECT_EQ(Shown("FighterPanel/NameTag/FullName"), first.ShownName + " " + first.Surname);
    EXPECT_EQ(Shown("BuyButton/Price"), DottedThousands(first.Price));

    game.Do("tap BuyButton\n wait 0.3");
    EXPECT_EQ(Gold(), first.Price);
    EXPECT_FALSE(Roster(Stores()).Owns(first.Name));
    EXPECT_TRUE(Shows("miniGoldShop")) << "a balance equal to the price falls short";

    game.Do("tap miniGoldShop/Window/CloseButton\n wait 0.3");
    Wallet(Stores()).Set(Currency::Gold, first.Price + 1);
    // The buy button was tapped a moment ago; without this wait the next tap could be taken for a
    // repeat and dropped.
    Pause();
    game.Do("tap BuyButton");
    EXPECT_EQ(Gold(), 1);
    EXPECT_TRUE(Roster(Stores()).Owns(first.Name));
    const FighterFile file(Stores(), first.Name);
    EXPECT_FLOAT_EQ(file[Attribute::Power].Get(), first.Power / 10.0f);
    // Both records name him as soon as he is paid for, before the reveal is claimed.
    EXPECT_EQ(kCareerFighter(Stores()).Get(), first.Name);
    EXPECT_EQ(kPlayer1(Stores()).Get(), first.Name);

    // He trains before the reveal is claimed: the claim keeps what he has.
    file[Attribute::Power].Set(999.0f);
    game.Do("wait 1.5");
    // A fighter bought directly is revealed on DoneInstantPanel, which offers only a claim here;
    // DonePanel, with its choice to sell, belongs to fighters drawn from a bag.
    EXPECT_TRUE(Shows("DoneInstantPanel") && !Shows("DonePanel"));
    game.Do("tap DoneInstantPanel/ClaimButton\n wait 0.5");
    EXPECT_FLOAT_EQ(file[Attribute::Power].Get(), 999.0f);
    // Two fighters were kept on sale and one was bought, so one slot is left.
    EXPECT_EQ(game.Get<ItemGrid>("FighterSlots").Count(), 1) << "the store has loaded again without him";
}

TEST_F(FighterStore, EachPriceAndSaleShownIsWhatTheBalancesMoveBy) {
    // Keeps just the digits, so a price shown as "1.500" reads as 1500. A label without a number
    // gives -1, which makes the balance check that uses it fail.
    const auto figure = [this](const std::string& path) {
        std::string digits = Shown(path);
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return ParseInt(digits).value_or(-1);
    };
    // Short of Gold, the small gold shop trades the Cash that its first card shows for the Gold that it names.
    Enter(0);
    Wallet(Stores()).Set(Currency::Silver, 100000);
    game.Do("tap BuyButton\n wait 0.3");
    ASSERT_TRUE(Shows("miniGoldShop"));
    // Both figures are read before the tap, so the balances are held against what the player saw
    // when he decided.
    const int cash = figure("GoldPacks/Item1/Price"), gold = figure("GoldPacks/Item1/Caption");
    game.Do("tap GoldPacks/Item1\n wait 0.3");
    EXPECT_EQ(Wallet(Stores()).Balance(Currency::Silver), 100000 - cash);
    EXPECT_EQ(Gold(), gold);
    game.Do("tap miniGoldShop/Window/CloseButton\n wait 0.3");

    // Enough Gold for the fighter and all three bags, so that no purchase below is diverted to the
    // small gold shop.
    Wallet(Stores()).Set(Currency::Gold, 100000);
    Pause();
    const int price = figure("BuyButton/Price");
    game.Do("tap BuyButton\n wait 1.5\n tap DoneInstantPanel/ClaimButton\n wait 0.5");
    EXPECT_EQ(Gold(), 100000 - price) << "the fighter on show";
    for (const int bag : {1, 2, 3}) {
        Pause();
        // Taken afresh in each round, because it already contains the sale of the round before.
        // For the silver bag, 450 goes out and 225 comes back, so the round ends 225 lower.
        const int before = Gold();
        game.Do("tap BAGS\n wait 0.2");
        const std::string card = fmt::format("BagCards/Item{}", bag);
        const int bagPrice = figure(card + "/Price");
        game.Do("tap " + card + "\n wait 0.3");
        EXPECT_EQ(Gold(), before - bagPrice) << card;
        PickACard();
        const int sale = figure("DonePanel/Choices/SellButton/Price");
        game.Do("tap SELL\n wait 0.5");
        EXPECT_EQ(Gold(), before - bagPrice + sale) << card;
    }
}

/// Buys the first or the second of two heavyweights, so that one of the two buys the fighter whom the seeded draw
/// would take.
class BoughtFighter : public FighterStore, public testing::WithParamInterface<int> {};

TEST_P(BoughtFighter, LeavesHisBagAtOnce) {
    const std::vector<const FighterStats*> heavy = OnSale(WeightClass::Heavyweight);
    ASSERT_GE(heavy.size(), 2u);
    KeepOnSale({heavy[0], heavy[1]});
    Enter(100000);
    // With parameter 0 the fighter first on show is bought, with 1 the one beside him.
    if (GetParam() == 1) game.Do("call Store_Fighter.SwipeRight");
    game.Do("call Store_Fighter.BuyFighter\n wait 0.5");
    // A purchase writes the bought fighter's name here, which tells the two heavyweights apart
    // without assuming their order in the carousel.
    const std::string bought = kPlayer1(Stores()).Get();
    ASSERT_TRUE(Roster(Stores()).Owns(bought));
    const FighterStats& left = *(heavy[0]->Name == bought ? heavy[1] : heavy[0]);

    // Opened in the same visit, the bronze bag can only draw the one still on sale.
    game.Do("call Store_Fighter.BuyBagButton 0\n call Store_Fighter.SelectCard 1\n wait 0.1");
    EXPECT_EQ(Shown("DonePanel/FighterName"), left.ShownName + " " + left.Surname);
}

INSTANTIATE_TEST_SUITE_P(FighterStore, BoughtFighter, testing::Values(0, 1));

TEST_F(FighterStore, ABagIsPaidOnceHeldUntilItIsSoldAndSellingPaysHalfItsPrice) {
    KeepOnSale(OnSale(WeightClass::Lightweight));
    Enter(kSilverBag);
    // The tap pays for the bag and the call tries to pay again at once. Operations count bags from
    // 0 and card names count from 1, so Item2 and index 1 are both the silver bag.
    game.Do("tap BAGS\n tap BagCards/Item2\n call Store_Fighter.BuyBagButton 1\n wait 0.3");
    EXPECT_EQ(Gold(), 0) << "a balance equal to a bag's price buys it, and a double tap pays once";
    EXPECT_EQ(kPaidFighterBag(Stores()).Get(), "SILVER");
    ASSERT_TRUE(Shows("CardPick"));

    // Closed before the card is picked, the game opens the bag again on the next visit, for nothing.
    game.Restart();
    // Entering with no Gold proves that reopening the paid bag costs nothing, and lets the balance
    // after the sale show the sale alone.
    Enter(0);
    ASSERT_TRUE(Shows("CardPick"));
    PickACard();
    ASSERT_TRUE(Shows("DonePanel"));
    EXPECT_EQ(Shown("DonePanel/Choices/SellButton/Price"), "225");
    // The second tap comes before any wait, while the first sale may still be closing the panel;
    // it must not pay another 225.
    game.Do("tap SELL\n tap SELL\n wait 0.3");
    EXPECT_EQ(Gold(), kSilverBag / 2) << "one sale for one reveal";
    EXPECT_FALSE(kPaidFighterBag(Stores()).Exists());
    EXPECT_FALSE(Shows("RevealStage")) << "signed out, the store loads again at once";
    EXPECT_FALSE(Shows("CardPick"));
}

TEST_F(FighterStore, TheRevealedFighterStandsClearOfHisNameAndTheChoicesUnderHim) {
    KeepOnSale(OnSale(WeightClass::Lightweight));
    Enter(kSilverBag);
    game.Do("tap BAGS\n tap BagCards/Item2\n wait 0.3");
    PickACard();
    ASSERT_TRUE(Shows("DonePanel"));
    // Boxes are compared as laid out on screen, so the check covers parts that sit under different
    // parents.
    const engine::Box stage = engine::ScreenBoxOf(game.Find("RevealShowcase"));
    for (const char* below : {"DonePanel/FighterName", "DonePanel/StrengthRow", "DonePanel/Choices"})
        EXPECT_TRUE(stage.Overlap(engine::ScreenBoxOf(game.Find(below))).IsEmpty()) << below << " covers the fighter";
    EXPECT_GE(engine::ScreenBoxOf(game.Find("DonePanel/Choices")).min.y, 16.0f)
        << "the choices touch the screen's edge";
}

TEST_F(FighterStore, AFightersPriceStaysInsideHisCard) {
    KeepOnSale(OnSale(WeightClass::Lightweight));
    Enter(100);
    const engine::Box card = engine::ScreenBoxOf(game.Find("FighterSlots/Item1"));
    for (const char* part : {"FighterSlots/Item1/Price", "FighterSlots/Item1/Price/Currency"}) {
        // Two opposite corners are enough: a box aligned to the axes lies inside the card when its
        // min and max corners do.
        const engine::Box box = engine::ScreenBoxOf(game.Find(part));
        EXPECT_TRUE(card.Contains(box.min) && card.Contains(box.max)) << part;
    }
}

TEST_F(FighterStore, NoFighterIsSoldWhileABagIsOpenSoNoClaimEndsTheBagUnopened) {
    KeepOnSale(OnSale(WeightClass::Lightweight));
    // Writing the record stands in for a bag paid for on an earlier visit, so the store opens
    // straight at the card pick.
    kPaidFighterBag(Stores()).Set("SILVER");
    Enter(100000);
    ASSERT_TRUE(Shows("CardPick"));
    const std::size_t owned = Roster(Stores()).Names().size();
    // The card panel covers the buy button; its operation, reached anyway, must not buy past the bag.
    game.Do("call Store_Fighter.BuyFighter\nwait 0.5\ncall Reveal:FighterPurchaseCinematic.ClaimBagReward\nwait 0.3");
    EXPECT_EQ(Gold(), 100000);
    EXPECT_EQ(kPaidFighterBag(Stores()).Get(), "SILVER");
    EXPECT_EQ(Roster(Stores()).Names().size(), owned);
}

TEST_F(FighterStore, TheSeasonsFreeBagOpensByItselfAndItsFighterIsClaimed) {
    const std::vector<const FighterStats*> middle = OnSale(WeightClass::Middleweight);
    KeepOnSale(middle);
    // This record alone makes the bag free. A gold bag draws middleweights, hence the stock kept
    // above.
    kSeasonFighterBag(Stores()).Set("GOLD");
    Enter(10);
    ASSERT_TRUE(Shows("CardPick"));
    PickACard();
    game.Do("tap DonePanel/Choices/ClaimButton\n wait 0.3");
    EXPECT_EQ(Gold(), 10);
    const std::string claimed = kCareerFighter(Stores()).Get();
    // The test does not fix which middleweight is drawn, only that he comes from the bag's class.
    EXPECT_TRUE(std::ranges::any_of(middle, [&](const FighterStats* fighter) { return fighter->Name == claimed; }));
    EXPECT_TRUE(Roster(Stores()).Owns(claimed));
    EXPECT_TRUE(FighterFile(Stores(), claimed)[fighter_tag::kName].Exists());
    // The record must go with the claim, or the same free bag would open again on the next visit.
    EXPECT_FALSE(kSeasonFighterBag(Stores()).Exists());
}

TEST_F(FighterStore, AnEmptyBagAndAnEmptyCarouselSellNothing) {
    KeepOnSale({});
    // Both kinds of bag are pending at once with nothing to draw, and they end differently: the
    // free one waits for a later stock, while the paid one is refunded, 100000 + 450.
    kSeasonFighterBag(Stores()).Set("BRONZE");
    kPaidFighterBag(Stores()).Set("SILVER");
    Enter(100000);
    EXPECT_FALSE(Shows("CardPick")) << "a free bag with nothing to draw stays pending";
    EXPECT_TRUE(kSeasonFighterBag(Stores()).Exists());
    EXPECT_EQ(Gold(), 100000 + kSilverBag) << "a paid bag that has nothing left to draw gives its price back";
    EXPECT_FALSE(kPaidFighterBag(Stores()).Exists());
    // Takes the refund out again, so that the last check can compare with a round figure.
    Wallet(Stores()).Set(Currency::Gold, 100000);
    EXPECT_TRUE(Shows("SoldOut") && !Shows("FighterPanel"));
    game.Do("tap BAGS");
    EXPECT_TRUE(Shows("BagCards/Item1/Locked"));
    // Tries the ways to spend without a tap: an empty bag, an empty carousel, a rank that does not
    // exist, an index past the three bags, and a try-out with nobody on show.
    game.Do("call Store_Fighter.BuyBagButton 0\n call Store_Fighter.BuyFighter\n call Store_Fighter.BuyBag PLATINUM");
    game.Do("call Store_Fighter.BuyBagButton 3\n call Store_Fighter.TryCurrentFighter\n wait 0.3");
    EXPECT_EQ(Gold(), 100000);
    EXPECT_FALSE(kPaidFighterBag(Stores()).Exists());
}

TEST_F(FighterStore, ThePreviewShowsAPictureForEachShowpieceSpecialOfTheShownFighterAlone) {
    Enter(0);
    // Counts active icons alone, since an icon left over from another fighter may stay in the list
    // but hidden.
    const auto pictures = [&] {
        return std::ranges::count_if(game.Find("Specials").Children(),
                                     [](const engine::Object* icon) { return icon->Active(); });
    };
    // Of his four specials one is a signature move.
    for (const char* shown : {"Hank Dunmarrow", "Efren Agilan", "Hank Dunmarrow"})
        game.Do(fmt::format("call Store_Fighter.TapFighterSpecific \"{}\"\n wait 0.1", shown));
    EXPECT_EQ(pictures(), 1);
}

TEST_F(FighterStore, ATryOutReturnsToTheFighterTriedWhomTheBuyButtonThenBuys) {
    const std::vector<const FighterStats*> heavy = OnSale(WeightClass::Heavyweight);
    ASSERT_GE(heavy.size(), 3u);
    KeepOnSale(heavy);
    const FighterStats& tried = *heavy[2];
    Enter(100000);
    game.Do("call Store_Fighter.TapFighterSpecific \"" + tried.Name + "\"");
    // An unknown name must leave the fighter on show where he is.
    game.Do("call Store_Fighter.TapFighterSpecific Nobody");
    EXPECT_EQ(Shown("FighterPanel/NameTag/FullName"), tried.ShownName + " " + tried.Surname);
    game.Do("call Store_Fighter.TryCurrentFighter");
    EXPECT_EQ(kPlayer1(Stores()).Get(), tried.Name);

    // Set by hand to stand for the return from the try-out. The store reads it on entry and
    // removes it, so it steers one visit only.
    kLastStoreFighter(Stores()).Set(tried.Name);
    Enter(100000);
    EXPECT_FALSE(kLastStoreFighter(Stores()).Exists());
    game.Do("tap BuyButton");
    EXPECT_TRUE(Roster(Stores()).Owns(tried.Name));
    EXPECT_EQ(Gold(), 100000 - tried.Price);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Whatever the moment of the kill, a bag is paid for and pending, or not paid for, or sold; and a fighter is paid for
/// and on file, or neither.
TEST(FighterStoreKill, AGameKilledAtAnyMomentKeepsEachPurchaseSaleAndClaimWholeOrNotAtAll) {
    StoreLedger ledger;
    // The game writes its saves on a beat of real time: each kill falls at another point of a run of purchases that
    // has gone on for long enough to have stored some.
    for (const int killAfterMs : {650, 810, 970, 1130}) {
        const testing_support::TempDir profile;
        const std::vector<std::string> flags = OfflineGame(profile.Path(), killAfterMs);
        // Ten million Gold keeps the run from ending for want of money before the kill.
        ASSERT_TRUE(SetUpProfile(flags, FirstStartToTheMenu("set obscured Gold 10000000\nwait 0.1")));
        const Holdings before = ledger.Read(profile.Path());
        int sales = 0;
        {
            KilledGame game(flags);
            ASSERT_TRUE(game.Ask("load Store\nwait 0.5"));
            // The clock starts once the store has loaded, so the delay covers purchases and not
            // the start of the game.
            game.KillAfter(std::chrono::milliseconds(killAfterMs));
            // Bags bought, drawn, and sold or claimed by turns, and fighters bought and claimed.
            for (int round = 0;; ++round) {
                const bool sells = round % 2 == 0;
                // Counted before the request is sent, so a sale that the kill cuts off is
                // included; the number is what was attempted, not what was stored.
                sales += sells;
                if (!game.Ask(fmt::format(
                        "call Store_Fighter.BuyBagButton {}\ncall Store_Fighter.SelectCard 0\n"
                        "wait 2.6\ncall {}\nwait 0.3\ncall Store_Fighter.BuyFighter\nwait 0.5\n"
                        "call Reveal:FighterPurchaseCinematic.ClaimBagReward\nwait 0.3",
                        round % 3,
                        sells ? "Store_Fighter.SellReward" : "Reveal:FighterPurchaseCinematic.ClaimBagReward")))
                    break;
            }
            EXPECT_TRUE(game.Killed());
        }
        // Read after the block above has closed the game, so nothing is still writing to the
        // profile.
        const Holdings after = ledger.Read(profile.Path());
        EXPECT_GT(after.fighters.size(), before.fighters.size()) << "nothing reached the disk";
        EXPECT_THAT(after.broken, testing::IsEmpty());
        EXPECT_TRUE(ledger.AddsUp(before, after, sales))
            << "killed after " << killAfterMs << " ms: Gold " << before.gold << " -> " << after.gold;
    }
}

}  // namespace
}  // namespace game
