// A disk that fails one read or write, or every one from some point on, during a start and a career bout: whichever
// it is, the save left behind is one that the game wrote whole, or the backup stands in, and the game starts on it.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "devtools/script.h"
#include "engine/database/file_faults.h"
#include "engine/storage/storage.h"
#include "support/new_player.h"
#include "support/stored_values.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;
namespace fs = std::filesystem;

using Key = std::pair<StoreKind, std::string>;
using Values = StoredValues;
/// What a stretch of play left changed: the new value of each key, or nothing for one deleted.
using Writes = std::map<Key, std::optional<StoredValue>>;

Writes Difference(const Values& before, const Values& after) {
    Writes writes;
    for (const auto& [key, value] : after)
        if (const auto old = before.find(key); old == before.end() || old->second != value) writes[key] = value;
    for (const auto& [key, value] : before)
        if (!after.contains(key)) writes[key] = std::nullopt;
    return writes;
}

Values Applied(Values values, const Writes& writes) {
    for (const auto& [key, value] : writes)
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    return values;
}

constexpr std::string_view kStart = R"(load StartScene
until scene MainMenu 60
wait 1)";

constexpr std::string_view kCareerBout = R"(tap CAREER
until scene Career 5
wait 1
tap CLAIM
wait 1
tap COLLECT
wait 1.5
tap "GOT IT"
wait 0.5
tap FIGHT
until scene CareerShow 5
wait 1
tap FIGHT
until scene MMA_GameScene 5
bot on
until text "OFFICIAL RESULT" 600
bot off
until text CONTINUE 30
wait 3
tap CONTINUE
until scene Career 5
wait 1)";

/// A start and a career bout of a player who has played before, as the writes that they make in stretches of play.
struct Recording {
    /// The profile before the start. Its backup is older than its save, so that the two can be told apart.
    TempDir before;
    Values save;
    Values backup;
    std::vector<Writes> stretches;
};

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::unique_ptr<Recording> Record() {
    constexpr int kStretchFrames = 300;
    auto recording = std::make_unique<Recording>();
    {
        TestGame game([&](WorldConfig& config) { config.profileDir = recording->before.Path(); });
        game.Do("load StartScene\n" + FirstStartToTheMenu("wait 1"));
    }
    const fs::path backup = recording->before.Path() / "save-backup.db";
    const std::string olderBackup = BytesOf(backup);
    {
        Storage storage(recording->before.Path());
        recording->backup = ValuesOf(storage);
        storage.Plain().Set("SinceTheBackup", 1);
        recording->save = ValuesOf(storage);
    }
    recording->before.Write("save-backup.db", olderBackup);

    const TempDir replay;
    CopyFolder(recording->before.Path(), replay.Path());
    TestGame game([&](WorldConfig& config) { config.profileDir = replay.Path(); });
    Values last = ValuesOf(game.Service<Storage>());
    int frames = 0;
    const auto frame = [&] {
        game.Step();
        if (++frames % kStretchFrames) return;
        Values now = ValuesOf(game.Service<Storage>());
        if (Writes writes = Difference(last, now); !writes.empty()) recording->stretches.push_back(std::move(writes));
        last = std::move(now);
    };
    for (const std::string_view script : {kStart, kCareerBout}) {
        std::istringstream lines{std::string(script)};
        devtools::RunScript(game.World(), lines, "script", frame, [](std::string_view) {});
    }
    if (Writes writes = Difference(last, ValuesOf(game.Service<Storage>())); !writes.empty())
        recording->stretches.push_back(std::move(writes));
    return recording;
}

const Recording& TheRecording() {
    static const std::unique_ptr<Recording> recording = Record();
    return *recording;
}

/// Plays the recording onto `profile`, a copy of the profile it began on, and quits as the game does. Tells how many
/// reads and writes came before the quit.
std::int64_t Replay(const Recording& recording, const fs::path& profile) {
    std::optional<Storage> storage;
    EXPECT_NO_THROW(storage.emplace(profile));
    if (!storage) return 0;
    for (const Writes& stretch : recording.stretches) {
        for (const auto& [key, value] : stretch) {
            Store& store = storage->Of(key.first);
            if (value)
                store.SetValue(key.second, *value);
            else
                store.Delete(key.second);
        }
        storage->Flush();
    }
    return FileFaults::Counted();
}

/// The states that the save and its backup go through, the first and the last of each lineage included.
std::vector<Values> Lineage(Values state, const std::vector<Writes>& stretches) {
    std::vector<Values> states{state};
    for (const Writes& stretch : stretches) states.push_back(state = Applied(state, stretch));
    return states;
}

bool GameStarts(const fs::path& profile) {
    TestGame game([&](WorldConfig& config) { config.profileDir = profile; });
    game.Do(std::string(kStart));
    return game.World().SceneName() == "MainMenu";
}

using FailingDisk = testing::TestWithParam<bool>;
INSTANTIATE_TEST_SUITE_P(, FailingDisk, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "FromThenOn" : "Once"; });

TEST_P(FailingDisk, LeavesAWholeSaveOrTheBackupAndTheGameStarts) {
    const bool lasting = GetParam();
    const Recording& recording = TheRecording();
    const std::vector<Values> fromSave = Lineage(recording.save, recording.stretches);
    const std::vector<Values> fromBackup = Lineage(recording.backup, recording.stretches);
    std::set<Values> whole(fromSave.begin(), fromSave.end());
    whole.insert(fromBackup.begin(), fromBackup.end());

    std::int64_t operations = 0;
    {
        const TempDir profile;
        CopyFolder(recording.before.Path(), profile.Path());
        FileFaults::Arm(0, false);
        Replay(recording, profile.Path());
        operations = FileFaults::Counted();
        FileFaults::Disarm();
    }
    ASSERT_GT(operations, 100);

    std::set<std::pair<SaveTrouble, Values>> started;
    for (std::int64_t failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(
            fmt::format("read or write {} of {} fails{}", failing, operations, lasting ? " from then on" : ""));
        const TempDir profile;
        CopyFolder(recording.before.Path(), profile.Path());
        FileFaults::Arm(failing, lasting);
        const std::int64_t beforeTheQuit = Replay(recording, profile.Path());
        FileFaults::Disarm();

        const TempDir untouched;
        CopyFolder(profile.Path(), untouched.Path());
        std::optional<Storage> storage;
        ASSERT_NO_THROW(storage.emplace(profile.Path()));
        const SaveTrouble trouble = storage->Trouble();
        const Values values = ValuesOf(*storage);
        EXPECT_THAT(trouble, testing::AnyOf(SaveTrouble::None, SaveTrouble::RestoredBackup));
        EXPECT_TRUE(whole.contains(values));
        // A single failure is made good by the next write, unless it was the last one.
        if (!lasting && failing <= beforeTheQuit) {
            EXPECT_TRUE(values == fromSave.back() || values == fromBackup.back());
        }
        storage.reset();
        if (started.emplace(trouble, values).second) {
            EXPECT_TRUE(GameStarts(untouched.Path()));
        }
    }
}

}  // namespace
}  // namespace game
