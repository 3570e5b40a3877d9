// Small components through which a scene's controls reach the cloud save. Only content names them.

#include "engine/core/declare.h"
#include "game/backend/backend_records.h"
#include "game/backend/upload_db.h"
#include "game/economy/wallet.h"

namespace game {
namespace {

void UploadAllButFacilities(UploadDB& udb) {
    for (const CloudChannel channel : {CloudChannel::Currencies, CloudChannel::Fighters, CloudChannel::Equipment})
        udb.Connect(channel, Connection::Upload);
}

}  // namespace

/// Leaves a scene by way of an upload.
class SaveToDB : public GameComponent {
public:
    Handle<UploadDB> udb;

    void SetChangedData() { kChangedData(Stores()).Set(1); }

    /// Skips the upload if nothing has changed.
    void SaveThenLoadScene(std::string SceneName) {
        if (kChangedData(Stores()).Get() != 1) {
            GetWorld().LoadScene(SceneName);
            return;
        }
        udb->SaveToDatabase();
        udb->LoadAfterUpload(SceneName);
    }

    void SaveFromTrainGoToScene(std::string SceneName) {
        UploadAllButFacilities(*udb);
        udb->LoadAfterUpload(SceneName);
    }
};

RC_COMPONENT(SaveToDB) {
    RC_FIELDS(udb);
    RC_OPERATIONS(SetChangedData, SaveThenLoadScene, SaveFromTrainGoToScene);
}

class UpdateDatabase : public GameComponent {
public:
    Handle<UploadDB> udb;

    void UpdateToDatabase() { UploadAllButFacilities(*udb); }
};

RC_COMPONENT(UpdateDatabase) {
    RC_FIELDS(udb);
    RC_OPERATIONS(UpdateToDatabase);
}

// The device sync needs no forwarder: it sits on the same object, and a control calls DeviceSync.UpdateDB itself.

class DeveloperPanelPopUp : public GameComponent {
public:
    void OpenDevNextLoad() { kDeveloperPanelPop(Stores()).Set(true); }

private:
    void OnStart() override {
        if (kDeveloperPanelPop(Stores()).Get()) kDeveloperPanelPop(Stores()).Set(false);
    }
};

RC_COMPONENT(DeveloperPanelPopUp) {
    declare.IsADebugAid();
    RC_OPERATIONS(OpenDevNextLoad);
}

}  // namespace game
