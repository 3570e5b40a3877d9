/*
 * Plays real bouts with a buff armed or an online booster running, and compares each fighter's
 * damage table before and after it acts. FightWith does the work for every test: it stores the
 * buff, launches the bout, reads both tables, waits and reads them again. The tests then scale the
 * first reading with Scaled and expect the second to match. Storage carries what outlives a bout,
 * namely whether the buff was spent and whether the booster still runs.
 */
#include <gmock/gmock.h>

#include "devtools/bot/staged_bout.h"
#include "engine/ui/text.h"
#include "game/combat/input_script.h"
#include "game/core/bout_keys.h"
#include "game/economy/buffs.h"
#include "game/economy/online_boosters.h"
#include "game/events/event_records.h"
#include "game/leagues/league_records.h"
#include "game/shell/options.h"
#include "support/test_game.h"

namespace game {
namespace {

using devtools::StagedBout;

const StagedBout kCareerBout{.mode = GameMode::Career, .player1 = "My_LW_Fighter", .careerStage = 0};

// Copies of the two damage lists, indexed by move id, so an earlier reading stays as it was while
// the bout changes its own.
struct Tables {
    std::vector<float> player1;
    std::vector<float> player2;
};

/// Opens the fight scene, with `buff` armed on `fighter`, and answers the damage tables as the move sets left them and
/// as they are once the buff's time has passed.
std::pair<Tables, Tables> FightWith(TestGame& game, const StagedBout& staged, std::string_view buff,
                                    const std::string& fighter = "My_LW_Fighter",
                                    const std::function<void(Storage&)>& prepare = {}) {
    game.LoadText("- {name: FirstStart, CreateNewPlayer: }");
    Storage& stores = game.Service<Storage>();
    kAutoPerformanceOption(stores).Set(Switch::Off);
    // Armed before the launch, so the bout finds the buff when it starts; an empty name arms none.
    if (!buff.empty()) kArmedBuff(stores, fighter).Set(std::string(buff));
    devtools::LaunchBout(game.World(), staged);
    // Runs after the launch, so that what a test stores here is not overwritten by it, and before
    // the two steps below.
    if (prepare) prepare(stores);
    game.Step(2);
    const auto read = [&] {
        return Tables{game.Get<InputScript>("Player1").AttackListDmg2, game.Get<InputScript>("Player2").AttackListDmg2};
    };
    const Tables before = read();
    // The buff has a window: 1.5 seconds in, player 1's table must still be untouched, and after
    // another 1.5 the second reading is taken. A buff that acts later than 3 seconds would be
    // missed, and the tests would see no change.
    game.Wait(1.5f);
    EXPECT_EQ(read().player1, before.player1) << "the buff acts before both tables are final";
    game.Wait(1.5f);
    return {before, read()};
}

// Works on its own copy, so the caller's reading can be used again. `to` is exclusive and cut to
// the table's size, so SIZE_MAX means to the end.
std::vector<float> Scaled(std::vector<float> table, float factor, std::size_t from, std::size_t to) {
    for (std::size_t id = from; id < std::min(to, table.size()); ++id) table[id] *= factor;
    return table;
}

TEST(BuffsInABout, AnOffensiveBuffScalesEveryBlowOfPlayer1AndIsSpent) {
    TestGame game;
    const auto [before, after] = FightWith(game, kCareerBout, "Raging Bull");
    ASSERT_GT(before.player1.size(), 100u);
    // Every id, those that no move uses as well.
    EXPECT_FLOAT_EQ(after.player1[1000], before.player1[1000] * 1.2f);
    EXPECT_THAT(after.player1, testing::Pointwise(testing::FloatEq(), Scaled(before.player1, 1.2f, 0, SIZE_MAX)));
    // Compared exactly, since a table that no buff touches must keep its very values; the scaled
    // one above is allowed rounding.
    EXPECT_EQ(after.player2, before.player2);
    EXPECT_FALSE(kArmedBuff(game.Service<Storage>(), "My_LW_Fighter").Exists());

    // The next bout is fought with the tables as they were.
    const auto [next, nextAfter] = FightWith(game, kCareerBout, "");
    EXPECT_EQ(nextAfter.player1, before.player1);
    EXPECT_EQ(nextAfter.player2, before.player2);
}

TEST(BuffsInABout, ADefensiveBuffSoftensOnlyPlayer2sPunchesAndBodyShots) {
    TestGame game;
    const auto [before, after] = FightWith(game, kCareerBout, "Brick Wall");
    // The checks below read ids 1 and 13, so the table must reach that far.
    ASSERT_GT(before.player2.size(), 13u);
    EXPECT_THAT(after.player2,
                testing::Pointwise(testing::FloatEq(), Scaled(before.player2, 0.7f, 0, kRegularEntries)));
    // The comparison above takes its range from kRegularEntries and would follow a change to it.
    // These two ids pin the range by themselves: 1 is softened, 13 is not.
    EXPECT_FLOAT_EQ(after.player2[1], before.player2[1] * 0.7f);
    EXPECT_FLOAT_EQ(after.player2[13], before.player2[13]);
    EXPECT_EQ(after.player1, before.player1);
}

TEST(BuffsInABout, EachModeSpendsOnlyTheBuffOfItsOwnFighter) {
    struct Case {
        GameMode mode;
        bool titleBout;
        std::string armedOn;
        bool spent;
    };
    // A QuickFight spends the career fighter's buff when it is a title bout and leaves it
    // otherwise. A League_Event looks at the hired fighter and passes over the career one's buff,
    // and Multiplayer spends none.
    const Case cases[] = {
        {GameMode::QuickFight, false, "My_LW_Fighter", false},  {GameMode::QuickFight, true, "My_LW_Fighter", true},
        {GameMode::League_Event, false, "Hired", true},         {GameMode::League_Event, false, "My_LW_Fighter", false},
        {GameMode::Multiplayer, false, "My_LW_Fighter", false},
    };
    TestGame game;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(NameOf(test.mode)) + " " + test.armedOn);
        const auto [before, after] =
            FightWith(game, {.mode = test.mode}, "Raging Bull", test.armedOn, [&](Storage& stores) {
                // Both fighters are named in every case, so the mode alone decides whose buff is
                // looked for.
                kCareerFighter(stores).Set("My_LW_Fighter");
                kHiredFighter(stores).Set("Hired");
                kTitleBout(stores).Set(test.titleBout ? 1 : 0);
            });
        Storage& stores = game.Service<Storage>();
        EXPECT_EQ(kArmedBuff(stores, test.armedOn).Exists(), !test.spent);
        EXPECT_EQ(after.player1, test.spent ? Scaled(before.player1, 1.2f, 0, SIZE_MAX) : before.player1);
        // The cases share one game, and a buff that was not spent would still be armed in the
        // next.
        kArmedBuff(stores, test.armedOn).Delete();
    }
}

TEST(BuffsInABout, TheOnlineBoosterThatLastsScalesEveryOnlineBoutAndStays) {
    struct Case {
        std::string type;
        /// What each side's table is multiplied by; 1 for a type that is no booster.
        float player1;
        float player2;
    };
    // The factors come from the boosters' own table, so the test follows a change of balance. GOD
    // MODE acts on both sides, with one factor for each. The last type has the spelling of the
    // one-bout buff, which is no online booster, so neither table may change.
    const Case cases[] = {
        {"RAGING BULL", FindOnlineBooster("RAGING BULL")->buffPerc, 1.0f},
        {"STEEL WALL", 1.0f, FindOnlineBooster("STEEL WALL")->buffPerc},
        {"GOD MODE", FindOnlineBooster("GOD MODE")->buffPerc, FindOnlineBooster("GOD MODE")->debuffPerc},
        {"Raging Bull", 1.0f, 1.0f}};
    TestGame game;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        // Two bouts in a row: the booster is not spent by the first.
        for (int bout = 0; bout < 2; ++bout) {
            // No buff is armed here, so any change in the tables comes from the booster.
            const auto [before, after] =
                FightWith(game, {.mode = GameMode::Multiplayer}, "", "My_LW_Fighter",
                          [&](Storage& stores) { StartOnlineBooster(stores, test.type, 1800, "0"); });
            EXPECT_THAT(after.player1,
                        testing::Pointwise(testing::FloatEq(), Scaled(before.player1, test.player1, 0, SIZE_MAX)));
            EXPECT_THAT(after.player2,
                        testing::Pointwise(testing::FloatEq(), Scaled(before.player2, test.player2, 0, SIZE_MAX)));
            // Holds for the unknown type too: its record stays, though it scales nothing and shows
            // no badge.
            EXPECT_TRUE(kOnlineBoosterActive(game.Service<Storage>()).Exists());
            // The player sees which booster acts.
            const bool booster = test.player1 != 1.0f || test.player2 != 1.0f;
            EXPECT_EQ(game.Find("BoosterBadge").Active(), booster);
            if (booster) {
                EXPECT_EQ(game.Get<engine::Text>("BoosterName").text, test.type);
            }
        }
    }
    // A booster that lasts acts in online bouts alone.
    const auto [before, after] = FightWith(game, kCareerBout, "", "My_LW_Fighter", [](Storage& stores) {
        StartOnlineBooster(stores, "RAGING BULL", 1800, "0");
    });
    // The same type scales player 1's blows in the online bouts above, so an unchanged table here
    // comes from the mode.
    EXPECT_EQ(after.player1, before.player1);
    EXPECT_FALSE(game.Find("BoosterBadge").Active());
}

}  // namespace
}  // namespace game
