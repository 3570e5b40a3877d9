/*
 * Plays league seasons through the real screen and checks the save and the panels afterwards. The
 * pattern is a visit, the player's result written as the fight writes it, and another visit, which
 * simulates the round's computer bouts and, once the season is over, settles the reward. The
 * career fighter and the game mode are shared keys in the store, while each fighter's season has
 * files of its own; several tests change fighters to show that one season does not disturb
 * another. Event league tests also need a hired fighter and a rule set chosen before the visit.
 */
#include "game/leagues/league.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "game/core/bout_keys.h"
#include "game/economy/buffs.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/leagues/league_records.h"
#include "game/leagues/league_rules.h"
#include "game/results/result_records.h"
#include "game/shell/debug_switch.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr const char* kStarter = "My_LW_Fighter";
constexpr const char* kSecond = "Tavio Brancal";

/// Opens the league screen of a career fighter; the screen runs its visit as it starts.
LeagueFiles Visit(TestGame& game, const std::string& fighter, GameMode mode = GameMode::StandardLeague) {
    // Fighter and mode must be in the store before the load, because the visit takes place while
    // the scene starts. The files handed back are those the new screen works on.
    Storage& stores = game.Service<Storage>();
    kCareerFighter(stores).Set(fighter);
    SetGameMode(stores, mode);
    game.Load(IsEventLeague(mode) ? "League_Event" : "League");
    return *game.Get<League>().Files();
}

/// The event league's hired fighter, as the hiring screen leaves him: named and with a file of his own.
std::string Hire(TestGame& game) {
    Storage& stores = game.Service<Storage>();
    const std::string hired = "Aiko Hayasame";
    kHiredFighter(stores).Set(hired);
    FighterFile::Hired(stores, hired).Write(FighterTemplate(game.Service<Resources>(), hired), kWriteHired);
    return hired;
}

/// The end of the player's bout, as the fight scene writes it.
void FightBout(TestGame& game, GameMode mode, bool won) {
    // Writes the player's bout alone. The computer bouts of the round are still missing until the
    // next visit, so the table is uneven between the two.
    RecordResult(game.Service<Storage>(), mode, won);
    game.Step();
}

/// Every row of the table has fought as many bouts as the player's stage says.
void ExpectRoundsComplete(const LeagueFiles& files, const std::string& who) {
    // The stage counts the player's finished rounds. Comparing each row with it catches a round
    // that was left out as well as one simulated twice.
    const int stage = files.Stage().Get();
    for (int row = 0; row < kSeasonFighters; ++row)
        EXPECT_EQ(files.BoutsOf(row), stage) << who << ", row " << row << " at stage " << stage;
}

int SeasonReward(TestGame& game, const std::string& fighter) {
    // The expected reward is worked out from the template's total, raised by the fighter's boosts,
    // and not read back from the save.
    const FighterStats& stock = FighterTemplate(game.Service<Resources>(), fighter);
    return SeasonStrengthReward(FighterFile(game.Service<Storage>(), fighter).Boosts().Raise(stock.Total()));
}

TEST(LeagueSeason, TwoFightersSideBySideSimulateEachRoundOnceAndEachSeasonPaysOnce) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const Wallet wallet(stores);

    // The first fighter is three rounds in when the second's season is drawn, over the shared stage keys.
    for (int round = 0; round < 3; ++round) {
        Visit(game, kStarter);
        FightBout(game, GameMode::StandardLeague, true);
    }
    const LeagueFiles fresh = Visit(game, kSecond);
    EXPECT_EQ(fresh.Stage().Get(), 0);
    // Row 14 is the first opponent of a new season. A stage left in the shared keys by the other
    // fighter, already three rounds on, would give a different row.
    EXPECT_EQ(kLeagueOpponentRow(stores).Get(), 14);
    ExpectRoundsComplete(fresh, kSecond);
    // The player's own row is left out of the loop, since it is the one place where his name
    // belongs.
    for (int row = 0; row < LeagueFiles::kPlayerRow; ++row)
        EXPECT_NE(fresh.ReadRow(row).name, kSecond) << "the draw took the player's own template";

    // Taken before either season ends, so that the sum checked after the loop can contain nothing
    // but the two season rewards.
    const int gold = wallet.Balance(Currency::Gold);
    // Thirty bouts less the three already fought leave 27 turns. Up to turn 23 the fighters
    // alternate, twelve bouts each, which completes the first fighter's fifteen; turns 24 to 26 go
    // to the second, who then has fifteen too.
    for (int turn = 0; turn < 2 * kSeasonRounds - 3; ++turn) {
        const bool second = turn % 2 == 0 || turn >= 2 * 12;
        const std::string fighter = second ? kSecond : kStarter;
        const std::string other = second ? kStarter : kSecond;
        if (Visit(game, fighter).Stage().Get() < kSeasonRounds) FightBout(game, GameMode::StandardLeague, true);
        // The other's round is done already, and this one's is due, whatever the shared keys say.
        ExpectRoundsComplete(Visit(game, other), other);
        ExpectRoundsComplete(Visit(game, fighter), fighter);
    }
    // Both finished seasons are opened twice. A reward paid per visit, rather than once per
    // season, would show in the gold below.
    for (const char* fighter : {kStarter, kSecond, kStarter, kSecond}) {
        const LeagueFiles files = Visit(game, fighter);
        ASSERT_EQ(files.Stage().Get(), kSeasonRounds) << fighter;
        ExpectRoundsComplete(files, fighter);
        EXPECT_EQ(files.FinalsFile().Get<std::string>("Opponent0"), fighter) << "unbeaten, so first";
        EXPECT_TRUE(game.Get<League>().playOffsBTN->ActiveSelf());
    }
    EXPECT_EQ(wallet.Balance(Currency::Gold), gold + SeasonReward(game, kStarter) + SeasonReward(game, kSecond));

    // One season's reset clears the shared keys, and the other finished season still has been paid.
    Visit(game, kSecond);
    game.Get<League>().ResetLeagueF();
    const int afterReset = wallet.Balance(Currency::Gold);
    // The mark that the reward was paid must therefore belong to the fighter's season: if it were
    // read from the shared keys, the reset would make this visit pay again.
    Visit(game, kStarter);
    EXPECT_EQ(wallet.Balance(Currency::Gold), afterReset);
    EXPECT_EQ(game.Get<League>().positionGoldReward->text, "Received!");
}

// With fifteen defeats the player has no points, while each rival has at least the win over him,
// so he is last in any simulation.
TEST(LeagueSeason, AStreetLeaguePlayerOutsideTheTopEightCanOnlyGoOnOrStartAgain) {
    TestGame game;
    for (int round = 0; round < kSeasonRounds; ++round) {
        Visit(game, kStarter, GameMode::CyberLeague);
        FightBout(game, GameMode::CyberLeague, false);
    }
    const int gold = Wallet(game.Service<Storage>()).Balance(Currency::Gold);
    // The visit after the last bout closes the season: it completes the final round and decides
    // which panels and buttons are shown.
    const LeagueFiles files = Visit(game, kStarter, GameMode::CyberLeague);
    ExpectRoundsComplete(files, kStarter);
    const League& league = game.Get<League>();
    EXPECT_TRUE(league.POFFlosePanel->ActiveSelf());
    EXPECT_FALSE(league.POFFwinPanel->ActiveSelf());
    EXPECT_TRUE(league.playOffsBTN->ActiveSelf());
    EXPECT_TRUE(league.resetLeague->ActiveSelf());
    EXPECT_FALSE(league.FightButton->ActiveSelf());
    EXPECT_EQ(Wallet(game.Service<Storage>()).Balance(Currency::Gold), gold);
}

TEST(LeagueSeason, ANamesakeAtTheTopIsNotTakenForThePlayer) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    // A fighter who loses every bout ends last; then the player's row takes the shown name of the leader.
    for (int round = 0; round < kSeasonRounds; ++round) {
        Visit(game, kStarter);
        FightBout(game, GameMode::StandardLeague, false);
    }
    const LeagueFiles files = *LeagueFiles::Of(stores, GameMode::StandardLeague);
    std::vector<SeasonRow> rows;
    for (int row = 0; row < kSeasonFighters; ++row) rows.push_back(files.ReadRow(row));
    // Only the shown name in row 15 is changed; the name that identifies the fighter stays. A
    // check by shown name would take the leader's place for the player's and pay him for it.
    files.TableFile().Set("OpponentName15", OrderStandings(rows).front().shownName);

    const int gold = Wallet(stores).Balance(Currency::Gold);
    Visit(game, kStarter);
    EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), gold);
    EXPECT_FALSE(game.Get<League>().POFFwinPanel->ActiveSelf());
    EXPECT_NE(files.FinalsFile().Get<std::string>("Opponent0"), kStarter);
    EXPECT_TRUE(game.Get<League>().resetLeague->ActiveSelf());
}

TEST(LeagueSeason, ATableThatNamesSomeoneUnknownIsDrawnAgain) {
    TestGame game;
    LeagueFiles files = Visit(game, kStarter);
    // The player's row stays valid, so a single unknown rival is enough to have the table drawn
    // again.
    files.TableFile().Set("Opponent3", std::string("Nobody"));
    files = Visit(game, kStarter);
    EXPECT_NE(files.ReadRow(3).name, "Nobody");
    EXPECT_EQ(files.ReadRow(LeagueFiles::kPlayerRow).name, kStarter);
    ExpectRoundsComplete(files, kStarter);
}

TEST(LeagueSeason, TheDebugSkipNeedsTheConsoleAndSimulatesTheSkippedBout) {
    TestGame game;
    LeagueFiles files = Visit(game, kStarter);
    // The debug switch is still off, so the key must do nothing. Three steps give a wrongly
    // accepted key time to show its effect.
    game.Do("key RightControl");
    game.Step(3);
    EXPECT_EQ(files.Stage().Get(), 0);

    game.Service<DebugSwitch>().on = true;
    game.Do("key RightControl");
    // The skip takes more than one step, so the test waits for the count in the player's row. The
    // bout has to be simulated and counted, or row 15 would fall behind the stage.
    ASSERT_TRUE(game.WaitUntil([&] { return files.BoutsOf(LeagueFiles::kPlayerRow) == 1; }, 5.0f));
    files = *game.Get<League>().Files();
    EXPECT_EQ(files.Stage().Get(), 1);
    ExpectRoundsComplete(files, kStarter);
}

TEST(LeagueSeason, TheOpponentKeepsItsFactorUntilThePlayerChangesOrTheRoundMovesOn) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    LeagueFiles files = Visit(game, kStarter);
    // The handle reads the stored opponent afresh on each call, so the same variable shows the
    // values before and after a visit.
    const SaveFile cache = stores.Saves().File(files.OpponentFile(false));
    const float factor = cache.Get<float>("RNG");
    const float health = cache.Get<float>("Health");
    EXPECT_GE(factor, 0.95f);
    EXPECT_LE(factor, 1.02f);

    Visit(game, kStarter);
    // Exact equality is meant: the second visit must use the stored opponent again. A newly drawn
    // factor would almost surely change the health.
    EXPECT_EQ(cache.Get<float>("Health"), health);

    // Trained: the same factor on the new strength.
    const float trained = 2 * FighterTemplate(game.Service<Resources>(), kStarter).Health;
    FighterFile(stores, kStarter)[Attribute::Health].Set(trained);
    Visit(game, kStarter);
    EXPECT_EQ(cache.Get<float>("RNG"), factor);
    EXPECT_GT(cache.Get<float>("Health"), health);
}

TEST(LeagueSeason, ThePlayersSheetShowsHisBoostsAsTheOpponentIsScaledToThem) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    FighterFile(stores, kStarter)[Attribute::Health].Set(1000.0f);
    kPermanentBoost(stores, kStarter).Set(10);
    Visit(game, kStarter);
    // A permanent boost of 10 adds ten per cent, so 1000 is shown as 1100; the unboosted number
    // would mislead beside an opponent scaled to the boosted one.
    EXPECT_EQ(game.Find("PlayerSheet/HealthRow/Health").Get<engine::Text>()->text, "1100");
}

TEST(EventLeague, EndingOneRuleSetsSeasonKeepsTheHiredFighterForTheOther) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const std::string hired = Hire(game);
    // Both seasons are opened first, so that the same hired fighter is in use under two rule sets
    // when the first is deleted.
    for (const char* rules : {"PARAGON", "BRAWLING"}) {
        kLeagueMode(stores).Set(rules);
        Visit(game, kStarter, GameMode::League_Event);
    }
    kLeagueMode(stores).Set("PARAGON");
    // The rule set in the store decides which season the visit returns, so the key is set before
    // each deletion. The hired fighter's file goes with the last season that uses him.
    Visit(game, kStarter, GameMode::League_Event).Delete();
    EXPECT_TRUE(FighterFile::Hired(stores, hired).Exists());
    kLeagueMode(stores).Set("BRAWLING");
    Visit(game, kStarter, GameMode::League_Event).Delete();
    EXPECT_FALSE(FighterFile::Hired(stores, hired).Exists());
}

TEST(EventLeague, AQualifierIsPaidNothingAndTheWinPanelNamesNoReward) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    Hire(game);
    kLeagueMode(stores).Set("PARAGON");
    // Fifteen wins in fifteen rounds put the player first, so he surely qualifies, and the
    // unchanged gold cannot be put down to his place.
    for (int round = 0; round < kSeasonRounds; ++round) {
        Visit(game, kStarter, GameMode::League_Event);
        FightBout(game, GameMode::League_Event, true);
    }
    const int gold = Wallet(stores).Balance(Currency::Gold);
    Visit(game, kStarter, GameMode::League_Event);
    const League& league = game.Get<League>();
    ASSERT_TRUE(league.POFFwinPanel->ActiveSelf());
    EXPECT_EQ(Wallet(stores).Balance(Currency::Gold), gold);
    // The win panel is open, so the labels are checked by their own objects: they have to be
    // hidden, not merely empty.
    EXPECT_FALSE(league.positionGoldReward->Owner().Active());
    EXPECT_FALSE(league.playOffPosGoldReward->Owner().Active());
}

TEST(EventLeague, TheHiredFighterArmsABuffFromTheSharedStockByTouch) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const std::string hired = Hire(game);
    kLeagueMode(stores).Set("PARAGON");
    // One buff goes into the stock, which is not tied to a fighter. Arming has to take it out, so
    // the count ends at 0 and it cannot be armed a second time.
    BuffInventory(stores).Add("Iron Fist", 1);
    Visit(game, kStarter, GameMode::League_Event);
    // A new event season first asks for its difficulty, so that choice is confirmed before the
    // buffs button is tapped. The waits let each panel settle before the next touch.
    game.Do("wait 0.3\n tap CHOOSE\n wait 0.3\n tap BuffsButton\n wait 0.3\n tap \"Iron FistTile\"\n wait 0.3");
    EXPECT_EQ(kArmedBuff(stores, hired).Find(), "Iron Fist");
    EXPECT_FALSE(kArmedBuff(stores, kStarter).Exists()) << "the career fighter keeps his own";
    EXPECT_EQ(BuffInventory(stores).Count("Iron Fist"), 0);
    EXPECT_TRUE(game.Find("Iron FistArmed").Active());
}

}  // namespace
}  // namespace game
