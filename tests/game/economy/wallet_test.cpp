/*
 * Tests balances from their label to their spending: how an amount is written, whether the ticket
 * display goes by the file or the key, what a currency's chip shows and which price of a catalogue
 * item is charged. Stores are set by script and read back after the call.
 */
#include "game/economy/wallet.h"

#include <set>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/appearance/skin_script.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(Wallet, DotsThousandsUpToEightDigits) {
    // Nine digits are past the limit and come out with no dots at all.
    for (const auto& [balance, label] :
         {std::pair{999, "999"}, {1500, "1.500"}, {12345678, "12.345.678"}, {123456789, "123456789"}})
        EXPECT_EQ(DottedThousands(balance), label);
}

TEST(Wallet, TheTicketDisplayFollowsTheCareerFightersFile) {
    TestGame game;
    game.Do("set obscured Current_Career_Fighter \"Rex\"\n set obscured TrainingTickets 3");
    game.Do("set saves Rex.txt?tag=TrainingTickets 7");
    game.LoadText("- {name: Tickets, Text: {}, GlobalTrainingTickets: {}}");
    // The file's 7 is shown and not the key's 3.
    EXPECT_EQ(game.Get<Text>().Shown(), "7");

    game.Do("call GlobalTrainingTickets.CalcTrainingTickets 2");
    // Two tickets are taken from the file's count, 7 - 2 = 5, and the result overwrites the key's
    // 3 as well.
    game.Do("expect obscured TrainingTickets 5\n expect saves Rex.txt?tag=TrainingTickets 5");
}

TEST(Wallet, EachCurrencyHasAPictureOfItsOwnAndItsChipShowsItsBalance) {
    std::set<std::string> pictures;
    // The bound relies on MultiplayerAbillityPoints being the last currency; one added after it
    // would go unchecked. The set drops duplicates, so two currencies that share a picture make
    // its size fall short.
    for (int i = 0; i <= static_cast<int>(Currency::MultiplayerAbillityPoints); ++i)
        pictures.insert(PictureOf(static_cast<Currency>(i)));
    EXPECT_EQ(pictures.size(), static_cast<size_t>(Currency::MultiplayerAbillityPoints) + 1);

    // The online fighter's points, named as their picture is, are not the career fighter's.
    TestGame game;
    game.Do("set obscured AbillityPoints 150\n set obscured MultiplayerAbillityPoints 7");
    game.LoadText("- {use: ui/currency_chip, currency: OnlinePoints}");
    EXPECT_EQ(game.Get<Text>("OnlinePoints/Amount").Shown(), "7");
    EXPECT_EQ(game.Get<Image>("OnlinePoints/Currency").picture->Name(), "OnlinePoints");
}

TEST(Catalogue, ACashPriceWinsOverGoldAndARefusalChangesNothing) {
    TestGame game;
    game.LoadText("- {name: Quiff, SkinScript: {Silver_PriceInt: 500, Gold_PriceInt: 20}}");
    Storage& stores = game.Service<Storage>();
    game.Do("set obscured Silver 499\n set obscured Gold 1000");
    // Silver is short by one, and the 1000 Gold that would cover the other price is not used in
    // its place.
    const Receipt refused = BuyAndWear(game.World(), ItemKind::Hair, game.Get<SkinScript>(), "Rex");
    EXPECT_EQ(refused.shortOf, Currency::Silver);
    EXPECT_FALSE(OwnedItems(stores).Owns(ItemKind::Hair, "Quiff"));

    game.Do("set obscured Silver 500");
    EXPECT_EQ(BuyAndWear(game.World(), ItemKind::Hair, game.Get<SkinScript>(), "Rex").outcome, Outcome::Bought);
    game.Do("expect obscured Silver 0\n expect obscured Gold 1000\n expect saves Rex.txt?tag=Hair_Name \"Quiff\"");
    EXPECT_TRUE(OwnedItems(stores).Owns(ItemKind::Hair, "Quiff"));
}

}  // namespace
}  // namespace game
