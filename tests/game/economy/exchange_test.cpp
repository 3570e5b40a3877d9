/*
 * Drives the exchange screen by console taps and checks what each trade takes, gives and shows.
 * The fixture leaves a player without money in front of the open exchange; a test then sets
 * balances through the wallet or the fighter's file, taps a card and reads the balances back. The
 * tests share the double-tap guard as a constraint, so a tap meant to count on its own comes after
 * a pause longer than the guard.
 */
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/economy/shop.h"
#include "game/fighter/fighter_file.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
using engine::Storage;
using engine::Text;
namespace {

/// The exchange office of the career hub, opened by a welcomed player with no money at all.
class Exchange : public testing::Test {
protected:
    // The player comes first, because zeroing the balances and finding the career fighter's file
    // both work on what that step saved. The exchange opens last, on balances already at zero.
    Exchange() {
        CreatePlayerPastTheWelcome(game);
        for (const Currency currency : {Currency::Silver, Currency::Gold, Currency::Boosts, Currency::Blueprints,
                                        Currency::MedicalPacks, Currency::TrainingTickets})
            Wallet(Stores()).Set(currency, 0);
        // A fighter without ability points on file has none to trade, whatever the key says.
        Career().Delete(fighter_tag::kAbillityPoints.name);
        // The key claims 500 points while the file holds no count, so a trade that trusted the key
        // would wrongly go through.
        game.Do("set obscured AbillityPoints 500");
        game.Load("Career");
        game.Do("wait 0.4\n tap ExchangeButton\n wait 0.3");
    }

    Storage& Stores() { return game.Service<Storage>(); }
    int Balance(Currency currency) { return Wallet(Stores()).Balance(currency); }
    // Waits a tenth of a second beyond the guard, so that the next tap is judged by the balance
    // and not dropped as a repeat.
    void Pause() { game.Wait(kDoubleTapSeconds + 0.1f); }

    // Looks up the career fighter anew at each call and opens his file in the same storage that
    // the wallet uses.
    FighterFile Career() { return {Stores(), kCareerFighter(Stores()).Get()}; }

    TestGame game;
};

// Each case taps its card twice: one unit short, where nothing may move, then with the exact
// price, which must be taken down to zero.
TEST_F(Exchange, EachRateIsPaidWholeAtAnEqualBalanceAndRefusedOneShort) {
    struct Case {
        const char* tab;
        const char* card;
        CurrencyAmount price;
        CurrencyAmount gain;
    };
    const Case cases[] = {
        {"GET GOLD", "GoldRates/Item1", {Currency::Silver, 1500}, {Currency::Gold, 10}},
        {"GET GOLD", "GoldRates/Item4", {Currency::Silver, 100000}, {Currency::Gold, 1000}},
        {"GET CASH", "CashRates/Item2", {Currency::Gold, 100}, {Currency::Silver, 19000}},
        {"GET CASH", "CashRates/Item4", {Currency::Gold, 1000}, {Currency::Silver, 150000}},
        {"TRADE ITEMS", "ItemRates/Item2", {Currency::TrainingTickets, 50}, {Currency::Silver, 30000}},
        {"TRADE ITEMS", "ItemRates/Item3", {Currency::Boosts, 10}, {Currency::Silver, 10000}},
        {"TRADE ITEMS", "ItemRates/Item4", {Currency::Blueprints, 50}, {Currency::Silver, 30000}},
        {"TRADE ITEMS", "ItemRates/Item5", {Currency::MedicalPacks, 50}, {Currency::Silver, 15000}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.card);
        const Wallet wallet(Stores());
        // Starting the gain at 7 instead of 0 shows that a trade adds to the balance. For 1500
        // silver against 10 gold, the refused tap leaves 1499 and 7, the paid one 0 and 17.
        wallet.Set(test.gain.currency, 7);
        wallet.Set(test.price.currency, test.price.amount - 1);
        Pause();
        game.Do(fmt::format("tap \"{}\"\n wait 0.2\n tap {}\n wait 0.2", test.tab, test.card));
        EXPECT_EQ(Balance(test.price.currency), test.price.amount - 1);
        EXPECT_EQ(Balance(test.gain.currency), 7);
        EXPECT_FALSE(game.Find("TradedIn").Active());

        wallet.Set(test.price.currency, test.price.amount);
        Pause();
        game.Do(fmt::format("tap {}\n wait 0.2", test.card));
        EXPECT_EQ(Balance(test.price.currency), 0);
        EXPECT_EQ(Balance(test.gain.currency), 7 + test.gain.amount);
        EXPECT_EQ(kChangedData(Stores()).Get(), 1);
        // Cleared so that the next case sees the mark of its own trade and not this one's.
        kChangedData(Stores()).Set(0);
        game.Do("key escape\n wait 0.3");
        // Escape may have closed the exchange as well as the receipt. It is reopened then, and the
        // next case picks its own tab, so the page it opens on does not matter.
        if (!game.Find("Exchange").Active()) game.Do("tap ExchangeButton\n wait 0.3");
    }
}

TEST_F(Exchange, EachCardPaysWhatItShowsAndTakesWhatItShows) {
    // Keeps the digits alone, so a caption with a thousands dot such as "30.000" reads as 30000.
    // Text that gives no number becomes -1, which the checks for a positive price and gain catch.
    const auto figure = [this](const std::string& path) {
        std::string digits = game.Get<Text>(path).Shown();
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return engine::ParseInt(digits).value_or(-1);
    };
    struct Page {
        const char* tab;
        const char* grid;
        Currency gives;
        std::vector<Currency> pays;
    };
    // The position in the list of paying currencies is the card's number less one: on the items
    // page, ability points belong to Item1 and medical packs to Item5.
    const Page pages[] = {
        {"GET GOLD", "GoldRates", Currency::Gold, std::vector(4, Currency::Silver)},
        {"GET CASH", "CashRates", Currency::Silver, std::vector(4, Currency::Gold)},
        {"TRADE ITEMS",
         "ItemRates",
         Currency::Silver,
         {Currency::AbillityPoints, Currency::TrainingTickets, Currency::Boosts, Currency::Blueprints,
          Currency::MedicalPacks}},
    };
    for (const Page& page : pages) {
        game.Do(fmt::format("tap \"{}\"\n wait 0.2", page.tab));
        for (std::size_t i = 0; i < page.pays.size(); ++i) {
            const std::string card = fmt::format("{}/Item{}", page.grid, i + 1);
            SCOPED_TRACE(card);
            const int price = figure(card + "/Price/Amount"), gain = figure(card + "/Caption");
            ASSERT_GT(price, 0);
            ASSERT_GT(gain, 0);
            const Currency pays = page.pays[i];
            const Wallet wallet(Stores());
            // The odd remainders tell the two sides apart: after the trade 5 must be left of what
            // was paid, and the 3 must have grown by exactly the figure on the card.
            wallet.Set(page.gives, 3);
            // The fighter's own points are held in his file, which the trade reads.
            if (pays == Currency::AbillityPoints) Career()[fighter_tag::kAbillityPoints].Set(price + 5);
            wallet.Set(pays, price + 5);
            Pause();
            game.Do(fmt::format("tap {}\n wait 0.2", card));
            EXPECT_EQ(Balance(pays), 5);
            EXPECT_EQ(Balance(page.gives), 3 + gain);
            // The receipt is compared where one is up, and escape is sent only then, since without
            // a receipt it could act on the exchange itself.
            if (game.Find("TradedIn").Active()) {
                EXPECT_EQ(figure("TradedInAmount"), gain);
                game.Do("key escape\n wait 0.3");
            }
        }
    }
}

// Tickets are held in two places that must agree after a trade: 60 less the price of 50 leaves 10
// in both the file and the key.
TEST_F(Exchange, TicketsTradedInLeaveTheFightersFileAndItsKeyAlikeAndTheReceiptShowsTheCash) {
    Wallet(Stores()).Set(Currency::TrainingTickets, 60);
    game.Do("tap \"TRADE ITEMS\"\n wait 0.2\n tap ItemRates/Item2\n wait 0.3");
    EXPECT_EQ(Career()[fighter_tag::kTrainingTickets].Get(), 10);
    EXPECT_EQ(Wallet(Stores()).Key(Currency::TrainingTickets).Get(), 10);
    EXPECT_EQ(Balance(Currency::Silver), 30000);
    ASSERT_TRUE(game.Find("TradedIn").Active());
    EXPECT_EQ(game.Get<Text>("TradedInAmount").Shown(), "30.000");
}

// First the fixture's state, 500 in the key and no count in the file, must buy nothing. With 130
// in the file the price of 100 leaves 30, and the key follows the file down from 500 to 30.
TEST_F(Exchange, AbilityPointsAreTheFightersOwnSoAMissingCountTradesNothing) {
    game.Do("tap \"TRADE ITEMS\"\n wait 0.2\n tap ItemRates/Item1\n wait 0.3");
    EXPECT_EQ(Balance(Currency::Silver), 0);
    EXPECT_FALSE(game.Find("TradedIn").Active());

    Career()[fighter_tag::kAbillityPoints].Set(130);
    Pause();
    game.Do("tap ItemRates/Item1\n wait 0.3");
    EXPECT_EQ(Career()[fighter_tag::kAbillityPoints].Get(), 30);
    EXPECT_EQ(Wallet(Stores()).Key(Currency::AbillityPoints).Get(), 30);
    EXPECT_EQ(Balance(Currency::Silver), 20000);
}

TEST_F(Exchange, ADoubleTapPaysOnce) {
    // Enough silver for two trades at 1500, so a second payment could not fail for lack of money
    // and the guard alone must stop it.
    Wallet(Stores()).Set(Currency::Silver, 3000);
    game.Do("tap GoldRates/Item1\n tap GoldRates/Item1\n wait 0.2");
    EXPECT_EQ(std::pair(Balance(Currency::Silver), Balance(Currency::Gold)), std::pair(1500, 10));
    Pause();
    // The same tap after the pause pays again, which shows that the guard ends and does not lock
    // the card.
    game.Do("tap GoldRates/Item1\n wait 0.2");
    EXPECT_EQ(std::pair(Balance(Currency::Silver), Balance(Currency::Gold)), std::pair(0, 20));
}

}  // namespace
}  // namespace game
