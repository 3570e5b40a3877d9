/*
 * Puts a profile's save through kills, a full disk, damage, unreadable files and odd names, and
 * checks what the next opening finds. Most tests fill a profile through a Storage, let its scope
 * end so that the values reach the disk, harm save.db, and open the folder again. Trouble() then
 * tells how the opening went, the stores show what was kept, and the damaged-N files show what was
 * set aside. The inner blocks matter: a profile admits one owner at a time, so one Storage must be
 * gone before the next opens.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/database/file_faults.h"
#include "engine/storage/storage.h"
#include "support/process.h"
#include "support/stored_values.h"
#include "support/test_game.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

void SaveGold(const fs::path& profile, int gold) {
    // No flush is called: the values are on disk, in the save and in its backup, once this object
    // is gone, and the tests that harm save.db afterwards count on that.
    Storage storage(profile);
    storage.Obscured().Set("Gold", gold);
    // The text lies readable in the file, which lets a test find it there and change a single
    // letter.
    storage.Plain().Set("Note", "in plain sight");
}

/// While it lives, no file of this process can be written beyond its first few bytes.
class FullDisk {
public:
    // The default action of SIGXFSZ ends the process; with the signal ignored, a write past the
    // limit fails with an error that the storage can report.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Just the soft limit drops, to 100 bytes. The hard one stays, since a process without
        // privileges could not raise it again and the destructor could not undo the change.
        const rlimit full{100, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so no write can meet the small limit while the
        // signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

TEST(Durability, AKilledGameKeepsWholeFramesAndAllThatIsASecondOld) {
    using Steady = std::chrono::steady_clock;
    const TempDir profile;
    Process game("ringcraft", {"--headless", "--backend", "off", "--profile", profile.Path(), "--script", "-"});
    const auto playFrame = [&](int n) {
        // One number goes into all three stores in the same frame, so a frame stored in part would
        // show as stores that disagree. The closing get makes the game answer, which keeps the
        // test in step with it.
        game.Write(
            fmt::format("set obscured Paid {0}\nset plain Seen {0}\nset saves \"Bag.txt?tag=Got\" {0}\n"
                        "wait 0.02\nget obscured Paid\n",
                        n));
        return game.ReadLine();
    };
    int frame = 1;
    // The first answer comes once the game has started, so the time it takes to start does not
    // count in the spans measured below.
    ASSERT_EQ(playFrame(frame), "1");
    const Steady::time_point start = Steady::now();
    while (Steady::now() - start < std::chrono::milliseconds(200)) playFrame(++frame);
    // By the time of the kill this frame is at least a second old, and so must be on disk. Later
    // frames may be lost, but only whole: if this is 9 and play reaches 50, a save with 30 in all
    // three stores passes, while 30 beside 29 fails.
    const int oldFrame = frame;
    const Steady::time_point old = Steady::now();
    while (Steady::now() - old < std::chrono::seconds(1)) playFrame(++frame);

    // The running game still holds the profile, so this also shows that the lock works between
    // processes. It has to come before the kill, which ends that hold.
    EXPECT_THAT([&] { Storage second(profile.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // A killed process runs no destructors, so what is found below was written during play.
    game.Kill();

    Storage storage(profile.Path());
    const int paid = storage.Obscured().Get("Paid", 0);
    EXPECT_EQ(storage.Trouble(), SaveTrouble::None);
    EXPECT_GE(paid, oldFrame);
    EXPECT_EQ(storage.Plain().Get("Seen", 0), paid);
    EXPECT_EQ(storage.Saves().Get("Bag.txt?tag=Got", 0), paid);
}

TEST(Durability, AFullDiskKeepsTheOldSaveSaysSoAndCatchesUp) {
    TestGame game;
    game.LoadText("- use: services/start_up");
    Storage& storage = game.Service<Storage>();
    const fs::path save = game.World().Config().profileDir / "save.db";
    storage.Obscured().Set("Gold", 1);
    ASSERT_TRUE(storage.Flush());
    const std::string before = BytesOf(save);

    // Held in an optional so that the limit can be lifted in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    storage.Obscured().Set("Gold", 2);
    // Results are only gathered while the limit holds and are judged after the reset, because the
    // limit binds the whole process, and a failure report written to a file would run into it too.
    const bool stored = storage.Flush();
    game.Wait(0.5f);
    const std::string shown = game.Do("texts");
    const std::string during = BytesOf(save);
    full.reset();
    EXPECT_FALSE(stored);
    EXPECT_THAT(shown, HasSubstr("cannot be saved"));
    EXPECT_TRUE(during == before);

    // Nothing is set again before this flush, so the 2 that failed to reach the disk must still be
    // waiting to be written.
    EXPECT_TRUE(storage.Flush());
    game.Step();
    EXPECT_THAT(game.Do("texts"), Not(HasSubstr("cannot be saved")));
    game.Restart();
    EXPECT_EQ(game.Do("get obscured Gold"), "2");
}

TEST(Durability, ADamagedSaveIsSetAsideAndTheBackupUsed) {
    // The first three damages spoil the file as a whole. The last keeps its length and layout and
    // turns "in plain sight" into "In plain sight", so it is noticed only if the contents
    // themselves are checked.
    const std::pair<const char*, void (*)(std::string&)> damages[] = {
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"junk", [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); }},
        {"one letter changed", [](std::string& bytes) { bytes[bytes.find("in plain sight")] = 'I'; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const TempDir profile;
        SaveGold(profile.Path(), 5);
        std::string bytes = BytesOf(profile.Path() / "save.db");
        damage(bytes);
        profile.Write("save.db", bytes);
        {
            Storage storage(profile.Path());
            EXPECT_EQ(storage.Trouble(), SaveTrouble::RestoredBackup);
            EXPECT_EQ(storage.Obscured().Get("Gold", 0), 5);
        }
        // The file set aside must equal the damaged bytes, not the good ones, so nothing was
        // mended in place before it was moved.
        EXPECT_TRUE(BytesOf(profile.Path() / "damaged-1-save.db") == bytes);
        // A second opening without trouble shows that the first left a good save.db behind, and
        // did not merely read the backup.
        EXPECT_EQ(Storage(profile.Path()).Trouble(), SaveTrouble::None);
    }
}

// The backup stands in for a save that is there but cannot be read at all, as it does for a damaged one.
TEST(Durability, ASaveThatCannotBeOpenedIsSetAsideAndTheBackupUsed) {
    const std::pair<const char*, void (*)(const fs::path&)> troubles[] = {
        {"a folder", [](const fs::path& save) { fs::remove(save), fs::create_directory(save); }},
        {"a failing read", [](const fs::path&) { FileFaults::Arm(1, false); }},
    };
    for (const auto& [name, trouble] : troubles) {
        SCOPED_TRACE(name);
        const TempDir profile;
        SaveGold(profile.Path(), 5);
        trouble(profile.Path() / "save.db");
        {
            // An optional lets the storage outlive the statement that checks for exceptions, so
            // that it can be questioned afterwards.
            std::optional<Storage> storage;
            ASSERT_NO_THROW(storage.emplace(profile.Path()));
            // Disarmed before anything else is read, so that the fault can touch the opening
            // alone.
            FileFaults::Disarm();
            EXPECT_EQ(storage->Trouble(), SaveTrouble::RestoredBackup);
            EXPECT_EQ(storage->Obscured().Get("Gold", 0), 5);
        }
        // Only existence is checked, since in the first case the thing set aside is a folder and
        // has no bytes to compare.
        EXPECT_TRUE(fs::exists(profile.Path() / "damaged-1-save.db"));
        EXPECT_EQ(Storage(profile.Path()).Trouble(), SaveTrouble::None);
    }
}

// A save that reads whole but will not take a write, as when its header asks for a newer kind of writer, would stay
// unwritable for good: it is written anew from what it held, the old file set aside, and the player told.
TEST(Durability, ASaveThatOpensButCannotBeWrittenIsWrittenAnewAndThePlayerTold) {
    const TempDir profile;
    SaveGold(profile.Path(), 5);
    std::string bytes = BytesOf(profile.Path() / "save.db");
    // Byte 18 of an SQLite header is the write version; above 2, the file may be read but not
    // written.
    bytes[18] = 3;
    profile.Write("save.db", bytes);
    // Without a backup, the save's own contents are the only source for the new file. The last
    // check of the test expects a backup to exist again.
    fs::remove(profile.Path() / "save-backup.db");
    {
        TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
        game.LoadText("- use: services/start_up");
        game.Do("until text \"nothing is lost\" 1");
        game.Do("set obscured Gold 6");
        EXPECT_TRUE(game.Service<Storage>().Flush());
    }
    EXPECT_TRUE(BytesOf(profile.Path() / "damaged-1-save.db") == bytes);
    Storage storage(profile.Path());
    EXPECT_EQ(storage.Trouble(), SaveTrouble::None);
    EXPECT_EQ(storage.Obscured().Get("Gold", 0), 6);
    EXPECT_TRUE(fs::exists(profile.Path() / "save-backup.db"));
}

// A profile folder that cannot be opened cannot be locked, so the game refuses it as it refuses a profile in use.
TEST(Durability, AProfileThatCannotBeLockedIsRefused) {
    const TempDir root;
    root.Write("file", "not a folder");
    EXPECT_THAT([&] { Storage storage(root.Path() / "file"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST(Durability, WithoutAGoodBackupItStartsAfreshSaysSoAndOverwritesNothing) {
    const TempDir profile;
    // Each file holds its own name, so the checks at the end can tell which file went where. As
    // damaged-1-save.db is taken, save.db must move to number 2, while the backup is counted under
    // its own name and gets number 1.
    for (const char* file : {"save.db", "save-backup.db", "damaged-1-save.db"}) profile.Write(file, file);
    TestGame game([&](WorldConfig& config) { config.profileDir = profile.Path(); });
    game.LoadText("- use: services/start_up");
    game.Do("until text \"no good backup\" 1");
    ASSERT_TRUE(game.Service<Storage>().Flush());
    EXPECT_EQ(BytesOf(profile.Path() / "damaged-1-save.db"), "damaged-1-save.db");
    EXPECT_EQ(BytesOf(profile.Path() / "damaged-2-save.db"), "save.db");
    EXPECT_EQ(BytesOf(profile.Path() / "damaged-1-save-backup.db"), "save-backup.db");
}

TEST(Durability, ASaveThatVanishesInPlayIsWrittenAgainInFull) {
    const TempDir profile;
    SaveGold(profile.Path(), 5);
    {
        Storage storage(profile.Path());
        // The name is removed while the storage is still open, after it has loaded the values.
        fs::remove(profile.Path() / "save.db");
        // Only this value changes, so writing the changes alone into a new file would lose Gold,
        // which is expected back below.
        storage.Plain().Set("Later", 1);
    }
    Storage storage(profile.Path());
    EXPECT_EQ(storage.Trouble(), SaveTrouble::None);
    EXPECT_EQ(storage.Obscured().Get("Gold", 0), 5);
}

TEST(Durability, NoFileShowsAnObscuredValueAndNoNameMakesAFile) {
    using namespace std::string_literals;
    const TempDir root;
    // The profile lies one level below the root, so a file made by "../escape.txt" would still
    // fall inside the folder searched below.
    const fs::path profile = root.Path() / "profile";
    {
        Storage storage(profile);
        storage.Obscured().Set("Word", "a secret word");
        storage.Obscured().Set("Gold", 987654321);
        for (const std::string& name : {"../escape.txt"s, (root.Path() / "absolute").string(), "a\0b"s, "save.db"s})
            storage.Saves().File(name).Set("Tag", name);
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.Path())) {
        const fs::path& file = entry.path();
        if (file == profile) continue;
        files.push_back(file);
        const std::string bytes = BytesOf(file);
        EXPECT_EQ(bytes.find("secret"), std::string::npos) << file;
        EXPECT_EQ(bytes.find("987654321"), std::string::npos) << file;
    }
    // The list is exact, so a stray file left after closing fails the test as surely as one named
    // by a player's key.
    EXPECT_THAT(files, testing::UnorderedElementsAre(profile / "save.db", profile / "save-backup.db"));
    // The literal carries its length, so a name or value cut at the zero byte would come back as
    // "a" and fail.
    EXPECT_EQ(Storage(profile).Saves().File("a\0b"s).Get<std::string>("Tag"), "a\0b"s);
}

}  // namespace
}  // namespace engine
