/*
 * Moves saved data between the stores and the cloud, one channel at a time, and reports the result
 * to the scene. Transfers funnel through Start, which drops them while nobody is signed in, hands
 * them to the CloudSave service and runs Follow. Follow polls the transfer each frame; once it
 * ends, it redraws balances, calls the `restored` listeners or loads the scene named in
 * `sceneToLoad`. LoadAfterUpload only sets that name and a time limit, so its caller has to start
 * the upload. The wallet labels, the log panel and the developer check work without a transfer.
 */
#include "game/backend/upload_db.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend.h"
#include "game/backend/backend_records.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/sync/cloud_save.h"
#include "game/economy/account_records.h"
#include "game/economy/currency_displays.h"
#include "game/economy/wallet.h"
#include "game/services/games_service.h"
#include "game/shell/debug_switch.h"
#include "server/protocol.h"

namespace game {
namespace {

constexpr float kUsualWait = 0.3f;
constexpr float kFacilitiesUploadWait = 0.1f;
// Upper limit on how long a scene change is held back by an upload that does not end.
constexpr float kLongestWaitForScene = 5.0f;

constexpr std::string_view kWalletDisplay = "All_GlobalPoints_Prefab";

struct BalanceLabel {
    Currency currency;
    std::string_view descendant;
};

// The display's child names differ from the stored keys, so the two are paired here: the Silver
// balance, for one, is drawn by "Coins". A currency without a row is simply not drawn.
constexpr auto kBalanceLabels = std::to_array<BalanceLabel>({
    {Currency::Gold, "Gold"},
    {Currency::Silver, "Coins"},
    {Currency::Boosts, "Boost"},
    {Currency::PermanentBoosts, "PermanentBoost"},
    {Currency::AbillityPoints, "AbillityPoints"},
    {Currency::MultiplayerAbillityPoints, "MultiplayerAbillityPoints"},
});
constexpr std::string_view kExperienceLabel = "XP";

/// The wallet display's label of the balance stored under that key; empty for one that it does not show.
std::string_view LabelName(std::string_view currencyName) {
    // Experience is no Currency value, so it is matched before the table is searched.
    if (currencyName == kExperience.name) return kExperienceLabel;
    const auto label = std::ranges::find(kBalanceLabels, currencyName,
                                         [](const BalanceLabel& label) { return NameOf(label.currency); });
    return label != kBalanceLabels.end() ? label->descendant : std::string_view{};
}

/// Empty if the scene does not show that balance.
Handle<Object> LabelOf(World& world, std::string_view currencyName) {
    const std::string_view label = LabelName(currencyName);
    const Handle<Object> display = world.Find(kWalletDisplay);
    // A balance without a label is ruled out before the search, so Find is not asked for an empty
    // name. Callers must expect null.
    return !label.empty() && display ? display->Find(label) : nullptr;
}

// Both values travel as text: stage 3 is sent as `reward_stage` "3".
Form SeasonPassClaim(std::string type, int stage) {
    return {{"reward_type", std::move(type)}, {"reward_stage", std::to_string(stage)}};
}

}  // namespace

RC_ENUM(Connection, Upload, Download);

RC_COMPONENT(UploadDB) {
    RC_FIELDS(global_currencies_json, allEQ_json, restored);
    RC_OPTIONAL(debugIcon, SyncGO, logPanel, log);
    RC_OPERATIONS(ConnectToDB_GlobalCurrencies, ConnectToDB_GlobalCurrencies_Instant, ConnectToDB_FighterData,
                  ConnectToDB_Visuals, ConnectToDB_Facilities, SaveToDatabase, SynchronizeWithDB, DownloadFighterTest,
                  DownloadFacilities, GetGlobalCurrencies, Upload_Equipment, UploadGlobalCurrenciesBP,
                  UploadEquipment_BATTLEPASS, UploadGC_BattlePass_Points, UpdateMP_Data_ToDB, RefreshCurrencies,
                  RefreshCurrenciesLocal, SynchronizeData, DisableSyncPanel, LogPanel, CheckIfDev);
}

void UploadDB::OnStart() {
    kCurrentGameVersion(Stores()).Set(RINGCRAFT_VERSION);
    // The manager must exist by the time the game pauses or quits.
    Database_FirstSessionManager::Instance(GetWorld());
}

void UploadDB::ConnectToDB_GlobalCurrencies(Connection connection) {
    Connect(CloudChannel::Currencies, connection);
}

void UploadDB::ConnectToDB_GlobalCurrencies_Instant(Connection connection) {
    // Bypasses Connect, and with it the channel's usual wait.
    Start(CloudChannel::Currencies, connection, 0.0f);
}

void UploadDB::ConnectToDB_FighterData(Connection connection) {
    Connect(CloudChannel::Fighters, connection);
}

void UploadDB::ConnectToDB_Visuals(Connection connection) {
    Connect(CloudChannel::Equipment, connection);
}

void UploadDB::ConnectToDB_Facilities(Connection connection) {
    Connect(CloudChannel::Facilities, connection);
}

void UploadDB::Connect(CloudChannel channel, Connection connection) {
    // Only uploads of facilities get the short wait of 0.1 seconds; their downloads wait 0.3 like
    // everything else.
    const bool brief = channel == CloudChannel::Facilities && connection == Connection::Upload;
    Start(channel, connection, brief ? kFacilitiesUploadWait : kUsualWait);
}

void UploadDB::ConnectAll(Connection connection) {
    // Each channel gets its own transfer and its own Follow routine, so they can end in any order.
    for (const CloudChannel channel : kCloudChannels) Connect(channel, connection);
}

void UploadDB::SaveToDatabase() {
    ConnectAll(Connection::Upload);
    kChangedData(Stores()).Set(0);
}

void UploadDB::GetGlobalCurrencies() {
    // Keeps the first record's value, so the channel must build at least one. Nothing is sent.
    global_currencies_json = BuildRecords(GetWorld(), CloudChannel::Currencies).front().value;
}

void UploadDB::Upload_Equipment(bool battlepass) {
    allEQ_json = BuildRecords(GetWorld(), CloudChannel::Equipment).front().value;
    if (!battlepass) Connect(CloudChannel::Equipment, Connection::Upload);
}

void UploadDB::UploadGlobalCurrenciesBP(std::string reward_type, int reward_stage) {
    // The claim rides along with the upload as extra form fields, and the zero wait sends both
    // without the usual delay.
    Start(CloudChannel::Currencies, Connection::Upload, 0.0f, SeasonPassClaim(std::move(reward_type), reward_stage));
}

void UploadDB::UploadEquipment_BATTLEPASS(std::string reward_type, int reward_stage) {
    Start(CloudChannel::Equipment, Connection::Upload, 0.0f, SeasonPassClaim(std::move(reward_type), reward_stage));
}

void UploadDB::UploadGC_BattlePass_Points() {
    Start(CloudChannel::Currencies, Connection::Upload, 0.0f, {{"fight_won", "1"}});
}

void UploadDB::UpdateMP_Data_ToDB() {
    Database_FirstSessionManager::Instance(GetWorld()).UpdateMP_Data_ToDB();
}

// Being signed out ends the request here without a Follow: `restored` is not called, SyncGO stays
// as it is and no waiting scene is loaded. Extra fields reach uploads only; a download ignores
// them.
void UploadDB::Start(CloudChannel channel, Connection connection, float wait, Form extraFields) {
    if (!Service<GamesService>().SignedIn()) return LogDebug("The player is not signed in to the games service");
    CloudSave& cloud = Service<CloudSave>();
    const auto transfer = connection == Connection::Upload ? cloud.Upload(channel, wait, std::move(extraFields))
                                                           : cloud.Download(channel, wait, this);
    Run(Follow(channel, transfer));
}

// Shares ownership of the transfer, so its outcome stays readable across frames even if the cloud
// service lets go of it.
Routine UploadDB::Follow(CloudChannel channel, std::shared_ptr<const CloudTransfer> transfer) {
    while (transfer->outcome == CloudTransfer::Outcome::Pending) co_await NextFrame();

    // Runs however the transfer ended and in either direction, so a failed one also hides the
    // panel and redraws these four balances from the stores.
    if (channel == CloudChannel::Currencies) {
        if (SyncGO) SyncGO->Hide();
        for (const Currency currency :
             {Currency::Silver, Currency::Gold, Currency::Boosts, Currency::MultiplayerAbillityPoints})
            RefreshCurrenciesLocal(std::string(NameOf(currency)));
    }
    // A restored download calls the listeners and leaves a waiting scene alone. Any other end of a
    // currencies or fighters transfer, failure included, releases the scene; with both under way,
    // the first to end does so. Equipment and facilities never release it.
    if (transfer->outcome == CloudTransfer::Outcome::Restored)
        restored();
    else if (channel == CloudChannel::Currencies || channel == CloudChannel::Fighters)
        LoadAwaitedScene();
}

void UploadDB::LoadAfterUpload(std::string sceneName) {
    sceneToLoad = std::move(sceneName);
    // While signed out, Start runs no Follow that could release the scene, so it is loaded at once
    // instead of after the time limit.
    if (Service<GamesService>().SignedIn())
        Run(LoadAnyway());
    else
        LoadAwaitedScene();
}

Routine UploadDB::LoadAnyway() {
    // If the upload ends after 2 seconds, Follow loads the scene and empties the name, and this
    // call at 5 seconds then finds nothing to do.
    co_await RealSeconds(kLongestWaitForScene);
    LoadAwaitedScene();
}

void UploadDB::LoadAwaitedScene() {
    // The name is emptied before the load begins, so of the upload's end and the time limit only
    // the first to arrive loads the scene.
    if (!sceneToLoad.empty()) GetWorld().LoadScene(std::exchange(sceneToLoad, {}));
}

void UploadDB::RefreshCurrencies(std::string currencyName, int ValueInt) {
    const Handle<Object> widget = LabelOf(GetWorld(), currencyName);
    // Shows the number it is given without reading or changing the stores. A scene without the
    // label, or a label without a Text, is left alone.
    if (const Handle<Text> text = widget ? widget->Get<Text>() : nullptr) text->SetText(std::to_string(ValueInt));
}

void UploadDB::RefreshCurrenciesLocal(std::string currencyName) {
    // A label with a display of its own keeps that display's way of writing numbers.
    const Handle<Object> widget = LabelOf(GetWorld(), currencyName);
    if (const auto display = widget ? widget->GetInChildren<CurrencyDisplay>() : nullptr) return display->CountUp();
    // A balance that was never stored is shown as 0.
    RefreshCurrencies(currencyName, Stores().Obscured().Get(currencyName, 0));
}

// Only reveals the indicator and resets its color to opaque white; no transfer starts here.
void UploadDB::SynchronizeData() {
    if (!debugIcon) return;
    debugIcon->Owner().Show();
    debugIcon->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void UploadDB::DisableSyncPanel() {
    kSyncPanelDisabled(Stores()).Set(true);
}

void UploadDB::LogPanel(std::string logMessage, bool isCloseable) {
    // With `isCloseable` false the panel still opens, but its button is disabled and cannot
    // dismiss it.
    logPanel->GetInChildren<Button>()->SetEnabled(isCloseable);
    logPanel->Show();
    log->SetText(std::move(logMessage));
}

void UploadDB::CheckIfDev() {
    if (Service<GamesService>().SignedIn()) Run(CheckDevMode());
}

Routine UploadDB::CheckDevMode() {
    const auto call = Service<Backend>().PostAsPlayer(server::kDeveloperPath);
    co_await UntilDone(call);
    LogDebug("Developer check: {}", Service<Backend>().ForLog(call->Reply()));
    // Only a successful reply whose trimmed body parses to 1 goes on, so "1" followed by a line
    // break still counts. Otherwise the debug switch keeps its state, since nothing here turns it
    // off.
    if (!call->Reply().Succeeded() || ParseInt(Trim(call->Reply().body)) != 1) co_return;

    LogInfo("Dev Mode Enabled!");
    LogPanel("Dev (Log) Mode Enabled!", true);
    Service<DebugSwitch>().on = true;
}

}  // namespace game
