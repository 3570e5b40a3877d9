// The promotion of the maker's other games: an offer of the promoted game now and then, and a reward once the player
// has launched it.

#include <filesystem>
#include <fstream>

#include "engine/assets/image_data.h"
#include "engine/cipher/cipher.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/machine.h"
#include "engine/platform/private_file.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "game/backend/backend.h"
#include "game/core/game_component.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/services/links.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr int kInstallRewardGold = 1000;
constexpr const char* kPictureFile = "Reward.png";
constexpr const char* kVideoFile = "Video.mp4";
constexpr std::size_t kMostMediaBytes = 64 << 20;

/// Set by nothing of this game: another identity for the device, such as a games-service id.
inline constexpr ObscuredKey<std::string> kGamesServiceId{"GetGamesServiceID"};
/// The promotion number N, once its picture or its video is whole on the disk.
inline constexpr ObscuredKey<int> kPictureReady{"Picture_Created_With_ServerVersion{}"};
inline constexpr ObscuredKey<int> kVideoReady{"Video_Created_With_ServerVersion{}"};
inline constexpr ObscuredKey<int> kShowings{"CurrentServerVersionShowCounter{}"};
inline constexpr ObscuredKey<int> kChecksWithMedia{"RewardShowCounter_Local"};
/// 1 once the install reward of game N has been paid, which it is once.
inline constexpr ObscuredKey<int> kRewardPaid{"_PromotionRewardPaid{}"};

/// The fields of a check's reply, each ended by "@", at most `most` of them; text after the last "@" is no field.
std::vector<std::string> ReplyFields(std::string_view reply, std::size_t most) {
    std::vector<std::string> fields;
    for (std::size_t end = reply.find('@'); end != std::string_view::npos && fields.size() < most;
         end = reply.find('@')) {
        fields.emplace_back(reply.substr(0, end));
        reply.remove_prefix(end + 1);
    }
    return fields;
}

std::shared_ptr<const HttpCall> PostPromotion(World& world, std::string_view path, const std::string& device,
                                              int game) {
    return world.Service<Backend>().Post(path, Form{FormField{server::kPromotionDeviceField, device},
                                                    FormField{server::kPromotionGameField, std::to_string(game)}});
}

bool IsWebAddress(std::string_view link) {
    return link.starts_with("https://") || link.starts_with("http://");
}

/// Fetches the offers' media, at most once a run on its own behalf. It outlives the scenes, and looks at its
/// downloads once a frame.
class PromotionMedia : public System {
public:
    explicit PromotionMedia(World& world) : world(world) {}

    bool startedThisRun = false;

    void Fetch(const std::string& link, const fs::path& file, ObscuredKey<int> ready, int game) {
        if (!IsWebAddress(link)) return LogWarning("A promotion's media link is not a web address.");
        downloads.push_back({world.Service<Http>().Send(
                                 {.url = link, .timeout = std::chrono::seconds(120), .maxReplyBytes = kMostMediaBytes}),
                             file, ready, game});
    }

private:
    struct Download {
        std::shared_ptr<const HttpCall> call;
        fs::path file;
        ObscuredKey<int> ready;
        int game;
    };

    void EndFrame() override {
        std::erase_if(downloads, [this](const Download& download) {
            if (!download.call->Done()) return false;
            Finish(download);
            return true;
        });
    }

    void Finish(const Download& download) {
        const HttpReply& reply = download.call->Reply();
        if (!reply.Succeeded() || reply.body.empty())
            return LogWarning("A promotion's media could not be downloaded: {}", reply.error);
        if (!TryWritePrivateFile(download.file, reply.body))
            return LogWarning("A promotion's media could not be saved.");
        download.ready(world.Service<Storage>(), download.game).Set(download.game);
        LogDebug("Downloaded {}", download.file.filename().string());
    }

    bool NeedsRealTime() const override { return !downloads.empty(); }

    World& world;
    std::vector<Download> downloads;
};

}  // namespace

/// Asks the backend when its scene starts which game of the family is promoted. A game of a lower number than the
/// promoted one shows its offer on the due checks, and pays the install reward once the promoted game has been
/// launched on this device; the promoted game reports its launch.
class My_Reward_Server_System : public GameComponent {
public:
    int THIS_GAME_VERSION = 1;
    Handle<Object> RewardPannelGO;
    Handle<Image> RewardImage;
    Handle<Object> SpecialOfferBtn;
    Handle<VideoPlayer> VideoPlayerGO;
    Handle<Object> VideoBorderGO;
    /// The store page of the promoted game; on a desktop it opens the game's web page.
    std::string promotedStoreLink = "market://details?id=";

    // What the last check said, in the order of its reply.
    int collectedVersion = 0;
    int ServerVersion = 0;
    std::string GameLink;
    std::string Video;
    int RewardRepeat_Intervall = 0;
    int StartRewardShowUp = 0;
    int RecievedReward = 0;
    std::string PictureLink;
    int HowOftenToShowInGeneral = 0;
    std::string VideoLink;

    void HideRewardPanel() {
        if (VideoPlayerGO) VideoPlayerGO->Stop();
        RewardPannelGO->Hide();
    }
    void DownloadNewGameBtnStrovian() { OpenLink(GetWorld(), promotedStoreLink); }
    void Upate_CollectedVersion() { Report(server::kPromotionLaunchedPath, THIS_GAME_VERSION); }

    /// Reads the fields of a check's reply, each ended by "@"; the fields it lacks keep their values.
    void ReadReply(std::string_view reply) {
        const std::vector<std::string> fields = ReplyFields(reply, 10);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            const std::string& text = fields[field];
            const int number = ParseInt(text).value_or(0);
            switch (field) {
                case 0: collectedVersion = number; break;
                case 1: ServerVersion = number; break;
                case 2: GameLink = text; break;
                case 3: Video = text; break;
                case 4: RewardRepeat_Intervall = number; break;
                case 5: StartRewardShowUp = number; break;
                case 6: RecievedReward = number; break;
                case 7: PictureLink = text; break;
                case 8: HowOftenToShowInGeneral = number; break;
                case 9: VideoLink = text; break;
            }
        }
    }

private:
    void OnStart() override {
        const std::string chosen = kGamesServiceId(Stores()).Get();
        android_id = !chosen.empty() ? chosen : ToHex(Sha256(DeviceId()));
        if (Service<Backend>().IsOn()) Run(Check());
    }

    Routine Check() {
        const auto call = Post(server::kPromotionCheckPath, THIS_GAME_VERSION);
        co_await UntilDone(call);
        if (!call->Reply().Succeeded()) co_return;
        ReadReply(call->Reply().body);

        if (THIS_GAME_VERSION < ServerVersion && RecievedReward < ServerVersion) {
            if (ServerVersion == collectedVersion)
                PayInstallReward();
            else
                Offer();
        }
        if (ServerVersion == THIS_GAME_VERSION && collectedVersion < ServerVersion) Upate_CollectedVersion();
    }

    /// The Gold and the mark go in one frame, so that neither a kill nor a repeated answer pays twice; the report
    /// follows, and the scene is drawn anew only after it.
    void PayInstallReward() {
        const int game = ServerVersion;
        // Paid before, and the report lost on the way: it only goes again.
        if (kRewardPaid(Stores(), game).Get()) return Report(server::kPromotionRewardedPath, game);
        Buy(GetWorld(), {.item = "PromotionReward", .grant = [game](Storage& stores) {
                             Wallet(stores).Add(Currency::Gold, kInstallRewardGold);
                             kRewardPaid(stores, game).Set(1);
                         }});
        LogInfo("The install reward of a promoted game is paid.");
        Run(ReportThenReload(game));
    }

    Routine ReportThenReload(int game) {
        const auto call = Post(server::kPromotionRewardedPath, game);
        co_await UntilDone(call);
        GetWorld().LoadScene(GetWorld().SceneName());
    }

    void Offer() {
        const fs::path picture = DataFolder() / kPictureFile;
        std::error_code error;
        if (fs::exists(picture, error) && SpecialOfferBtn) SpecialOfferBtn->Show();
        if (kVideoReady(Stores(), ServerVersion).Get() != ServerVersion) {
            PromotionMedia& media = Service<PromotionMedia>();
            if (media.startedThisRun) return;
            media.startedThisRun = true;
            return FetchMedia(Video == "true" ? PictureLink : VideoLink);
        }
        const int checks = kChecksWithMedia(Stores()).Get();
        if (IsDue(checks)) {
            const int shown = kShowings(Stores(), ServerVersion).Get();
            if (shown + 1 <= HowOftenToShowInGeneral) {
                kShowings(Stores(), ServerVersion).Set(shown + 1);
                Video == "true" ? ShowVideo() : ShowPicture();
            }
        }
        kChecksWithMedia(Stores()).Set(checks + 1);
    }

    bool IsDue(int checks) const {
        if (checks == StartRewardShowUp || RewardRepeat_Intervall == -1) return true;
        return RewardRepeat_Intervall == 0 ? checks == 0 : checks % RewardRepeat_Intervall == 0;
    }

    /// A video offer fetches its video and its picture; a picture offer only the picture.
    void FetchMedia(const std::string& pictureLink) {
        PromotionMedia& media = Service<PromotionMedia>();
        if (Video == "true") media.Fetch(VideoLink, DataFolder() / kVideoFile, kVideoReady, ServerVersion);
        media.Fetch(pictureLink, DataFolder() / kPictureFile, kPictureReady, ServerVersion);
    }

    void ShowVideo() {
        const fs::path video = DataFolder() / kVideoFile;
        std::error_code error;
        if (!fs::exists(video, error) || !VideoPlayerGO) return FetchMedia(PictureLink);
        VideoPlayerGO->Owner().Show();
        if (RewardImage) RewardImage->Owner().Hide();
        if (VideoBorderGO) VideoBorderGO->Show();
        RewardPannelGO->Show();
        VideoPlayerGO->PlayFile(video);
    }

    void ShowPicture() {
        std::ifstream file(DataFolder() / kPictureFile, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::optional<ImageData> image =
            DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        if (!image || !RewardImage) return FetchMedia(PictureLink);
        RewardImage->picture = Texture::FromImage(std::move(*image), kPictureFile);
        RewardImage->Owner().Show();
        RewardPannelGO->Show();
    }

    std::shared_ptr<const HttpCall> Post(std::string_view path, int game) {
        return PostPromotion(GetWorld(), path, android_id, game);
    }
    void Report(std::string_view path, int game) { Post(path, game); }

    fs::path DataFolder() const { return GetWorld().Config().profileDir; }

    std::string android_id;
};

RC_COMPONENT(My_Reward_Server_System) {
    RC_FIELDS(THIS_GAME_VERSION, RewardPannelGO, promotedStoreLink);
    RC_OPTIONAL(RewardImage, SpecialOfferBtn, VideoPlayerGO, VideoBorderGO);
    RC_OPERATIONS(HideRewardPanel, DownloadNewGameBtnStrovian, Upate_CollectedVersion);
}

/// The launch report of a promoted game: when the promotion server names this game as the promoted one and has not
/// heard of its launch on this device, it hears of it now. It asks only for a device known by its games-service
/// identity.
class UploadVersionToServer : public GameComponent {
public:
    int THIS_GAME_VERSION = 1;
    int collectedVersion = 0;
    int ServerVersion = 0;

    void Upate_CollectedVersion() {
        PostPromotion(GetWorld(), server::kPromotionLaunchedPath, android_id, THIS_GAME_VERSION);
    }

private:
    void OnWake() override {
        android_id = kGamesServiceId(Stores()).Get();
        if (!android_id.empty() && Service<Backend>().IsOn()) Run(Check());
    }

    Routine Check() {
        const auto call = PostPromotion(GetWorld(), server::kPromotionCheckPath, android_id, THIS_GAME_VERSION);
        co_await UntilDone(call);
        if (!call->Reply().Succeeded()) co_return;
        const std::vector<std::string> fields = ReplyFields(call->Reply().body, 2);
        if (fields.size() > 0) collectedVersion = ParseInt(fields[0]).value_or(0);
        if (fields.size() > 1) ServerVersion = ParseInt(fields[1]).value_or(0);
        if (ServerVersion == THIS_GAME_VERSION && collectedVersion < ServerVersion) Upate_CollectedVersion();
    }

    std::string android_id;
};

RC_COMPONENT(UploadVersionToServer) {
    RC_FIELDS(THIS_GAME_VERSION);
    RC_OPERATIONS(Upate_CollectedVersion);
}

}  // namespace game
