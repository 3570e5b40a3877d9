#pragma once

#include <initializer_list>
#include <string>

#include "game/backend/sync/channel.h"
#include "game/core/game_component.h"

namespace game {

class UploadDB;
struct PurchaseMade;

/// The backend manager: one object that survives scene loads, finds each scene's UploadDB, uploads what each purchase
/// changed, and uploads all four channels when the game is paused or quits.
class Database_FirstSessionManager : public GameComponent {
public:
    /// Creates the manager on first use.
    static Database_FirstSessionManager& Instance(World& world);

    /// What a feature calls after it has changed what these channels hold. Does nothing in a scene without an UploadDB.
    void Upload(std::initializer_list<CloudChannel> channels);
    /// The current scene's cloud-save component; empty if it has none.
    Handle<UploadDB> DatabaseScript();

    /// Posts the online fighter's save file to its online account.
    void UpdateMP_Data_ToDB();
    Routine SendMPDataToDB(std::string json);

private:
    void OnWake() override;
    void OnSceneLoaded() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void UploadAll();
    /// The channel that the purchase names and those that carry what it paid, each once.
    void UploadPurchase(const PurchaseMade& purchase);
    void FindDatabaseScript();

    Handle<UploadDB> databaseScript;
};

}  // namespace game
