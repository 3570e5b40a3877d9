/*
 * Tests the cup first as plain rules and then as a season played through its screen. The rule
 * tests go over fixtures, draw, seeding and the fate of a fighter in his group. The season tests
 * choose a fighter and a cup in the store, load the Cup scene, write the end of a bout and load
 * the scene again, for it is the visit that brings the other contestants level with the player.
 * Fighter, cup and game mode are shared keys, so the file helpers speak of whichever run was
 * visited last.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "engine/ui/table.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/leagues/competition_files.h"
#include "game/leagues/cup_rules.h"
#include "game/leagues/league_records.h"
#include "game/results/result_records.h"
#include "game/results/run_completion.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::SaveFile;
using engine::Storage;

// A round robin is complete when the number of different pairs is size * (size - 1) / 2 and no
// slot is idle on a matchday. That is 15 pairs over five matchdays for a group of six, and 6 pairs
// over three for a group of four.
TEST(CupGroups, EverySlotOfAGroupMeetsEveryOtherOnceAndFightsOnceAMatchday) {
    for (const int contestants : kCupSizes) {
        std::set<std::pair<int, int>> met;
        for (int day = 1; day <= Matchdays(contestants); ++day) {
            std::set<int> fighting;
            for (const Fixture& pair : GroupMatchday(contestants, day)) {
                fighting.insert({pair.first, pair.second});
                // The smaller slot is put first, so a return bout with the sides changed would
                // count as the same pair and leave the total short.
                met.insert(std::minmax(pair.first, pair.second));
            }
            EXPECT_EQ(std::ssize(fighting), GroupSize(contestants)) << contestants << ", matchday " << day;
        }
        const int size = GroupSize(contestants);
        EXPECT_EQ(std::ssize(met), size * (size - 1) / 2) << contestants;
    }
}

// The draw gives a group index for each contestant. Counting them must give {6, 6} for twelve and
// {4, 4, 4, 4} for sixteen, whatever the random order.
TEST(CupGroups, TheDrawFillsEveryGroupToTheBrim) {
    engine::Random random(3);
    for (const int contestants : kCupSizes) {
        std::vector<int> sizes(GroupCount(contestants));
        for (const int group : DrawGroups(contestants, random)) ++sizes[group];
        EXPECT_EQ(sizes, std::vector<int>(GroupCount(contestants), GroupSize(contestants)));
    }
}

TEST(CupKnockout, SeedsTheBestOfEachGroupAgainstAnotherGroup) {
    // Twelve: A1-B4, B1-A4, A2-B3, B2-A3; sixteen: A1-B2, A2-B1, C1-D2, C2-D1.
    const auto pairsOf = [](int contestants) {
        std::vector<std::string> pairs;
        // A fixture holds positions in the list of seeds, not slots of a group. The seed at that
        // position gives group and place, and the place counts from 0, hence the one added for the
        // name: group 0, place 3 is A4.
        const auto seeds = QuarterFinalSeeds(contestants);
        const auto name = [&](int position) {
            return std::string(1, GroupLetter(seeds[position].group)) + std::to_string(seeds[position].place + 1);
        };
        for (const Fixture& pair : QuarterFinals(contestants))
            pairs.push_back(name(pair.first) + "-" + name(pair.second));
        return pairs;
    };
    EXPECT_EQ(pairsOf(12), (std::vector<std::string>{"A1-B4", "B1-A4", "A2-B3", "B2-A3"}));
    EXPECT_EQ(pairsOf(16), (std::vector<std::string>{"A1-B2", "A2-B1", "C1-D2", "C2-D1"}));
    EXPECT_TRUE(CupFirstWins(300.5f, 300.4f)) << "both count 300, and the first goes on";
    EXPECT_FALSE(CupFirstWins(300.4f, 301.0f));
}

// A fighter is through when too few others can still finish ahead of him to fill the places, and
// out when enough already stand beyond his reach. With {3, 3, 3, 0, 0, 0} after three of five
// matchdays, slot 5 can still reach 2: three are out of reach, but fourth place is open. With a
// fourth fighter on 3 and one matchday left he can reach 1, and is out.
TEST(CupGroups, AFighterIsThroughOrOutOnlyWhenNoResultStillToComeCanChangeIt) {
    struct Case {
        int contestants;
        std::vector<int> points;
        int played;
        int fighter;
        GroupFate fate;
    };
    const std::vector<Case> cases{
        // A group of four after two matchdays: two go on.
        {16, {2, 2, 0, 0}, 2, 0, GroupFate::Through},
        {16, {2, 2, 0, 0}, 2, 3, GroupFate::Out},
        {16, {1, 1, 1, 1}, 2, 0, GroupFate::Open},
        // Level on points with a later slot is ahead of it, as the table orders them.
        {16, {2, 0, 0, 2}, 2, 0, GroupFate::Through},
        {16, {0, 2, 2, 0}, 1, 0, GroupFate::Open},
        // A group of six after three matchdays: four go on.
        {12, {3, 3, 3, 0, 0, 0}, 3, 0, GroupFate::Through},
        {12, {3, 3, 3, 0, 0, 0}, 3, 5, GroupFate::Open},
        {12, {3, 3, 3, 3, 0, 0}, 4, 5, GroupFate::Out},
        {12, {0, 0, 0, 0, 0, 0}, 0, 2, GroupFate::Open},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FateInGroup(c.contestants, c.points, c.played, c.fighter), c.fate)
            << c.contestants << " after " << c.played << ", slot " << c.fighter << " of "
            << testing::PrintToString(c.points);
}

struct CupRun {
    std::string fighter;
    std::string cup;
    int contestants;
};

// Both keys are written before the scene loads, since the screen reads them as it starts. This
// also makes the run the current one for later calls that take nothing but the store.
void Visit(TestGame& game, const CupRun& run) {
    Storage& stores = game.Service<Storage>();
    kCareerFighter(stores).Set(run.fighter);
    kCurrentCup(stores).Set(run.cup);
    game.Load("Cup");
}

/// Every contestant has fought as many group bouts as the player's stage says.
void ExpectMatchdaysComplete(TestGame& game, const CupRun& run) {
    const SaveFile file = CupFiles(game.Service<Storage>()).GroupFile();
    // A bout adds one win or one defeat to a slot, so their sum is the number of bouts it has
    // fought. A matchday left half played, or played twice, shows up as a sum that differs from
    // the stage.
    const int stage = file.Get<int>("CupStage");
    for (int group = 0; group < GroupCount(run.contestants); ++group)
        for (int slot = 0; slot < GroupSize(run.contestants); ++slot) {
            const auto count = [&](const char* column) {
                return file.Get<int>(fmt::format("Group{}_Opponent_{}{}", GroupLetter(group), column, slot));
            };
            EXPECT_EQ(count("Wins") + count("Defeats"), stage) << run.fighter << " " << GroupLetter(group) << slot;
        }
}

/// The end of the player's bout, won, as the fight scene and its result board write it.
void WinBout(TestGame& game) {
    Storage& stores = game.Service<Storage>();
    // The mode is read from the store, where the visit left it, so the same helper ends group
    // bouts and knockout bouts. Call it after a visit to the run that is meant.
    const GameMode mode = CurrentGameMode(stores);
    RecordResult(stores, mode, true);
    AdvanceRun(stores, mode, true, 0.0f);
    game.Step();
}

// The two runs take turns, so each one's files must survive the other's visits and the changing
// shared keys. The cups differ in size on purpose: six to a group makes five group bouts, four to
// a group makes three.
TEST(CupSeason, TwoFightersSideBySideWinTheirCupsThroughGroupsAndKnockouts) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const std::vector<CupRun> runs{{"My_LW_Fighter", "Hillside Cup", 12}, {"Tavio Brancal", "Fortress Cup", 16}};
    std::vector<bool> over(runs.size());
    std::vector<int> groupBouts(runs.size()), knockoutBouts(runs.size());
    // The longer run needs eight bouts, five in the group and three in the knockout, and has every
    // other turn, so fifteen turns are enough. The limit of 40 ends the loop if a cup never
    // finishes, and the counts below then fail.
    for (int turn = 0; turn < 40 && std::ranges::count(over, false) > 0; ++turn) {
        const std::size_t who = turn % runs.size();
        if (over[who]) continue;
        const CupRun& run = runs[who];
        Visit(game, run);
        const GameMode mode = CurrentGameMode(stores);
        if (mode == GameMode::Cup) {
            EXPECT_EQ(game.Find("Header/Title").Get<engine::Text>()->text, run.cup) << "the screen names its cup";
            ExpectMatchdaysComplete(game, run);
            // The other cup's visit in between plays none of this one's bouts again.
            Visit(game, runs[1 - who]);
            Visit(game, run);
            ExpectMatchdaysComplete(game, run);
            ++groupBouts[who];
        } else {
            ASSERT_EQ(mode, GameMode::Cup_PlayOffs) << run.fighter;
            const int stage = CupFiles(stores).PlayOffStage().Get();
            const SaveFile round = CupFiles(stores).KnockoutFile(stage);
            const int opponent = kCupOpponentIndex(stores).Get();
            // The stored index must point at somebody else in the round's file; otherwise the
            // player would be sent to fight himself.
            EXPECT_NE(round.Get<std::string>(fmt::format("Contestant{}", opponent)), run.fighter);
            EXPECT_EQ(kPlayer2(stores).Get(), "") << "the bout starts only from the fight button";
            game.Do("call CupSystem.StartFight");
            EXPECT_EQ(kPlayer2(stores).Get(), round.Get<std::string>(fmt::format("Contestant{}", opponent)));
            // The opponent's name is cleared again, as the next knockout visit expects the key to
            // be empty until the button is used.
            kPlayer2(stores).Delete();
            ++knockoutBouts[who];
        }
        WinBout(game);
        // The group file goes when the cup ends, so its absence marks the run as finished. The
        // files looked at are those of the run visited last, which is why the group branch above
        // comes back to this run before the bout is won.
        over[who] = !CupFiles(stores).GroupFile().Exists();
    }
    EXPECT_EQ(std::ranges::count(over, true), 2);
    EXPECT_EQ(groupBouts, (std::vector{5, 3}));
    EXPECT_EQ(knockoutBouts, (std::vector{3, 3})) << "unbeaten, each wins the cup";
}

// Losing all three bouts settles the place whatever the others do: each of the three rivals has
// beaten the player and has at least one point, while he has none.
TEST(CupSeason, APlayerLeftOutOfTheBestEightLosesTheCupWithTheFinalTablesInView) {
    TestGame game;
    Storage& stores = game.Service<Storage>();
    const CupRun run{"My_LW_Fighter", "Fortress Cup", 16};
    std::string group;
    for (int matchday = 0; matchday < Matchdays(run.contestants); ++matchday) {
        Visit(game, run);
        // The name of the table is noted while the cup is still running; after the last visit the
        // cup's file is gone, but its final table must still be on the screen.
        group = "Group" + kCupGroup(stores).Get() + "Table";
        const GameMode mode = CurrentGameMode(stores);
        RecordResult(stores, mode, false);
        AdvanceRun(stores, mode, false, 0.0f);
        game.Step();
    }
    // The third defeat is already recorded. This visit completes the last matchday, finds the
    // player outside the best eight and ends the cup.
    Visit(game, run);
    EXPECT_TRUE(game.Find("NotQualified").ActiveSelf());
    EXPECT_FALSE(CupFiles(stores).GroupFile().Exists()) << "the cup is over";
    EXPECT_TRUE(game.Find("Groups").ActiveSelf());
    const engine::List<engine::TableRow>& rows = game.Find(group).Get<engine::Table>()->rows;
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows.back().own) << "the player ends last of his group";
    EXPECT_EQ(rows.back().cells[3], std::to_string(Matchdays(run.contestants))) << "with every bout lost";
}

// The tables are written by hand, two matchdays into a group of four with one left. On 2 points
// against 2, 0, 0 the player cannot be pushed below second; on 0 against 2, 2, 0 he can reach just
// 1; with all four on 1 everything is open.
TEST(CupSeason, TheScreenSaysWhenTheGroupBoutsLeftCanNoLongerChangeWhetherThePlayerGoesOn) {
    TestGame game;
    const CupRun run{"My_LW_Fighter", "Fortress Cup", 16};
    Visit(game, run);
    Storage& stores = game.Service<Storage>();
    const std::string group = kCupGroup(stores).Get();
    const int player = kCupPlayerIndex(stores).Get();
    const SaveFile file = CupFiles(stores).GroupFile();
    // Two matchdays played in the player's group; the points of the others go round the slots after his.
    for (const auto& [own, others, line] :
         {std::tuple{2, std::array{2, 0, 0}, "Already through"}, {0, {2, 2, 0}, "Already out"}, {1, {1, 1, 1}, ""}}) {
        // The second counter moves on only when a rival's slot is filled, so the three values go
        // round the player wherever the draw put him. With the player in slot 1 on 2 points the
        // group reads 2, 2, 0, 0.
        for (int slot = 0, other = 0; slot < 4; ++slot) {
            const int points = slot == player ? own : others[other++];
            file.Set(CupGroupTag(kCupWins, group, slot), points);
            file.Set(CupGroupTag(kCupPoints, group, slot), points);
            // Wins and defeats add up to 2 in each slot, in step with the stage set below. The
            // screen then has no missing bouts to play, which would alter the points.
            file.Set(CupGroupTag(kCupDefeats, group, slot), 2 - points);
        }
        file.Set("CupStage", 2);
        Visit(game, run);
        const engine::Object& stakes = game.Find("Stakes");
        EXPECT_EQ(stakes.Active(), *line != '\0') << own;
        // An empty line is a prefix of any text, so in the open case it is the check on whether
        // the label is shown that counts.
        EXPECT_THAT(stakes.Get<engine::Text>()->text, testing::StartsWith(line)) << own;
        EXPECT_TRUE(game.Find("FightButton").Active()) << "the bout is still fought";
    }
}

TEST(CupSeason, ThePlayersRowStandsOnceInHisGroupWhateverTheNumberOfGroups) {
    for (const CupRun& run : {CupRun{"My_LW_Fighter", "Hillside Cup", 12}, {"My_LW_Fighter", "Fortress Cup", 16}}) {
        // A new game for each cup, so nothing drawn or stored for the first can carry over into
        // the second.
        TestGame game;
        Visit(game, run);
        const engine::Table& table =
            *game.Find("Group" + kCupGroup(game.Service<Storage>()).Get() + "Table").Get<engine::Table>();
        EXPECT_EQ(std::ranges::count_if(table.rows, &engine::TableRow::own), 1) << run.cup;
        EXPECT_FALSE(table.pinned->Owner().Active()) << run.cup << ": the whole group is in view";
    }
}

TEST(CupSeason, EachWonBoutLeavesItsOwnPairOfBuffs) {
    TestGame game;
    const CupRun run{"My_LW_Fighter", "Hillside Cup", 12};
    for (int bout = 0; bout < 2; ++bout) {
        Visit(game, run);
        WinBout(game);
    }
    // The count rises by one for a won bout: two wins leave 2, so the second does not overwrite
    // the first.
    EXPECT_EQ(kBuffBagPending(game.Service<Storage>()).Get(), 2);
}

// Two kinds of damage are made at once: a name that belongs to no fighter, and a slot with no name
// at all. The next visit must replace both, and leave the player able to fight.
TEST(CupSeason, ACupFileThatNamesSomeoneUnknownIsDrawnAgain) {
    TestGame game;
    const CupRun run{"My_LW_Fighter", "Prospects Cup", 12};
    Visit(game, run);
    const SaveFile file = CupFiles(game.Service<Storage>()).GroupFile();
    file.Set("GroupA_Opponent0", std::string("Nobody"));
    file.Delete("GroupB_Opponent3");
    Visit(game, run);
    ASSERT_TRUE(file.Exists());
    for (const char* tag : {"GroupA_Opponent0", "GroupB_Opponent3"}) EXPECT_NE(file.Get<std::string>(tag), "");
    EXPECT_NE(file.Get<std::string>("GroupA_Opponent0"), "Nobody");
    EXPECT_TRUE(game.Find("FightButton").ActiveSelf());
}

}  // namespace
}  // namespace game
