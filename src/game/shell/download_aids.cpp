// Developer aids for the downloaded content: a chain that fetches numbered picture sequences folder by folder, a
// player for a video at an address, and a probe of the folders that the game may write its data to.

#include <filesystem>
#include <fstream>
#include <random>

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
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostPictureBytes = 16 << 20;
constexpr std::size_t kMostVideoBytes = 64 << 20;

/// A name that may become one part of a path or an address: no separator, no "." or "..", nothing that would end
/// or extend an address.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:?#%\0", 8)) == std::string_view::npos;
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

/// Fetches numbered pictures, "Seq0.jpg" on, from each sub-folder of a project folder of the backend's content, into a
/// folder of the same name in the profile, which is never one of the profile's own. A sub-folder ends at the first
/// number the backend does not deliver; the counts only scale the bar.
class My_Download : public GameComponent {
public:
    std::string ProjectFolderString;
    std::vector<std::string> SubFolderOnServer;
    std::vector<int> SubfolderFileCount;
    Handle<Image> ProgressDownloadBar;
    Handle<Text> ProgressText;

    /// The last address asked for, and where the chain stands.
    std::string GeneratedURL;
    int DownloadingInt = 0;
    int FolderCounter = 0;

    /// Starts the chain over; while one runs, a second start changes nothing.
    void StartDownload() {
        if (running) return;
        DownloadingInt = 0;
        FolderCounter = 0;
        Run(Test());
    }

private:
    void OnStart() override { StartDownload(); }

    Routine Test() {
        running = true;
        if (!IsPlainName(ProjectFolderString) || !std::ranges::all_of(SubFolderOnServer, IsPlainName)) {
            running = false;
            if (ProgressText) ProgressText->SetText("REFUSED");
            co_return LogWarning("The sequence folders must be plain names.");
        }
        if (ProgressText) ProgressText->SetText("");
        ScaleBar();
        Bar(0.0f);
        while (FolderCounter < std::ssize(SubFolderOnServer)) {
            const std::string& folder = SubFolderOnServer[FolderCounter];
            const std::string file = fmt::format("{}/Seq{}.jpg", folder, DownloadingInt);
            GeneratedURL = fmt::format("{}{}/{}", server::kContentFolder, ProjectFolderString, file);
            LogDebug("DL: {}", GeneratedURL);
            const auto call = Service<Backend>().Fetch(GeneratedURL, kMostPictureBytes);
            co_await UntilDone(call);
            const std::optional<fs::path> target = DownloadDestination(GetWorld().Config().profileDir, file);
            // Whole or not at all, in a folder made on the way.
            if (call->Reply().Succeeded() && target && TryWritePrivateFile(*target, call->Reply().body)) {
                Bar(intervalldownloadbar * static_cast<float>(DownloadingInt));
                LogDebug("{}", target->string());
                ++DownloadingInt;
                continue;
            }
            LogDebug("Next Folder");
            DownloadingInt = 0;
            ++FolderCounter;
            ScaleBar();
        }
        if (ProgressText) ProgressText->SetText("DONE");
        running = false;
    }

    /// A share of the bar for each file of the current sub-folder.
    void ScaleBar() {
        if (FolderCounter < std::ssize(SubfolderFileCount) && SubfolderFileCount[FolderCounter] > 0)
            intervalldownloadbar = 1.0f / static_cast<float>(SubfolderFileCount[FolderCounter]);
    }
    void Bar(float fill) {
        if (ProgressDownloadBar) ProgressDownloadBar->fill = std::clamp(fill, 0.0f, 1.0f);
    }

    float intervalldownloadbar = 0.0f;
    bool running = false;
};

RC_COMPONENT(My_Download) {
    RC_FIELDS(ProjectFolderString, SubFolderOnServer, SubfolderFileCount, GeneratedURL, DownloadingInt, FolderCounter);
    RC_OPTIONAL(ProgressDownloadBar, ProgressText);
    RC_OPERATIONS(StartDownload);
}

/// Plays the video at an address in a player of the scene. The address is fetched into the profile when the object is
/// enabled; without one, the backend's intro is taken. Only web addresses are fetched.
class VideoStreaming : public GameComponent {
public:
    Handle<Object> videoTexture;
    Handle<VideoPlayer> videoPlayer;
    std::string videoUrl;

    void PlayVideo() {
        if (videoTexture) videoTexture->Show();
        wanted = true;
        if (prepared) videoPlayer->PlayFile(File());
    }
    void VideoEnded() {
        wanted = false;
        if (videoTexture) videoTexture->Hide();
        videoPlayer->Stop();
    }

private:
    void OnEnable() override {
        if (!listening) videoPlayer->ended.Add([this] { VideoEnded(); });
        listening = true;
        if (!prepared && !preparing) Run(Prepare());
    }

    Routine Prepare() {
        std::shared_ptr<const HttpCall> call;
        if (videoUrl.empty())
            call = Service<Backend>().Fetch(fmt::format("{}{}", server::kContentFolder, server::kContentIntroVideo),
                                            kMostVideoBytes);
        else if (IsWebAddress(videoUrl))
            call = Service<Http>().Send(
                {.url = videoUrl, .timeout = std::chrono::seconds(120), .maxReplyBytes = kMostVideoBytes});
        else
            co_return LogWarning("A streamed video's address is not a web address.");
        preparing = true;
        co_await UntilDone(call);
        preparing = false;
        const HttpReply& reply = call->Reply();
        if (!reply.Succeeded() || reply.body.empty() || !TryWritePrivateFile(File(), reply.body))
            co_return LogWarning("The streamed video could not be fetched: {}", reply.error);
        prepared = true;
        if (wanted) videoPlayer->PlayFile(File());
    }

    fs::path File() const { return GetWorld().Config().profileDir / "Streaming" / "video.mp4"; }

    bool listening = false;
    bool preparing = false;
    bool prepared = false;
    bool wanted = false;
};

RC_COMPONENT(VideoStreaming) {
    RC_FIELDS(videoPlayer, videoUrl);
    RC_OPTIONAL(videoTexture);
    RC_OPERATIONS(PlayVideo, VideoEnded);
}

/// Looks at the folders that the game may keep its data in and whether each takes a file, and makes an empty
/// "MY FOLDER" in the first. On this desktop there is one candidate, the profile folder (the game's data folder);
/// removable storage is none of its business, and the system's folder for passing files is the cache. Each finding goes
/// to the log and, when the scene gives one, to a text.
class CheckDataPath : public GameComponent {
public:
    Handle<Text> findings;

    /// Whether a file can be made in `folder`: one of a random name, made and removed again.
    static bool IsDirectoryWritable(const fs::path& folder) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) return false;
        const fs::path probe =
            folder / fmt::format("write-probe-{:016x}", std::uniform_int_distribution<std::uint64_t>()(Probes()));
        {
            std::ofstream file(probe, std::ios::binary);
            if (!file) return false;
            file << "probe";
            file.close();
            if (file.fail()) return fs::remove(probe, error), false;
        }
        return fs::remove(probe, error) && !error;
    }

    /// The candidates, best first: the profile folder, when it can be written to.
    std::vector<fs::path> persistentDataPaths() const {
        const fs::path data = GetWorld().Config().profileDir;
        if (data.empty() || !IsDirectoryWritable(data)) return {};
        return {data};
    }
    std::optional<fs::path> persistentDataPath() const {
        const std::vector<fs::path> paths = persistentDataPaths();
        return paths.empty() ? std::nullopt : std::optional(paths.front());
    }

private:
    void OnStart() override {
        const fs::path data = GetWorld().Config().profileDir;
        // The desktop's folder for passing files stands in for the engine's cache inside the data folder.
        std::error_code error;
        const fs::path cache = fs::temp_directory_path(error);
        Tell(fmt::format("parent folder: {}", data.parent_path().string()));
        Tell(fmt::format("cache folder: {}", cache.string()));
        Tell(fmt::format("cache writable: {}", IsDirectoryWritable(cache)));
        Tell(fmt::format("data folder: {}", data.string()));
        Tell(fmt::format("data writable: {}", IsDirectoryWritable(data)));
        const std::optional<fs::path> first = persistentDataPath();
        Tell(fmt::format("first candidate: {}", first ? first->string() : "none"));
        if (first && !fs::exists(*first / "MY FOLDER", error)) fs::create_directory(*first / "MY FOLDER", error);
    }

    void Tell(const std::string& line) {
        LogInfo("{}", line);
        told += (told.empty() ? "" : "\n") + line;
        if (findings) findings->SetText(told);
    }

    static std::mt19937_64& Probes() {
        static std::mt19937_64 probes{std::random_device{}()};
        return probes;
    }

    std::string told;
};

RC_COMPONENT(CheckDataPath) {
    RC_OPTIONAL(findings);
}

}  // namespace game
