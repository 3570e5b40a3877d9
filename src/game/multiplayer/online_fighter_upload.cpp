// The online fighter's upload, and the screens that leave only once the backend has what they changed: every sync
// rewrites the online fighter's file with the backend's copy.

#include "game/multiplayer/online_fighter_upload.h"

#include "engine/core/actions.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "game/backend/backend.h"
#include "game/backend/sync/channel.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/economy/wallet.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/shell/load_level.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

Routine UploadOnlineFighter(World& world, bool& taken) {
    taken = true;
    Storage& stores = world.Service<Storage>();
    std::string record = OnlineFighterRecord(world);
    if (record.empty() || kOnlineUserId(stores).Get() <= 0) co_return;
    const Form form{{server::kOnlineUserIdField, std::to_string(kOnlineUserId(stores).Get())},
                    {server::kOnlineKeyField, kOnlineKey(stores).Get()},
                    {server::kOnlineFighterField, std::move(record)},
                    {"mp_reputation", std::to_string(kOnlineReputation(stores).Get())},
                    {"mp_ability_points", std::to_string(Wallet(stores).Balance(Currency::MultiplayerAbillityPoints))}};
    Backend& backend = world.Service<Backend>();
    const auto call = backend.Post(server::kOnlineFighterUploadPath, form);
    co_await UntilDone(call);
    taken = call->Reply().Succeeded();
    if (!taken) LogError("The online fighter could not be uploaded: {}", backend.ForLog(call->Reply()));
}

/// The way out of the online fighter's editors, its moves and its training: the scene is loaded once the backend
/// has the fighter; after a failure the player stays, and `failed` tells him.
class OnlineFighterSave : public GameComponent {
public:
    Handle<LoadLevel> LL;
    Actions failed;

    void UpdateMP_Data_ToDB() { Run(Leave("")); }
    void SaveMPDataThenLoadScene(std::string scene) { Run(Leave(std::move(scene))); }

private:
    /// The online screens work on the fighter named under this key, the player's own unless it says otherwise.
    void OnWake() override {
        if (!kMultiplayerFighter(Stores()).Exists()) kMultiplayerFighter(Stores()).Set(std::string(kMyOnlineFighter));
    }

    Routine Leave(std::string scene) {
        if (busy) co_return;
        busy = true;
        bool taken = false;
        co_await UploadOnlineFighter(GetWorld(), taken);
        busy = false;
        if (!taken) co_return failed();
        if (!scene.empty()) LL->LoadLevelFuncInstant(scene);
    }

    bool busy = false;
};

RC_COMPONENT(OnlineFighterSave) {
    RC_FIELDS(LL);
    RC_OPTIONAL(failed);
    RC_OPERATIONS(UpdateMP_Data_ToDB, SaveMPDataThenLoadScene);
}

}  // namespace game
