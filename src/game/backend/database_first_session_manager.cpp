/*
 * Keeps one manager across scenes and turns purchases, pauses and quits into uploads by the
 * scene's UploadDB. OnWake claims the single place in Office and starts listening for purchases.
 * The UploadDB is looked up by its object's name after a scene load and again on demand, so each
 * upload first checks that there is one. The online fighter takes another way: its record is
 * posted straight through Backend.
 */
#include "game/backend/database_first_session_manager.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "game/backend/backend.h"
#include "game/backend/upload_db.h"
#include "game/core/notices.h"
#include "game/economy/shop_records.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "server/protocol.h"

namespace game {
namespace {

constexpr std::string_view kDatabaseObject = "DatabaseScript";

// The world's one place for the manager: Instance reads it, and OnWake fills it.
struct Office {
    Handle<Database_FirstSessionManager> holder;
};

}  // namespace

RC_COMPONENT(Database_FirstSessionManager) {
    RC_OPERATIONS(UpdateMP_Data_ToDB);
    declare.AddedByCode();
}

Database_FirstSessionManager& Database_FirstSessionManager::Instance(World& world) {
    if (const auto manager = world.Service<Office>().holder) return *manager;
    return world.CreateObject("Database_FirstSessionManager (Singleton)").Add<Database_FirstSessionManager>();
}

void Database_FirstSessionManager::OnWake() {
    Handle<Database_FirstSessionManager>& holder = Service<Office>().holder;
    // A second manager destroys its own object and returns before it listens, so a purchase is not
    // uploaded twice.
    if (holder) return Owner().Destroy();
    holder = this;
    Owner().Keep();
    Notices<PurchaseMade>::Of(GetWorld()).Listen(*this, [this](const PurchaseMade& made) { UploadPurchase(made); });
}

// Searches again on each call while the handle is empty, so an UploadDB that appears after the
// scene load is still found. The result can be empty, and callers must check it.
Handle<UploadDB> Database_FirstSessionManager::DatabaseScript() {
    if (!databaseScript) {
        LogDebug("Database_FirstSessionManager.Instance.databaseScript is null, finding in scene...");
        FindDatabaseScript();
    }
    return databaseScript;
}

void Database_FirstSessionManager::FindDatabaseScript() {
    if (const Handle<Object> object = GetWorld().Find(kDatabaseObject)) databaseScript = object->Get<UploadDB>();
}

void Database_FirstSessionManager::Upload(std::initializer_list<CloudChannel> channels) {
    if (!DatabaseScript()) return;
    for (const CloudChannel channel : channels) databaseScript->Connect(channel, Connection::Upload);
}

void Database_FirstSessionManager::UploadPurchase(const PurchaseMade& purchase) {
    if (!DatabaseScript()) return;
    std::vector<CloudChannel> changed{purchase.upload};
    for (const CurrencyAmount& price : purchase.paid)
        if (const std::optional<CloudChannel> channel = ChannelCarrying(price.currency)) changed.push_back(*channel);
    // The list may name a channel twice, as when two prices share one. Walking kCloudChannels
    // instead of the list connects each channel at most once, in that array's order: a list of B,
    // A, B gives A and B if A stands first there.
    for (const CloudChannel channel : kCloudChannels)
        if (std::ranges::find(changed, channel) != changed.end()) databaseScript->Connect(channel, Connection::Upload);
}

void Database_FirstSessionManager::OnSceneLoaded() {
    if (databaseScript) return LogDebug(" <color=lime>Connection with DB succesfull!</color> ");
    LogDebug(" <color=yellow>Establishing connection with DB...</color> ");
    FindDatabaseScript();
    if (databaseScript) return;
    // Scenes that change no progress go without one, so this is no fault.
    LogDebug("Database script not found!");
    LogDebug(" <color=red>Connection with DB NOT succesfull!</color> ");
}

void Database_FirstSessionManager::OnPause(bool paused) {
    // The end of a pause arrives here too, and uploads nothing.
    if (!paused) return;
    LogDebug(" <color=red>Application paused, uploading data...</color> ");
    UploadAll();
}

void Database_FirstSessionManager::OnQuit() {
    LogDebug(" <color=red>Application quit, uploading data...</color> ");
    UploadAll();
}

// CloudSave hears of a pause or quit after the components have, and then cuts the waits short.
void Database_FirstSessionManager::UploadAll() {
    if (DatabaseScript()) databaseScript->ConnectAll(Connection::Upload);
}

void Database_FirstSessionManager::UpdateMP_Data_ToDB() {
    // An empty record starts no post.
    if (std::string json = OnlineFighterRecord(GetWorld()); !json.empty()) Run(SendMPDataToDB(std::move(json)));
}

// The text is taken by value, so the routine owns it and does not depend on the caller's string.
Routine Database_FirstSessionManager::SendMPDataToDB(std::string json) {
    Backend& backend = Service<Backend>();
    // The identity comes from OnlineIdentity and the form goes through Post, not PostAsPlayer, so
    // the games-service sign-in is not checked here.
    const Form form = OnlineIdentity(
        Stores(),
        {{server::kOnlineFighterField, std::move(json)},
         {"mp_reputation", std::to_string(kOnlineReputation(Stores()).Get())},
         {"mp_ability_points", std::to_string(Wallet(Stores()).Balance(Currency::MultiplayerAbillityPoints))}});
    const auto call = backend.Post(server::kOnlineFighterUploadPath, form);
    co_await UntilDone(call);
    if (call->Reply().Succeeded())
        LogDebug("Fighter data uploaded to DB: {}", backend.ForLog(call->Reply()));
    else
        LogError("Error uploading fighter data to DB: {}", backend.ForLog(call->Reply()));
}

}  // namespace game
