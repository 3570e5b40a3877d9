// The way into online play, which only the newest version of the game may take.

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/backend.h"
#include "game/services/games_service.h"
#include "game/shell/load_level.h"
#include "game/shell/version_rules.h"
#include "server/protocol.h"

namespace game {
namespace {

constexpr float kAskSeconds = 0.3f;
constexpr float kLeaveSeconds = 1.5f;
constexpr const char* kSignedOutId = "NoID";
constexpr const char* kApplicationVersion = RINGCRAFT_VERSION;

}  // namespace

/// Asks the backend for the newest version when its screen starts, tells an older game at once that an update is
/// out, and lets the online button on only once the answer has shown this game to be the newest.
class CheckVersion : public GameComponent {
public:
    Handle<LoadLevel> LL;
    Handle<Animator> mainMenu;
    Handle<Object> cancelBtn;
    Handle<Text> currentVersion;
    Handle<Text> updatedVersion;
    Handle<Object> logPanel;
    Handle<Text> log;
    /// Set once the answer has come and this game is not older.
    bool latestVersion = false;

    void CheckBuildVersion(std::string sceneName) {
        if (latestVersion) {
            Run(StartLevel(kLeaveSeconds, std::move(sceneName)));
            return;
        }
        LogPanel(Tr("You need to update to the latest version to play multiplayer!"), true);
        if (cancelBtn) cancelBtn->Hide();
    }

    void LogPanel(std::string logMessage, bool isCloseable) {
        if (const Handle<Button> close = logPanel->GetInChildren<Button>()) close->SetEnabled(isCloseable);
        logPanel->Show();
        log->SetText(std::move(logMessage));
    }

private:
    void OnStart() override {
        GamesService& games = Service<GamesService>();
        user_id = games.SignedIn() ? games.PlayerId() : kSignedOutId;
        Run(CheckInternet(kAskSeconds));
    }

    Routine CheckInternet(float waitTime) {
        co_await Seconds(waitTime);
        const auto call = Service<Backend>().Post(
            server::kMiscPath,
            {{server::kUserIdField, user_id}, {server::kMiscTypeField, std::string(server::kGameVersionType)}});
        co_await UntilDone(call);
        if (!call->Reply().Succeeded()) co_return;
        const std::optional<Json> reply = ParseJson(call->Reply().body);
        const std::optional<std::string> newest = reply ? AsText(Member(FirstElement(*reply), "value")) : std::nullopt;
        const auto order = newest ? CompareVersions(kApplicationVersion, *newest) : std::nullopt;
        if (!order) {
            LogWarning("The backend's game version cannot be read.");
            co_return;
        }
        latestVersion = *order != std::strong_ordering::less;
        if (latestVersion) co_return;
        if (currentVersion) currentVersion->SetText(kApplicationVersion);
        if (updatedVersion) updatedVersion->SetText(*newest);
        LogPanel(Tr("An updated version of the game is out! Please download it to get bugfixes and new features..."),
                 true);
    }

    Routine StartLevel(float waitTime, std::string sceneName) {
        if (mainMenu) mainMenu->SetTrigger("END");
        LL->SaveGameMode("Multiplayer");
        co_await Seconds(waitTime);
        LL->LoadLevel2(std::move(sceneName));
    }

    std::string user_id;
};

RC_COMPONENT(CheckVersion) {
    RC_FIELDS(LL, logPanel, log);
    RC_OPTIONAL(mainMenu, cancelBtn, currentVersion, updatedVersion);
    RC_OPERATIONS(CheckBuildVersion, LogPanel);
}

}  // namespace game
