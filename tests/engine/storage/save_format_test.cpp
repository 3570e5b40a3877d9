// Saves of other formats: an older one is brought up to this format with all that it held, and one of a newer game is
// left as it is.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/database/database.h"
#include "engine/storage/save_database.h"
#include "engine/storage/storage.h"
#include "support/stored_values.h"
#include "support/test_game.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = RINGCRAFT_STORAGE_FIXTURES;

std::int64_t FormatOf(const fs::path& file) {
    Statement stamp = Database(file, Database::IfMissing::Fail).Query("PRAGMA user_version");
    stamp.Step();
    return stamp.Integer(0);
}

// The fixture is the save of a player who has been through the tutorial and won the first bout of the career, as the
// game wrote it before saves carried their format.
TEST(SaveFormat, AnOlderSaveOpensWithAllItHeldAndIsWrittenInThisFormat) {
    const TempDir profile;
    fs::copy_file(kFixtures / "save.db", profile.Path() / "save.db");
    ASSERT_EQ(FormatOf(profile.Path() / "save.db"), 0);
    StoredValues values;
    {
        Storage storage(profile.Path());
        EXPECT_EQ(storage.Trouble(), SaveTrouble::None);
        EXPECT_EQ(storage.Saves().Get("My_LW_FighterCareer.txt?tag=CareerStage", 0), 1);
        EXPECT_EQ(storage.Obscured().Get("Silver", 0), 6637);
        EXPECT_EQ(storage.Obscured().Get<std::string>("Current_Career_Fighter"), "My_LW_Fighter");
        values = ValuesOf(storage);
    }
    for (const char* file : {"save.db", "save-backup.db"}) EXPECT_EQ(FormatOf(profile.Path() / file), kSaveFormat);
    EXPECT_FALSE(fs::exists(profile.Path() / "damaged-1-save.db"));
    Storage again(profile.Path());
    EXPECT_EQ(again.Trouble(), SaveTrouble::None);
    EXPECT_EQ(ValuesOf(again), values);
}

// A newer game's save may hold what this game would lose, so the game stores nothing rather than overwrite it, even
// where the other file is damaged.
TEST(SaveFormat, ASaveOfANewerGameIsLeftAsItIsAndThePlayerTold) {
    const auto newer = [](const fs::path& file) {
        Database(file, Database::IfMissing::Fail).Run("PRAGMA user_version = 3; UPDATE seal SET format = 3");
    };
    const auto junk = [](const fs::path& file) { std::ofstream(file) << "junk"; };
    const std::pair<const char*, std::pair<void (*)(const fs::path&), void (*)(const fs::path&)>> cases[] = {
        {"both newer", {newer, newer}},
        {"the save damaged, the backup newer", {junk, newer}},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const TempDir profile;
        Storage(profile.Path()).Obscured().Set("Gold", 5);
        damage.first(profile.Path() / "save.db");
        damage.second(profile.Path() / "save-backup.db");
        const std::string save = BytesOf(profile.Path() / "save.db");
        const std::string backup = BytesOf(profile.Path() / "save-backup.db");
        {
            TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
            game.LoadText("- use: services/start_up");
            game.Do("until text \"comes from a newer version\" 1");
            Storage& storage = game.Service<Storage>();
            EXPECT_EQ(storage.Trouble(), SaveTrouble::NewerSave);
            EXPECT_FALSE(storage.Obscured().Has("Gold"));
            storage.Obscured().Set("Gold", 6);
            EXPECT_TRUE(storage.Flush());
            // So the cloud save holds its uploads back.
            EXPECT_FALSE(storage.IsStored(storage.CommitNumber() - 1));
        }
        EXPECT_TRUE(BytesOf(profile.Path() / "save.db") == save);
        EXPECT_TRUE(BytesOf(profile.Path() / "save-backup.db") == backup);
        EXPECT_FALSE(fs::exists(profile.Path() / "damaged-1-save.db"));
    }
}

}  // namespace
}  // namespace engine
