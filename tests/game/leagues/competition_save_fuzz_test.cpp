// A save whose seal is whole but whose league and cup files hold junk, as an edited or an old save may: the screens
// that read them neither fail nor log an error. The long run stays out of the suite; a short one runs in it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/save_database.h"
#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/results/result_records.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

StoredValue JunkValue(Random& random) {
    switch (random.Int(0, 11)) {
        case 0: return -1;
        case 1: return INT_MIN;
        case 2: return INT_MAX;
        case 3: return 1e30f;
        case 4: return std::numeric_limits<float>::quiet_NaN();
        case 5: return std::string();
        case 6: return std::string(5000, 'W');
        case 7: return std::string("../x?tag=y");
        case 8: return std::string("My_LW_Fighter");
        default: return random.Int(-3, 40);
    }
}

/// A profile two rounds into a league season and one matchday into a cup.
SaveImage CompetingSave() {
    const TempDir profile;
    {
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        game.Do(
            "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset saves My_LW_Fighter.txt?tag=Health 90000\n"
            "set saves Current_GameMode.txt?tag=Name \"StandardLeague\"\nload League\nwait 0.5\n"
            "call League.DebugSkipStage\nwait 0.1\nload League\nwait 6\n"
            "call League.DebugSkipStage\nwait 0.1\nload League\nwait 6\n"
            "set obscured Current_Cup \"Hillside Cup\"\nload Cup\nwait 0.5");
        RecordResult(game.Service<Storage>(), GameMode::Cup, true);
        game.Do("load Cup\nwait 2");
    }
    return *ReadSave(profile.Path() / "save.db");
}

bool IsCompetitionRow(const SaveRowKey& key) {
    return std::ranges::any_of(std::array{"League", "Cup", "Group", "Knockout", "Season", "PlayOff"},
                               [&](const char* word) { return key.second.find(word) != std::string::npos; });
}

/// Each round damages a few rows of the competitions' files and opens the screens that read them.
std::vector<std::string> FaultsOverJunk(std::uint64_t seed, int rounds) {
    const SaveImage good = CompetingSave();
    std::vector<SaveRowKey> competition;
    for (const auto& [key, row] : good.rows)
        if (IsCompetitionRow(key)) competition.push_back(key);
    EXPECT_GT(competition.size(), 20u) << "the league and the cup have files";
    Random random(seed);
    std::vector<std::string> faults;
    for (int round = 0; round < rounds && !competition.empty(); ++round) {
        SaveImage image = good;
        std::string changes;
        for (int change = random.Int(1, 6); change > 0; --change) {
            const SaveRowKey& key = random.Pick(competition);
            StoredValue& value = image.rows.at(key).value;
            value = JunkValue(random);
            changes += fmt::format("{}={} ", key.second,
                                   std::visit([](const auto& v) { return fmt::to_string(v).substr(0, 20); }, value));
        }
        const TempDir profile;
        for (const char* file : {"save.db", "save-backup.db"}) CreateSave(profile.Path() / file, image);
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        for (const auto& [scene, mode] :
             {std::pair{"League", "StandardLeague"}, {"Cup", "Cup"}, {"MainMenu", "StandardLeague"}}) {
            try {
                game.Do(fmt::format("set saves Current_GameMode.txt?tag=Name \"{}\"", mode));
                game.Load(scene);
                game.Wait(1.5f);
            } catch (const std::exception& failure) {
                faults.push_back(fmt::format("{}: {} <- {}", scene, failure.what(), changes));
            }
            for (const std::string& error : game.World().TakeErrors())
                faults.push_back(fmt::format("{}: {} <- {}", scene, error, changes));
        }
    }
    return faults;
}

TEST(CompetitionSaveFuzz, AShortRunOfJunkInTheLeagueAndCupFilesFailsNoScreen) {
    EXPECT_THAT(FaultsOverJunk(1, 6), testing::IsEmpty());
}

class LongCompetitionSaveFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, LongCompetitionSaveFuzz, testing::Range(0, 4));

TEST_P(LongCompetitionSaveFuzz, DISABLED_NoScreenFailsOverJunkInTheLeagueAndCupFiles) {
    EXPECT_THAT(FaultsOverJunk(100 + GetParam(), 60), testing::IsEmpty());
}

}  // namespace
}  // namespace game
