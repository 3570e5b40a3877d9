/*
 * Tests the widgets that shop screens are built from: the grid of cards, the currency chip and the
 * price button. Each test places them by a few lines of scene text, changes a balance or calls the
 * widget, lets the game run on, and then reads the texts, pictures, marks or colours that show.
 */
#include "game/economy/store_parts.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/wallet.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(StoreParts, AGridMakesOneCardAnItemRefillsAfreshAndDropsOne) {
    TestGame game;
    // The Picked text takes whatever the grid reports for a tap as its caption, so the reported
    // index can be read off it.
    game.LoadText(R"(
- {name: Picked, Text: {translate: false}}
- name: Canvas
  Canvas:
  children: [{use: ui/item_grid, name: Grid, picked: ["Picked:Text.SetText"]}]
)");
    ItemGrid& grid = game.Get<ItemGrid>();
    const CardFace priced{
        .caption = "X5", .picture = "Currencies/Gold", .price = CurrencyAmount{Currency::Silver, 1500}};
    grid.Fill({priced, priced, priced});
    // Filled twice with no step between: the second list replaces the first, leaving two cards and
    // not five.
    grid.Fill({priced, {.caption = "X9", .owned = true, .equipped = true}});
    game.Step();
    EXPECT_EQ(grid.Count(), 2);
    EXPECT_EQ(game.Find("Grid").Children().Count(), 3) << "the pattern and two cards";

    ItemCard& second = *grid.CardOf(1);
    EXPECT_FALSE(second.price->ActiveSelf());
    EXPECT_TRUE(second.equippedMark->ActiveSelf());
    EXPECT_FALSE(second.ownedMark->ActiveSelf()) << "worn says more than owned";
    EXPECT_EQ(grid.CardOf(0)->priceAmount->Shown(), "1.500");

    // Names count from one and indices from zero, so a tap on Item2 reports 1.
    game.Do("tap Grid/Item2");
    EXPECT_EQ(game.Get<Text>("Picked").Shown(), "1");
    grid.Drop(0);
    game.Step();
    EXPECT_EQ(grid.Count(), 1);
    EXPECT_FALSE(grid.CardOf(0));
    // Dropping a card does not move the others up: the second card keeps index 1 while Count is 1,
    // so Count is no upper bound for CardOf after a drop.
    ASSERT_TRUE(grid.CardOf(1));
}

TEST(StoreParts, AChipFollowsItsBalanceUnlessItIsGivenAnAmount) {
    TestGame game;
    game.Do("set obscured Silver 2500");
    game.LoadText(R"(
- {use: ui/currency_chip, name: Balance, currency: Cash}
- {use: ui/currency_chip, name: Reward, currency: Cash, amount: "40"}
- {use: ui/currency_chip, name: Boosts, currency: Boosts}
)");
    const auto shown = [&](const std::string& chip) { return game.Get<Text>(chip + "/Amount").Shown(); };
    EXPECT_EQ(shown("Balance"), "2.500");
    // The chips without an amount must follow, 2500 + 1000 = 3500 and 0 + 3 = 3, while Reward
    // keeps the 40 it was given.
    Wallet(game.Service<Storage>()).Add(Currency::Silver, 1000);
    Wallet(game.Service<Storage>()).Add(Currency::Boosts, 3);
    game.Wait(1.0f);
    EXPECT_EQ(shown("Balance"), "3.500");
    EXPECT_EQ(shown("Boosts"), "3");
    EXPECT_EQ(shown("Reward"), "40");
}

TEST(StoreParts, OnlyAPriceThatAButtonAsksTurnsRedWhenTheBalanceFallsShort) {
    TestGame game;
    game.Do("set obscured Silver 1000");
    game.LoadText(R"(
- {use: ui/price_button, name: Asks, currency: Cash, price: 1500}
- {use: ui/price_button, name: Covered, currency: Cash, price: 1000}
- {use: ui/price_button, name: Asked, currency: Gold}
- {use: ui/price_button, name: Pays, currency: Cash}
)");
    game.Wait(0.1f);
    // A screen's price, in another currency than content gave, and an amount that a tap earns, which is no price.
    game.Get<PriceButton>("Asked").Ask(CurrencyAmount{Currency::Silver, 1200});
    game.Get<Text>("Pays/Price").SetText("1.500");
    game.Wait(0.1f);
    // The red of one button is the measure for all four, which holds as long as they share the
    // same shortColor.
    const Color red = game.Get<PriceButton>("Asks").shortColor;
    const auto isRed = [&](const std::string& button) { return game.Get<Text>(button + "/Price").color == red; };
    EXPECT_TRUE(isRed("Asks"));
    EXPECT_FALSE(isRed("Covered"));
    EXPECT_TRUE(isRed("Asked"));
    EXPECT_EQ(game.Get<Text>("Asked/Price").Shown(), "1.200");
    EXPECT_EQ(game.Get<Image>("Asked/Currency").picture->Name(), "Cash");
    EXPECT_FALSE(isRed("Pays")) << "what a tap earns is never short";

    // The new balance equals the price of Asks and lies above the 1200 of Asked, so both lose
    // their red.
    game.Do("set obscured Silver 1500\n wait 0.1");
    EXPECT_FALSE(isRed("Asks")) << "a balance that covers the price again";
    EXPECT_FALSE(isRed("Asked"));
}

}  // namespace
}  // namespace game
