#pragma once

#include <memory>
#include <string>

#include "engine/core/actions.h"
#include "game/backend/sync/channel.h"
#include "game/core/game_component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct CloudTransfer;

enum class Connection { Upload, Download };

/// A scene's door to the cloud save, on the object "DatabaseScript" (`use: backend/database`). While nobody is signed
/// in, nothing is sent. Uploads outlive the scene; downloads, and the handling of replies, end with it.
class UploadDB : public GameComponent {
public:
    /// The sync indicator, and the panel that a wallet upload hides when it is over.
    Handle<Image> debugIcon;
    Handle<Object> SyncGO;
    /// The developer's log panel, which is also its own close button.
    Handle<Object> logPanel;
    Handle<Text> log;
    /// Called after a download has changed the stores.
    Actions restored;

    /// For other features to send with requests of their own; filled by GetGlobalCurrencies and Upload_Equipment.
    std::string global_currencies_json;
    std::string allEQ_json;

    void ConnectToDB_GlobalCurrencies(Connection connection);
    void ConnectToDB_GlobalCurrencies_Instant(Connection connection);
    void ConnectToDB_FighterData(Connection connection);
    void ConnectToDB_Visuals(Connection connection);
    void ConnectToDB_Facilities(Connection connection);
    /// One channel, after its usual wait.
    void Connect(CloudChannel channel, Connection connection);
    void ConnectAll(Connection connection);

    /// Uploads all four channels and clears the changed-data flag.
    void SaveToDatabase();
    void SynchronizeWithDB() { ConnectAll(Connection::Download); }
    void DownloadFighterTest() { ConnectToDB_FighterData(Connection::Download); }
    void DownloadFacilities() { ConnectToDB_Facilities(Connection::Download); }
    /// Loads the scene once a wallet or fighters upload has ended, well or badly, or after a few seconds.
    void LoadAfterUpload(std::string sceneName);

    void GetGlobalCurrencies();
    /// Builds `allEQ_json`, and uploads the channel unless `battlepass` is set.
    void Upload_Equipment(bool battlepass);
    /// Uploads that also report a season-pass claim, or a won bout.
    void UploadGlobalCurrenciesBP(std::string reward_type, int reward_stage);
    void UploadEquipment_BATTLEPASS(std::string reward_type, int reward_stage);
    void UploadGC_BattlePass_Points();
    void UpdateMP_Data_ToDB();

    /// Redraw one balance of the scene's wallet display, by its key.
    void RefreshCurrencies(std::string currencyName, int ValueInt);
    void RefreshCurrenciesLocal(std::string currencyName);

    void SynchronizeData();
    void DisableSyncPanel();
    void LogPanel(std::string logMessage, bool isCloseable);
    /// Asks the backend whether the player is a developer, and if so opens the log panel and the debug console.
    void CheckIfDev();

private:
    void OnStart() override;
    void Start(CloudChannel channel, Connection connection, float wait, Form extraFields = {});
    Routine Follow(CloudChannel channel, std::shared_ptr<const CloudTransfer> transfer);
    Routine LoadAnyway();
    void LoadAwaitedScene();
    Routine CheckDevMode();

    /// Empty unless a scene change waits for an upload.
    std::string sceneToLoad;
};

}  // namespace game
