#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/archive/zip.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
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

/// The developers' content tools: the real scene against a backend that serves three pictures of "Rules" and none of
/// "Career", and `video` as the intro.
struct ContentTools : Downloads {
    explicit ContentTools(const std::string& video) : Downloads({}) {
        for (int n = 0; n < 3; ++n)
            served.Write(fmt::format("Sequences/Rules/Seq{}.jpg", n), fmt::format("picture {}", n));
        served.Write(std::string(server::kContentIntroVideo), video);
        game.Load("ContentTools");
        game.Wait(2);
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(profile.Path() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Each sub-folder ends at the first number missing, the next one starts at 0, and the last one's end is DONE.
TEST(ContentTools, TheSequencesArriveFolderByFolderAndTheDataFolderIsProbed) {
    ContentTools tools("the intro");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(tools.Read(fmt::format("Rules/Seq{}.jpg", n)), fmt::format("picture {}", n));
    EXPECT_FALSE(tools.Has("Rules/Seq3.jpg"));
    EXPECT_FALSE(tools.Has("Career/Seq0.jpg"));
    EXPECT_EQ(tools.game.Do("field Tools:My_Download.GeneratedURL"), "/content/Sequences/Career/Seq0.jpg");
    EXPECT_EQ(tools.game.Get<engine::Text>("SequenceStatus").text, "DONE");

    // Again, from the start, and a second tap meanwhile starts no second chain on the same counters.
    fs::remove(tools.profile.Path() / "Rules/Seq1.jpg");
    tools.game.Do("tap StartButton\ntap StartButton\nwait 2");
    EXPECT_TRUE(tools.Has("Rules/Seq1.jpg"));
    EXPECT_EQ(tools.game.Do("field Tools:My_Download.FolderCounter"), "2");

    EXPECT_TRUE(fs::is_directory(tools.profile.Path() / "MY FOLDER"));
    EXPECT_THAT(tools.game.Get<engine::Text>("Findings").text, testing::HasSubstr("data writable: true"));
}

TEST(ContentTools, TheVideoIsFetchedOnceAndShownAtPlayUntilItEnds) {
    std::ifstream intro(TestGame().World().Config().dataDir / "baked/Downloads" / server::kContentIntroVideo,
                        std::ios::binary);
    ContentTools tools({std::istreambuf_iterator<char>(intro), {}});
    EXPECT_TRUE(tools.Has("Streaming/video.mp4"));
    EXPECT_FALSE(tools.game.Find("Stream").Active());
    tools.game.Do("tap PLAY\nwait 0.5");
    EXPECT_TRUE(tools.game.Get<engine::VideoPlayer>("Stream").IsPlaying());
    EXPECT_TRUE(tools.game.Find("Stream").Active());
    tools.game.Wait(30);
    EXPECT_FALSE(tools.game.Find("Stream").Active());

    // A video that cannot be read ends at once, and hides.
    ContentTools broken("not a video");
    broken.game.Do("tap PLAY\nwait 0.5");
    EXPECT_FALSE(broken.game.Find("Stream").Active());
}

// Names from the scene become folders of the profile and parts of an address: only plain ones, never the profile's
// own files; and only web addresses are fetched.
TEST(ContentTools, NoNameOrAddressLeadsOutsideItsPlace) {
    struct Case {
        std::string project, folder;
    };
    for (const Case& c : {Case{"..", "Rules"}, Case{"Sequences", "../Rules"}, Case{"Sequences", "Rules?tag=x"},
                          Case{"Sequences", "Movies"}, Case{"Sequences", "save.db"}}) {
        SCOPED_TRACE(c.project + " " + c.folder);
        Downloads downloads({});
        for (const char* place : {"Sequences/Rules/Seq0.jpg", "Sequences/Movies/Seq0.jpg", "Rules/Seq0.jpg"})
            downloads.served.Write(place, "picture");
        downloads.game.LoadText(
            fmt::format("[{{name: Chain, My_Download: {{ProjectFolderString: \"{}\", SubFolderOnServer: [\"{}\"]}}}}]",
                        c.project, c.folder));
        downloads.game.Wait(1);
        EXPECT_FALSE(downloads.Has("Rules/Seq0.jpg"));
        EXPECT_FALSE(downloads.Has("Movies/Seq0.jpg"));
        EXPECT_FALSE(fs::exists(downloads.profile.Path().parent_path() / "Rules"));
    }
    Downloads downloads({});
    downloads.game.LoadText(
        "[{name: Player, VideoPlayer: {}, VideoStreaming: {videoPlayer: Player, videoUrl: \"file:///etc/hostname\"}}]");
    downloads.game.Wait(1);
    EXPECT_FALSE(downloads.Has("Streaming/video.mp4"));
}

}  // namespace
}  // namespace game
