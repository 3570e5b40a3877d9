// Saves damaged at random, byte by byte, page by page and table by table: whatever the damage, the game opens the
// profile, sets the damaged file aside untouched and goes on from the backup. The long run stays out of the suite.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/database/database.h"
#include "engine/storage/storage.h"
#include "support/mutator.h"
#include "support/stored_values.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Values = StoredValues;

/// A save of every kind of value in every store, with its backup.
Values MakeSave(const fs::path& profile) {
    Storage storage(profile);
    for (int number = 0; number < 40; ++number) {
        storage.Obscured().Set(fmt::format("Balance{}", number), number * 1000);
        storage.Plain().Set(fmt::format("Setting{}", number), number / 7.0f);
        storage.Saves().Set(fmt::format("File{}.txt?tag=Name", number % 5), fmt::format("name {}", number));
    }
    return ValuesOf(storage);
}

/// The save in `profile` opens with `values`, takes a write, and opens again with no trouble; a damaged file that was
/// set aside is kept as it was.
void ExpectOpensWhole(const fs::path& profile, const Values& values) {
    const std::string damaged = BytesOf(profile / "save.db");
    SaveTrouble trouble = SaveTrouble::None;
    ASSERT_NO_THROW({
        Storage storage(profile);
        trouble = storage.Trouble();
        EXPECT_EQ(ValuesOf(storage), values);
        storage.Plain().Set("After", 1);
    });
    EXPECT_NE(trouble, SaveTrouble::StartedAfresh);
    if (trouble != SaveTrouble::None) {
        EXPECT_TRUE(BytesOf(profile / "damaged-1-save.db") == damaged);
    }
    Storage again(profile);
    EXPECT_EQ(again.Trouble(), SaveTrouble::None);
    EXPECT_EQ(again.Plain().Get("After", 0), 1);
}

class DamagedSaveFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, DamagedSaveFuzz, testing::Range(0, 4));

TEST_P(DamagedSaveFuzz, DISABLED_AnyDamageIsSetAsideAndTheBackupUsed) {
    const TempDir original;
    const Values values = MakeSave(original.Path());
    Mutator mutator(FuzzSeed(GetParam()));
    Random random(FuzzSeed(GetParam()));
    const std::string damages[] = {"DROP TABLE plain",
                                   "DELETE FROM seal",
                                   "UPDATE saves SET value = 'i12x'",
                                   "UPDATE obscured SET value = 'AAAA' WHERE key = (SELECT key FROM obscured LIMIT 1)",
                                   "ALTER TABLE obscured RENAME TO other",
                                   "CREATE TABLE extra (a)",
                                   "UPDATE saves SET position = 'x'",
                                   "PRAGMA user_version = 7"};
    for (int round = 0; round < 400; ++round) {
        const TempDir profile;
        for (const char* file : {"save.db", "save-backup.db"})
            fs::copy_file(original.Path() / file, profile.Path() / file);
        const fs::path save = profile.Path() / "save.db";
        const int kind = random.Int(0, 3);
        if (kind == 0) {
            try {
                Database(save, Database::IfMissing::Fail).Run(random.Pick(damages));
            } catch (const DatabaseError&) {
            }
        } else {
            std::string bytes = BytesOf(save);
            if (kind == 1) {
                constexpr std::size_t kPage = 4096;
                const std::size_t page =
                    static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size() / kPage)));
                std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPage), kPage,
                            random.Int(0, 2) ? '\0' : 'x');
            } else {
                bytes = mutator.Mutate(bytes);
            }
            profile.Write("save.db", bytes);
        }
        SCOPED_TRACE(fmt::format("round {}, damage {}", round, kind));
        ExpectOpensWhole(profile.Path(), values);
    }
}

// Damage that leaves the rest of the file reading well: a header that asks for a newer kind of writer opens it for
// reading alone, a format stamp that the seal does not repeat is no newer game's, and a seal table that has lost its
// key would take the next seal as a second row, which the next start would not trust.
TEST(DamagedSave, AHeaderThatReadsWellIsMendedOrTheBackupUsed) {
    const std::pair<const char*, void (*)(const fs::path&)> damages[] = {
        {"writing forbidden",
         [](const fs::path& save) {
             std::string bytes = BytesOf(save);
             bytes[18] = 3;
             std::ofstream(save, std::ios::binary) << bytes;
         }},
        {"format stamp",
         [](const fs::path& save) { Database(save, Database::IfMissing::Fail).Run("PRAGMA user_version = 7"); }},
        {"seal without its key",
         [](const fs::path& save) {
             Database(save, Database::IfMissing::Fail)
                 .Run(
                     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'PRIMARY', 'PRIMARX') "
                     "WHERE name = 'seal'");
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const TempDir profile;
        const Values values = MakeSave(profile.Path());
        damage(profile.Path() / "save.db");
        ExpectOpensWhole(profile.Path(), values);
    }
}

}  // namespace
}  // namespace engine
