// Content that the game does not ship but fetches from the backend into the profile: an archive of pictures, unpacked
// once, and the intro video.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/archive/zip.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/private_file.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "game/backend/backend.h"
#include "game/core/game_component.h"
#include "game/shell/downloaded_content.h"
#include "game/shell/start_up.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

namespace fs = std::filesystem;

inline constexpr ObscuredKey<int> kContentUnpacked{"DownloadContent2"};
constexpr std::size_t kMostArchiveBytes = 64 << 20;
constexpr std::size_t kMostVideoBytes = 64 << 20;
constexpr const char* kIntroFile = "Movies/Intro.mp4";

/// The profile's own files, which no download may replace.
bool IsStoreFile(std::string_view first) {
    for (const std::string_view own : {"account.yaml", "analytics.jsonl", "trophies", "Movies"})
        if (first == own) return true;
    return first.starts_with("save") || first.starts_with("backend") || first.starts_with("damaged-");
}

std::string ContentPath(std::string_view file) {
    return fmt::format("{}{}", server::kContentFolder, file);
}

}  // namespace

std::optional<fs::path> DownloadDestination(const fs::path& folder, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\\\0:", 3)) != std::string::npos)
        return std::nullopt;
    std::vector<std::string> parts = Split(name, '/');
    if (name.ends_with('/')) parts.pop_back();
    if (parts.empty() || IsStoreFile(parts.front())) return std::nullopt;
    fs::path path = folder;
    for (const std::string& part : parts) {
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        path /= part;
    }
    return path;
}

/// Fetches the archive of pictures and unpacks it into the profile, once; its bar pulses meanwhile. An archive that is
/// damaged, or holds an entry that would leave its folder or replace one of the profile's own files, is refused whole.
class ZipTest : public GameComponent {
public:
    Handle<Object> DownloadPanelGO;
    Handle<Image> ProgressDownloadBar;
    Handle<Text> ProgressText;

private:
    void OnStart() override {
        if (kContentUnpacked(Stores()).Get() != 0) {
            StopBarBool = true;
            if (DownloadPanelGO) DownloadPanelGO->Hide();
            return;
        }
        Bar(0.0f);
        TimeM = 4.0f;
        Run(Start2());
    }

    /// The bar tells no real progress: it pulses, at a pace that changes now and then.
    void OnFrame() override {
        if (StopBarBool) return;
        TimerF += Time().Delta();
        Bar(TimeM * TimerF);
        if (TimerF <= RandomTimeF + 0.25f) return;
        RandomTimeF = static_cast<float>(std::uniform_int_distribution(250, 1749)(pulse) / 1000);
        TimeM = 1.0f / (TimerF + RandomTimeF);
        TimerF = 0.0f;
    }

    Routine Start2() {
        const auto call = Service<Backend>().Fetch(ContentPath(server::kContentArchive), kMostArchiveBytes);
        co_await UntilDone(call);
        Bar(1.0f);
        if (!call->Reply().Succeeded()) co_return;
        const std::optional<std::vector<ZipEntry>> entries = ReadZip(call->Reply().body, kMostArchiveBytes);
        const fs::path folder = GetWorld().Config().profileDir;
        const bool allowed = entries && std::ranges::all_of(*entries, [&](const ZipEntry& entry) {
                                 return DownloadDestination(folder, entry.name).has_value();
                             });
        if (!allowed) {
            StopBarBool = true;
            co_return LogWarning("The downloaded content is refused: the archive is damaged or leaves its folder.");
        }
        for (const ZipEntry& entry : *entries) {
            Bar(++SyncCounter % 2 == 1 ? 0.0f : 1.0f);
            const fs::path target = *DownloadDestination(folder, entry.name);
            std::error_code error;
            if (entry.IsFolder() ? !fs::create_directories(target, error) && error
                                 : !TryWritePrivateFile(target, entry.bytes)) {
                StopBarBool = true;
                co_return LogWarning("The downloaded content could not be written.");
            }
        }
        Bar(1.0f);
        StopBarBool = true;
        if (ProgressText) ProgressText->SetText(Tr("DONE"));
        kContentUnpacked(Stores()).Set(1);
    }

    void Bar(float fill) {
        if (ProgressDownloadBar) ProgressDownloadBar->fill = std::clamp(fill, 0.0f, 1.0f);
    }

    /// Its own, so that a loading bar takes nothing from the draws that decide the game.
    std::minstd_rand pulse;
    bool StopBarBool = false;
    float TimerF = 0.0f;
    float RandomTimeF = 0.0f;
    float TimeM = 0.0f;
    int SyncCounter = 0;
};

RC_COMPONENT(ZipTest) {
    RC_OPTIONAL(DownloadPanelGO, ProgressDownloadBar, ProgressText);
}

/// Plays the intro from the profile, fetching it first when it is not there, and then lets the start-up go on. The
/// video is trusted only once it is whole: it is written under a passing name. Without it the shipped intro plays.
class DL_Video : public GameComponent {
public:
    Handle<VideoPlayer> intro;
    /// Switched on once the intro is chosen: the start-up sequence and the archive's download.
    Handle<game::PlayMovie> startUp;
    Handle<ZipTest> archive;

private:
    void OnStart() override {
        const fs::path file = GetWorld().Config().profileDir / kIntroFile;
        std::error_code error;
        if (fs::is_regular_file(file, error)) return PlayMovie(file);
        Run(Start2(file));
    }

    Routine Start2(fs::path file) {
        const auto call = Service<Backend>().Fetch(ContentPath(server::kContentIntroVideo), kMostVideoBytes);
        co_await UntilDone(call);
        if (call->Reply().Succeeded() && !call->Reply().body.empty() && TryWritePrivateFile(file, call->Reply().body))
            co_return PlayMovie(file);
        co_await Seconds(0.05f);
        withoutVideo();
    }

    void PlayMovie(const fs::path& file) {
        if (intro) intro->UseFile(file);
        withoutVideo();
    }

    void withoutVideo() {
        if (startUp) startUp->SetEnabled(true);
        if (archive) archive->SetEnabled(true);
    }
};

RC_COMPONENT(DL_Video) {
    RC_OPTIONAL(intro, startUp, archive);
}

}  // namespace game
