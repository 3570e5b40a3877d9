/*
 * Checks how reputation items form ladders and how the career store sells them. The first tests
 * call the rules directly; the fixture's tests seed the save stores, open the store in the Career
 * scene, then compare the running ReputationSystem with what was saved. Seeding comes before the
 * visit, so the screen opens on the prepared balances and levels. A ladder's saved level is an
 * index into its items, with entry 0 as a placeholder worth nothing.
 */
#include <gmock/gmock.h>

#include "engine/text/fonts.h"
#include "engine/ui/ui.h"
#include "game/appearance/owned_items.h"
#include "game/career/career_records.h"
#include "game/career/reputation_system.h"
#include "game/economy/reputation.h"
#include "game/economy/reputation_rules.h"
#include "game/economy/wallet.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr std::string_view kFighter = "My_LW_Fighter";

TEST(ReputationRules, EachItemJoinsTheLaddersThatItsNameNamesInTheCataloguesOrder) {
    const List<ReputationItem> catalogue{
        {.itemName = "Agent"},
        {.itemName = "House"},
        {.itemName = "Local Agent", .reputation = 10},
        {.itemName = "House Agent", .reputation = 7},  // on two ladders at once
        {.itemName = "Star Agent", .reputation = 50},
        {.itemName = "Ring", .reputation = 60, .special = true},
    };
    // The ladders hold pointers to items, so the catalogue stays a named local that outlives them.
    // "Ring" reaches the Special ladder through its flag, not its name.
    const Ladders ladders = BuildLadders(catalogue);
    const auto names = [&](Ladder ladder) {
        std::vector<std::string> named;
        for (const ReputationItem* item : ladders[static_cast<size_t>(ladder)]) named.push_back(item->itemName);
        return named;
    };
    EXPECT_THAT(names(Ladder::Agent), testing::ElementsAre("Agent", "Local Agent", "House Agent", "Star Agent"));
    EXPECT_THAT(names(Ladder::House), testing::ElementsAre("House", "House Agent"));
    EXPECT_THAT(names(Ladder::Special), testing::ElementsAre("Ring"));
    EXPECT_TRUE(names(Ladder::Social).empty());

    const auto& agents = ladders[static_cast<size_t>(Ladder::Agent)];
    EXPECT_EQ(ReputationUpTo(agents, 0), 0);
    // The sum runs from entry 0 up to and including the level: 0 + 10 + 7 = 17. Level 9 is past
    // the last index, 3, and gives the whole ladder, 17 + 50 = 67.
    EXPECT_EQ(ReputationUpTo(agents, 2), 17) << "the placeholder adds nothing";
    EXPECT_EQ(ReputationUpTo(agents, 9), 67) << "levels past the top add nothing more";
    EXPECT_EQ(OfferedAt(agents, 0)->itemName, "Local Agent");
    // The item on offer is the one after the level, so level 0 offers entry 1. At the top there is
    // no next entry, and the last one is returned instead of null.
    EXPECT_EQ(OfferedAt(agents, 3)->itemName, "Star Agent");
    EXPECT_TRUE(AtTop(agents, 3));
    EXPECT_FALSE(AtTop(agents, 2));
}

TEST(ReputationRules, GearReputationRoundsHalvesToEven) {
    // Both halves go to the even neighbour, 2.5 down to 2 and 3.5 up to 4, where plain rounding up
    // would give 3 and 4.
    EXPECT_EQ(GearReputation(2.5f), 2);
    EXPECT_EQ(GearReputation(3.5f), 4);
    EXPECT_EQ(GearReputation(2.6f), 3);
}

TEST(ReputationCatalogue, GivesEveryLadderAPlaceholderAndItemsWhoseIconsExist) {
    TestGame game;
    const Ladders ladders = BuildLadders(ReputationCatalogue(game.World()));
    for (const auto& ladder : ladders) {
        // Two entries are the least that can sell anything: the placeholder for level 0 and one
        // item above it.
        EXPECT_GE(ladder.Count(), 2);
        // A failed EXPECT does not end the test, so this guard keeps an empty ladder from being
        // indexed below.
        if (ladder.Count() > 0) {
            EXPECT_EQ(ladder[0]->reputation, 0) << ladder[0]->itemName;
        }
    }
    for (const ReputationItem& item : ReputationCatalogue(game.World()))
        EXPECT_TRUE(game.Service<Ui>().GetFonts().IconCode(item.icon)) << item.itemName << ": " << item.icon;
}

/// A welcomed player in the career's reputation store.
class ReputationStore : public testing::Test {
protected:
    ReputationStore() { CreatePlayerPastTheWelcome(game); }

    Storage& Stores() { return game.Service<Storage>(); }
    Wallet Purse() { return Wallet(Stores()); }
    // Opens the levels file anew at each call, so it reads what the store has saved and not what
    // the screen shows.
    int Level(std::string_view ladder) { return ReputationLevelsFile(Stores(), kFighter).Get<int>(ladder); }
    // The ReputationSystem is looked up in the running game, so call this only after Visit has
    // loaded the scene.
    int Total() { return game.Get<ReputationSystem>().currentReputation; }
    void Visit() {
        game.Load("Career");
        game.Wait(0.4f);
        game.Do("tap ReputationButton\n wait 0.3");
    }

    TestGame game;
};

TEST_F(ReputationStore, SellsEachLadderInOrderOnceATapAndRaisesTheTotal) {
    Purse().Set(Currency::Gold, 80);
    Visit();
    EXPECT_EQ(Total(), 0);
    // No wait stands between the tap and the direct call, so the second purchase arrives right
    // behind the first. Only 40 of the 80 Gold may go, and the refused call must not count as a
    // shortfall either.
    game.Do("tap AgentSlot/BuyButton\n call ReputationSystem.BuyRepItem 0");
    EXPECT_EQ(Purse().Balance(Currency::Gold), 40) << "a double tap buys once";
    EXPECT_FALSE(game.Find("miniGoldShop").Active()) << "nor asks for the next item";
    EXPECT_EQ(Level("Agent"), 1);
    EXPECT_EQ(Total(), 10);
    game.Do("wait 0.5\n expect text \"Regional Agent\"\n expect text 10");

    // 120 Gold for the next: short, and the small gold shop opens.
    game.Do("key escape\n wait 0.5\n tap AgentSlot/BuyButton\n wait 0.3");
    EXPECT_EQ(Level("Agent"), 1);
    EXPECT_EQ(Purse().Balance(Currency::Gold), 40);
    EXPECT_TRUE(game.Find("miniGoldShop").Active());
}

TEST_F(ReputationStore, ACashShortfallOpensNoGoldShopAndTheTopSellsNothing) {
    Purse().Set(Currency::Silver, 4999);
    // Level 4 is the last entry of the House ladder, which is why its slot shows Top in place of
    // the buy button.
    ReputationLevelsFile(Stores(), kFighter).Set("House", 4);
    Purse().Set(Currency::Blueprints, 500);
    Visit();
    game.Do("tap SocialSlot/BuyButton\n wait 0.3");
    EXPECT_EQ(Purse().Balance(Currency::Silver), 4999);
    EXPECT_FALSE(game.Find("miniGoldShop").Active());
    EXPECT_FALSE(game.Find("HouseSlot/BuyButton").Active());
    EXPECT_TRUE(game.Find("HouseSlot/Top").Active());
    // With the button hidden, the call goes straight to the method, which has to refuse the sale
    // by itself.
    game.Do("call ReputationSystem.BuyRepItem 2");
    EXPECT_EQ(Purse().Balance(Currency::Blueprints), 500);
    EXPECT_EQ(Level("House"), 4);
}

TEST_F(ReputationStore, TheTotalAddsBoutsGearLaddersAndSpecialItems) {
    const FighterFile file(Stores(), kFighter);
    file[fighter_tag::kReputation].Set(100);
    file[fighter_tag::kShortsName].Set(std::string("Shorts Green"));
    // Level 2 counts both items up to it, which give the 15 and 35 in the total below.
    ReputationLevelsFile(Stores(), kFighter).Set("Vehicle", 2);
    // As the cloud save and the grants spell it.
    const SaveFile special = Stores().Saves().File("My_LW_Fighter_SpecialReputationItems.txt");
    // A special item takes two entries: a key holding the name to show, and the same key with
    // "_Reputation" holding its worth. The key may be the name itself or a numbered one such as
    // ReputationItem3.
    special.Set("Golden Robe", std::string("Golden Robe"));
    special.Set("Golden Robe_Reputation", 90);
    special.Set("ReputationItem3", std::string("Fan Award"));
    special.Set("ReputationItem3_Reputation", 12);
    Visit();
    const int shorts = GearReputation(WornReputation(game.World(), ItemKind::Shorts, "Shorts Green"));
    // Were the shorts worth 0, the total would come out right even with worn gear left out of it.
    EXPECT_GT(shorts, 0);
    // The player's own fighter has no template's starting reputation.
    EXPECT_EQ(Total(), 100 + shorts + 15 + 35 + 90 + 12);
    game.Do("expect text \"Golden Robe\"\n expect text \"Fan Award\"");
    EXPECT_FALSE(game.Find("NoSpecialItems").Active());
}

}  // namespace
}  // namespace game
