#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/leagues/league_records.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Resources;
using engine::Storage;

// The hiring screen shows the last of the roster first; one step on is the first, who has a price.
constexpr const char* kFirstHire = "Aiko Hayasame";

int PriceOf(TestGame& game, const std::string& fighter) {
    return FighterTemplate(game.Service<Resources>(), fighter).hiringPrice;
}

void OpenHiring(TestGame& game, const char* rules) {
    game.Load("League_Fighter");
    game.Do(fmt::format("tap \"{}\"\ntap Next", rules));
}

std::string SeasonFile(const char* rules) {
    return fmt::format("{}_League_Event_{}.txt", kFirstHire, rules);
}

bool ReachesTheSeason(TestGame& game) {
    const bool reached = game.WaitUntil([&] { return game.World().SceneName() == "League_Event"; }, 5.0f);
    if (!reached) ADD_FAILURE() << "still on " << game.World().SceneName();
    return reached;
}

TEST(EventLeagueHiring, PaysOnceForADoubleTapAndOpensTheNewSeason) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const int price = PriceOf(game, kFirstHire);
    ASSERT_GT(price, 0);
    Wallet(stores).Set(Currency::Gold, price);
    OpenHiring(game, "RING RULES");
    // The loading panel covers the button at once; a second call while it shows pays nothing either.
    game.Do("tap HIRE\ncall EventLeagueSelection.StartEvent");
    EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), 0);
    ASSERT_TRUE(ReachesTheSeason(game));
    EXPECT_EQ(kHiredFighter(stores).Get(), kFirstHire);
    EXPECT_EQ(kLeagueMode(stores).Get(), "PARAGON");
    EXPECT_EQ(CurrentGameMode(stores), GameMode::League_Event);
    EXPECT_TRUE(FighterFile::Hired(stores, kFirstHire).Exists());
    EXPECT_EQ(stores.Saves().File(SeasonFile("PARAGON")).Get<std::string>("fighterName"), kFirstHire);

    // Back on the hiring screen under the same rules, the running season opens again, and nothing is paid.
    Wallet(stores).Set(Currency::Gold, 1000);
    game.Load("League_Fighter");
    game.Do("tap \"RING RULES\"");
    ASSERT_TRUE(ReachesTheSeason(game));
    EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), 1000);
}

TEST(EventLeagueHiring, AShortfallOpensTheGoldShopAndChangesNothing) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    Wallet(stores).Set(Currency::Gold, PriceOf(game, kFirstHire) - 1);
    OpenHiring(game, "STREET RULES");
    game.Do("tap HIRE");
    game.Step();
    EXPECT_TRUE(game.Find("miniGoldShop").ActiveSelf());
    EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), PriceOf(game, kFirstHire) - 1);
    EXPECT_FALSE(FighterFile::Hired(stores, kFirstHire).Exists());
    EXPECT_FALSE(stores.Saves().Has(SeasonFile("BRAWLING")));
    EXPECT_TRUE(game.Find("Stand").ActiveSelf()) << "the fighter on show is still there when the shop closes";
}

TEST(EventLeagueHiring, TheSpecialMovesPanelShowsEachSpecialThatIsMoreThanABlowOrSaysNone) {
    TestGame game;
    OpenHiring(game, "RING RULES");
    const engine::Repeater& grid = *game.Find("MoveGrid").Get<engine::Repeater>();
    EXPECT_EQ(grid.Count(), 0) << kFirstHire << "'s specials are all plain blows";
    EXPECT_TRUE(game.Find("NoSpecials").ActiveSelf());
    // Two on, a fighter whose last special is a signature move.
    game.Do("tap Next\ntap Next");
    EXPECT_EQ(grid.Count(), 1);
    EXPECT_FALSE(game.Find("NoSpecials").ActiveSelf());
}

TEST(EventLeagueDifficulty, ThePickerCyclesTheSixLabelsAndStoresTheOneChosen) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    kHiredFighter(stores).Set(kFirstHire);
    kLeagueMode(stores).Set("BRAWLING");
    SetGameMode(stores, GameMode::League_Event);
    game.Load("League_Event");
    ASSERT_TRUE(game.Find("DifficultyPicker").ActiveSelf());
    // From NORMAL, two down wraps round to the hardest, and five up from there is the mildest but one.
    game.Do("tap Easier\ntap Easier\nexpect text MAYHEM\ntap Harder\ntap Harder\ntap Harder\ntap CHOOSE");
    EXPECT_EQ(kEventLeagueDifficulty(stores, kFirstHire, "BRAWLING").Get(), "HARD");

    game.Load("League_Event");
    EXPECT_FALSE(game.Find("DifficultyPicker").ActiveSelf());
    EXPECT_EQ(game.Get<engine::Text>("Difficulty").text, "HARD");
}

}  // namespace
}  // namespace game
