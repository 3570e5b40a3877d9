// A save whose seal is whole but whose values are junk, as an edited or an old save may be: the screens that read it
// log no error. The long run stays out of the suite.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/save_database.h"
#include "engine/storage/storage.h"
#include "support/junk_save.h"
#include "support/new_player.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class JunkSaveFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, JunkSaveFuzz, testing::Range(0, 4));

TEST_P(JunkSaveFuzz, DISABLED_NoScreenLogsAnErrorOverJunkValues) {
    const TempDir original;
    {
        TestGame game([&](WorldConfig& config) { config.profileDir = original.Path(); });
        CreateLightweight(game.World());
        game.Do(
            "set obscured Current_Career_Fighter \"My_LW_Fighter\"\nset obscured Gold 100\n"
            "set saves My_LW_FighterCareer.txt?tag=CareerStage 3\nload MainMenu\nwait 1\nload Career\nwait 1");
    }
    const SaveImage good = *ReadSave(original.Path() / "save.db");
    Random random(GetParam());
    std::vector<std::string> faults;
    for (int round = 0; round < 60; ++round) {
        SaveImage image = good;
        std::string changes;
        for (int change = random.Int(1, 6); change > 0; --change) {
            auto row = std::next(image.rows.begin(), random.Int(0, static_cast<int>(image.rows.size())));
            row->second.value = JunkValue(random);
            changes += fmt::format(
                "{}={} ", row->first.second,
                std::visit([](const auto& v) { return fmt::to_string(v).substr(0, 20); }, row->second.value));
        }
        const TempDir profile;
        for (const char* file : {"save.db", "save-backup.db"}) CreateSave(profile.Path() / file, image);
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        for (const char* scene :
             {"MainMenu", "Career", "CharacterScene", "Missions", "CareerShow", "LockerRoom", "MMA_GameScene"}) {
            game.Load(scene);
            game.Wait(1.5f);
            for (const std::string& error : game.World().TakeErrors())
                faults.push_back(fmt::format("{}: {} <- {}", scene, error, changes));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace game
