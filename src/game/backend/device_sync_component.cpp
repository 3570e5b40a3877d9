// The older sync of the whole progress, keyed by the device rather than by the player's account.

#include <algorithm>

#include "engine/cipher/cipher.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/machine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend.h"
#include "game/backend/device_sync.h"
#include "game/core/game_component.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

/// 1 uploads the device's progress at the next sync, 0 takes the stored one.
inline constexpr ObscuredKey<int> kUpdateDirection{"isUpdateDB"};
inline constexpr ObscuredKey<int> kFirstTimeOnline{"FirstTimeOnline"};

constexpr std::array<std::string_view, 13> kUploadScenes{
    "MainMenu", "MultiplayerCustomization", "Customization", "MMA_GameScene", "GoldShop", "Multiplayer", "Store",
    "Moves",    "MovesMultiplayer",         "Career",        "Training",      "Club",     "Ch_Tree"};

/// How long a device that the backend does not know waits before its first record is made.
constexpr float kFirstRecordSeconds = 5.0f;
/// How long an incomplete record waits before it is asked for again.
constexpr float kAgainSeconds = 1.5f;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

/// Sends the device's whole progress to the backend, or takes it from there, as "isUpdateDB" says. It needs no
/// sign-in: the device is named by a digest of its id, never by the id itself.
class DeviceSync : public GameComponent {
public:
    /// The obscured keys whose values travel in the progress text; nothing else is ever stored from it.
    List<std::string> PlayerPrefStrings;
    Handle<Object> SyncGO;
    Handle<Image> debugIcon;
    Handle<Text> databaseDebug;
    /// Where an upload leads once it is done.
    bool saveLoadScene = false;
    std::string sceneToLoad;

    void UpdateDB() { Begin(kUploadScenes, 1, 0.3f); }
    void UploadToDB() { Begin(std::array{std::string_view("MainMenu")}, 1, 0.3f); }
    void UpdateDB_MainMenu() { Begin(std::array{std::string_view("MainMenu")}, 0, 0.3f); }
    void UpdateDB_Multiplayer() { Begin(std::array{std::string_view("Multiplayer")}, 0, 0.5f); }

private:
    void OnStart() override { android_id = ToHex(Sha256(DeviceId())); }

    void Begin(std::span<const std::string_view> scenes, int direction, float waitTime) {
        Tint(kWhite);
        if (std::ranges::find(scenes, GetWorld().SceneName()) == scenes.end()) return;
        kUpdateDirection(Stores()).Set(direction);
        Run(StartDBProcess(waitTime));
    }

    Routine StartDBProcess(float waitTime) {
        co_await Seconds(waitTime);
        if (SyncGO) SyncGO->Show();
        World& world = GetWorld();
        const std::vector<std::string> keys(PlayerPrefStrings.begin(), PlayerPrefStrings.end());
        const std::array<std::string, 3> texts{ProgressText(world, keys), FightersText(world), MovesText(world)};

        const auto call = Service<Backend>().Post(
            server::kDeviceSyncGetPath,
            {{server::kDeviceIdField, android_id}, {server::kDeviceSyncValueField, std::string("ALL")}});
        co_await UntilDone(call);
        if (!call->Reply().Succeeded()) {
            if (SyncGO) SyncGO->Hide();
            co_return Tint(kRed);
        }
        const bool known = call->Reply().body != server::kNoSuchDevice;
        const std::optional<Json> stored = known ? ParseJson(call->Reply().body) : std::nullopt;
        if (known && !stored) {
            if (SyncGO) SyncGO->Hide();
            co_return Tint(kRed);
        }
        co_await NextFrame();

        const int direction = kUpdateDirection(Stores()).Get();
        if (direction == 0 && known) co_return Download(FirstElement(*stored));
        if (direction != 0 && direction != 1) co_return;
        if (!known && direction == 0) {
            Say("No ID, uploading/updating new entry...");
            Tint(kRed);
            // A device that the backend has never seen waits a moment before its first record is made.
            if (SyncGO) SyncGO->Hide();
            Tint(kWhite);
            co_await Seconds(kFirstRecordSeconds);
            Say(kUpdateDirection(Stores()).Get() == 1 ? "CREATING DATABASE..." : "Creating new data...");
        } else {
            Say(known ? "New ID, uploading/updating new entry..." : "Uploading Data to server...");
            Tint(kWhite);
        }
        // A device that the backend does not know yet posts to the first folder; its record is the same.
        co_await Upload(known || direction == 0 ? server::kDeviceSyncUploadPath : server::kDeviceSyncFirstUploadPath,
                        texts);
    }

    Routine Upload(std::string_view path, const std::array<std::string, 3> texts) {
        Form form{{server::kDeviceIdField, android_id}};
        for (std::size_t i = 0; i < texts.size(); ++i) form.push_back({server::kDeviceSyncTexts[i], texts[i]});
        const auto call = Service<Backend>().Post(path, std::move(form));
        co_await UntilDone(call);
        if (SyncGO) SyncGO->Hide();
        Tint(kWhite);
        if (saveLoadScene && !sceneToLoad.empty()) GetWorld().LoadScene(sceneToLoad);
    }

    /// Takes the stored progress in one frame, so that a kill keeps all of it or none. A record that lacks a part is
    /// asked for again 1.5 s later, for as long as the scene lives: whatever it has by then is taken, and it is taken
    /// whole once it is whole. A record with moves left empty is taken as it is and ends the sync unmarked.
    void Download(const Json& record) {
        const std::optional<std::string> progress = AsText(Member(record, "GameProgress"));
        if (!progress || progress->empty()) return Again();
        Say("DOWNLOADING DATA...");
        World& world = GetWorld();
        const std::vector<std::string> keys(PlayerPrefStrings.begin(), PlayerPrefStrings.end());
        ReadProgress(world, *progress, keys);
        const std::optional<std::string> fighters = AsText(Member(record, "Fighters"));
        if (!fighters || fighters->empty()) return Again();
        ReadFighters(world, *fighters);
        const std::optional<std::string> moves = AsText(Member(record, "Others"));
        if (!moves) return Again();
        if (SyncGO) SyncGO->Hide();
        if (moves->empty()) return;
        ReadMoves(world, *moves);
        kFirstTimeOnline(Stores()).Set(1);
        kUpdateDirection(Stores()).Set(0);
        Tint(kGreen);
    }

    void Again() {
        if (SyncGO) SyncGO->Hide();
        Run(StartDBProcess(kAgainSeconds));
    }

    void Tint(Color color) {
        if (debugIcon) {
            debugIcon->Owner().Show();
            debugIcon->color = color;
        }
    }
    void Say(const char* status) {
        if (databaseDebug) databaseDebug->SetText(status);
    }

    std::string android_id;
};

RC_COMPONENT(DeviceSync) {
    RC_FIELDS(PlayerPrefStrings, saveLoadScene, sceneToLoad);
    RC_OPTIONAL(SyncGO, debugIcon, databaseDebug);
    RC_OPERATIONS(UpdateDB, UploadToDB, UpdateDB_MainMenu, UpdateDB_Multiplayer);
}

}  // namespace game
