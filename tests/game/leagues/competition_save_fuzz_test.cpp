// A save whose seal is whole but whose league and cup files hold junk, as an edited or an old save may: the screens
// that read them neither fail nor log an error. The long run stays out of the suite; a short one runs in it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/save_database.h"
#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/leagues/competition_files.h"
#include "game/results/result_records.h"
#include "support/junk_save.h"
#include "support/mutator.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

/// A profile two rounds into a league season and one matchday into a cup.
SaveImage CompetingSave() {
    // The profile directory belongs to this function and outlives the game in the inner block.
    // That block ends the game before save.db is read back, so the image is taken from a save that
    // no running game still writes to.
    const TempDir profile;
    {
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        // A skipped stage is followed by a fresh load of the League scene, whose visit simulates
        // the round; the six seconds of waiting leave it time to finish. Done twice, this gives
        // the two rounds. The health of 90000 is written before the first visit.
        game.Do(
            "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset saves My_LW_Fighter.txt?tag=Health 90000\n"
            "set saves Current_GameMode.txt?tag=Name \"StandardLeague\"\nload League\nwait 0.5\n"
            "call League.DebugSkipStage\nwait 0.1\nload League\nwait 6\n"
            "call League.DebugSkipStage\nwait 0.1\nload League\nwait 6\n"
            "set obscured Current_Cup \"Hillside Cup\"\nload Cup\nwait 0.5");
        // The player's own group bout is recorded directly instead of being fought. The load of
        // the Cup scene after it lets the screen play the matchday's other bouts.
        RecordResult(game.Service<Storage>(), GameMode::Cup, true);
        game.Do("load Cup\nwait 2");
    }
    return *ReadSave(profile.Path() / "save.db");
}

// Picks rows by a case-sensitive search for the words anywhere in the second part of the key. A
// key holding Current_Cup is taken because of Cup, while one holding just Current_Career_Fighter
// is left as it is, so the career itself stays readable.
bool IsCompetitionRow(const SaveRowKey& key) {
    return std::ranges::any_of(std::array{"League", "Cup", "Group", "Knockout", "Season", "PlayOff"},
                               [&](const char* word) { return key.second.find(word) != std::string::npos; });
}

// Pairs of a scene and the game mode to be stored before it loads. The scene alone does not settle
// which competition is meant, so the two are kept together.
const std::vector<ScreenVisit> kCompetitionScreens{
    {"League", "StandardLeague"}, {"Cup", "Cup"}, {"MainMenu", "StandardLeague"}};

TEST(CompetitionSaveFuzz, AShortRunOfJunkInTheLeagueAndCupFilesFailsNoScreen) {
    // The seed is the constant 1, so a failure here comes back on the next run; the long run below
    // passes 60 where this one passes 6.
    EXPECT_THAT(FaultsOverJunk(CompetingSave(), IsCompetitionRow, kCompetitionScreens, 1, 6), testing::IsEmpty());
}

TEST(CompetitionSaveFuzz, CountsAtTheLargestNumberStayThereThroughTheScreensAndABout) {
    SaveImage image = CompetingSave();
    // Only whole numbers are raised. Names and other kinds of value stay as they were, so the
    // screens still find their fighters and go on to work with the counts.
    for (auto& [key, row] : image.rows)
        if (IsCompetitionRow(key) && std::holds_alternative<int>(row.value)) row.value = INT_MAX;
    const TempDir profile;
    // Both files get the same image, so the large counts are met whichever of the two the game
    // reads.
    for (const char* file : {"save.db", "save-backup.db"}) CreateSave(profile.Path() / file, image);
    TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
    for (const auto& [scene, mode] : kCompetitionScreens) {
        game.Do(fmt::format("set saves Current_GameMode.txt?tag=Name \"{}\"", mode));
        game.Load(scene);
        game.Wait(1.5f);
    }
    // One more result on top of counts that may already stand at INT_MAX: a plain addition of one
    // would overflow here.
    RecordResult(game.Service<Storage>(), GameMode::Cup, true);
    EXPECT_THAT(game.World().TakeErrors(), testing::IsEmpty());
    // The keys come from the image written at the start, the values from the running game's store.
    // A row deleted on the way reads as the default 0 and passes; a count that wrapped round would
    // be negative and fail.
    for (const auto& [key, row] : image.rows) {
        if (!IsCompetitionRow(key) || !std::holds_alternative<int>(row.value)) continue;
        const Store& store = game.Service<Storage>().Of(key.first);
        EXPECT_GE(store.Get<int>(key.second, 0), 0) << key.second;
    }
}

TEST(CompetitionSaveFuzz, CupStagesBelowZeroReadAsTheFirstMatchdayAndTheQuarterFinals) {
    const SaveImage image = CompetingSave();
    const TempDir profile;
    for (const char* file : {"save.db", "save-backup.db"}) CreateSave(profile.Path() / file, image);
    TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
    game.Do("set saves Current_GameMode.txt?tag=Name \"Cup\"");
    const CupFiles files(game.Service<Storage>());
    // The stage is changed in the live store before the scene loads, so the screen meets -1 as it
    // starts.
    files.GroupStage().Set(-1);
    game.Load("Cup");
    game.Wait(1.5f);
    EXPECT_THAT(game.World().TakeErrors(), testing::IsEmpty()) << "the groups";

    // Past the last matchday the play-offs are drawn; their stage then goes below zero too.
    files.GroupStage().Set(99);
    game.Load("Cup");
    game.Wait(1.5f);
    // An assertion that stops the test: without a play-off stage the next line would create one by
    // itself, and the second half would no longer start from a real draw.
    ASSERT_TRUE(files.PlayOffStage().Exists()) << "the career fighter is through to the quarter-finals";
    files.PlayOffStage().Set(-1);
    // The mode is set by hand so that the same Cup scene is opened for the knockout rounds rather
    // than for the groups.
    game.Do("set saves Current_GameMode.txt?tag=Name \"Cup_PlayOffs\"");
    game.Load("Cup");
    game.Wait(1.5f);
    EXPECT_THAT(game.World().TakeErrors(), testing::IsEmpty()) << "the play-offs";
}

// The parameter does nothing but shift the seed: 0 to 3 give FuzzSeed the numbers 100 to 103, four
// separate runs over the same starting save.
class LongCompetitionSaveFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, LongCompetitionSaveFuzz, testing::Range(0, 4));

// GoogleTest passes over a test whose name starts with DISABLED_ unless it is told to run disabled
// tests as well, which is how this run stays out of the suite.
TEST_P(LongCompetitionSaveFuzz, DISABLED_NoScreenFailsOverJunkInTheLeagueAndCupFiles) {
    EXPECT_THAT(FaultsOverJunk(CompetingSave(), IsCompetitionRow, kCompetitionScreens, FuzzSeed(100 + GetParam()), 60),
                testing::IsEmpty());
}

}  // namespace
}  // namespace game
