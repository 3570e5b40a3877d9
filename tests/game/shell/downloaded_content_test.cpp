#include <gmock/gmock.h>

#include <filesystem>

#include "engine/archive/zip.h"
#include "server/protocol.h"
#include "server/server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::ZipEntry;

constexpr const char* kStartUp = "[{name: StartUp, DL_Video: {archive: StartUp}, ZipTest: {enabled: false}}]";

/// A backend that serves `archive` and an intro video, and a game on a profile of its own that starts up.
struct Downloads {
    explicit Downloads(const std::vector<ZipEntry>& archive)
        : backend({.data = data.Path(), .downloads = served.Path()}), game([&](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend.Address();
          }) {
        served.Write(std::string(server::kContentArchive), engine::WriteZip(archive));
        served.Write(std::string(server::kContentIntroVideo), "the intro");
    }
    void StartUp() {
        game.LoadText(kStartUp);
        game.Wait(2);
    }
    bool Has(const std::string& file) const { return fs::exists(profile.Path() / file); }

    TempDir data, served, profile;
    server::Server backend;
    TestGame game;
};

ZipEntry Entry(std::string name, std::string bytes = "picture") {
    ZipEntry entry;
    entry.name = std::move(name);
    entry.bytes = std::move(bytes);
    return entry;
}

TEST(DownloadedContent, TheArchiveIsUnpackedOnceAndTheIntroKeptWhole) {
    Downloads downloads({Entry("Rules/", ""), Entry("Rules/Seq0.png")});
    downloads.StartUp();
    EXPECT_TRUE(downloads.Has("Rules/Seq0.png"));
    EXPECT_TRUE(downloads.Has("Movies/Intro.mp4"));
    EXPECT_FALSE(downloads.Has("Movies/Intro.mp4.draft"));
    downloads.game.Do("expect obscured DownloadContent2 1");

    fs::remove(downloads.profile.Path() / "Rules/Seq0.png");
    downloads.StartUp();
    EXPECT_FALSE(downloads.Has("Rules/Seq0.png"));
}

TEST(DownloadedContent, AHostileArchiveIsRefusedWhole) {
    for (const char* name : {"../outside.png", "/etc/evil", "Rules/../../outside.png", "save.db", "account.yaml",
                             "Movies/Intro.mp4", "Rules\\..\\x.png"}) {
        Downloads downloads({Entry("Rules/Seq0.png"), Entry(name, "evil")});
        downloads.StartUp();
        EXPECT_FALSE(downloads.Has("Rules/Seq0.png")) << name;
        EXPECT_FALSE(fs::exists(downloads.profile.Path().parent_path() / "outside.png")) << name;
        EXPECT_EQ(downloads.game.Do("get obscured DownloadContent2"), "absent") << name;
    }
    Downloads damaged({});
    damaged.served.Write(std::string(server::kContentArchive), "PK not really an archive");
    damaged.StartUp();
    EXPECT_EQ(damaged.game.Do("get obscured DownloadContent2"), "absent");
}

}  // namespace
}  // namespace game
