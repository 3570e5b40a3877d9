// The online hub's controller: signing in, the profile sync of each visit, and the account's figures.

#include "game/multiplayer/online_hub.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/backend/sync/channel.h"
#include "game/core/notices.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/division_system.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_fighter_upload.h"
#include "game/multiplayer/online_message.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_profile.h"
#include "game/multiplayer/online_rules.h"
#include "game/services/ad_records.h"
#include "game/services/games_service.h"
#include "game/shell/load_level.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRetrySeconds = 0.3f;
constexpr float kReSyncSeconds = 1.0f;
constexpr float kShownSeconds = 1.0f;
constexpr float kEjectSeconds = 1.5f;
constexpr int kMostRetries = 2;

}  // namespace

void MultiplayerOnlineStats::ReSync() {
    message->LogPanel(Tr("Syncing data..."), false);
    CheckData(kReSyncSeconds);
}

void MultiplayerOnlineStats::Fake_Buy_Points(int amount) {
    if (!BuyOnlinePoints(GetWorld(), amount)) {
        if (goldShort.Empty()) return message->LogPanel(Tr("Not enough Gold."), true);
        return goldShort();
    }
    Redraw();
    Run(SendKept());
}

Routine MultiplayerOnlineStats::SendKept() {
    bool sent = false;
    co_await SendOnlinePosts(GetWorld(), sent);
}

void MultiplayerOnlineStats::OnStart() {
    LL->SaveGameMode("Multiplayer");
    if (!kOnlineFirstVisit(Stores()).Exists()) kOnlineFirstVisit(Stores()).Set(1);
    // Without an account known to this device or the backend, the player registers first.
    const bool known = kOnlineAccountOnBackend(Stores()).Get() == 1 || kOnlineUserName(Stores()).Exists();
    firstTimePanel->SetActive(!known);
    if (!Service<GamesService>().SignedIn()) LogWarning("The player is not signed in to the games service.");
    Redraw();
    if (kDivision(Stores()).Exists()) RedrawDivision();
    // Online points paid for an ad go to the backend as bought ones do.
    Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
        if (!paid.currency) return;
        Redraw();
        Run(SendKept());
    });
    if (kOnlineLoggedIn(Stores()).Exists())
        Follow(Visit());
    else if (kOnlineUserName(Stores()).Exists() || kOnlineAccountOnBackend(Stores()).Get() == 1)
        Run(FirstTimeLogin());
}

Routine MultiplayerOnlineStats::FirstTimeLogin() {
    GamesService& games = Service<GamesService>();
    if (!games.SignedIn() || games.PlayerId().empty() || games.DisplayName().empty()) {
        message->LogPanel(Tr("Username or ID do not exist. Try registering first!"), true);
        co_return;
    }
    message->LogPanel(Tr("Please wait..."), false);
    const auto call = Service<Backend>().PostAsPlayer(
        server::kOnlineLoginPath, {{server::kOnlineLoginIdField, games.PlayerId()}, {"mp_login_type", "a"}});
    co_await UntilDone(call);
    const std::optional<OnlineProfile> profile = ReadOnlineProfile(call->Reply().body);
    if (!profile && RefusalText(call->Reply().body) == server::kOnlineNoAccount) {
        // The backend has no account under this sign-in: whatever the device kept of one is void, and the player
        // registers.
        ForgetOnlineIdentity(Stores());
        kOnlineAccountOnBackend(Stores()).Set(0);
        Redraw();
        firstTimePanel->Show();
        message->LogPanel(Tr("Login Key invalid - Register an account first."), true);
        co_return;
    }
    if (!profile) {
        message->LogPanel(Tr("Something went wrong, try again!"), true);
        co_return;
    }
    StoreOnlineIdentity(Stores(), *profile);
    kOnlineExperience(Stores()).Set(profile->total_xp);
    Redraw();
    message->LogPanel(Tr("Data Synced!"), false);
    co_await Seconds(kShownSeconds);
    message->Hide();
    kOnlineAccountTakenOver(Stores()).Set(1);
    kOnlineLoggedIn(Stores()).Set(1);
    kOnlineAccountOnBackend(Stores()).Set(1);
    firstTimePanel->Hide();
    Follow(Visit());
}

Routine MultiplayerOnlineStats::Sync(float waitTime) {
    message->LogPanel(Tr("Syncing data..."), false);
    co_await Seconds(waitTime);
    // With the player's sign-in, when there is one, so that the backend can tell an id that it has since issued to
    // someone else from a wrong key.
    engine::Form identity = OnlineIdentity(Stores());
    if (const GamesService& games = Service<GamesService>(); games.SignedIn() && !games.PlayerId().empty())
        identity.push_back({server::kOnlineLoginIdField, games.PlayerId()});
    const auto call = Service<Backend>().Post(server::kOnlineProfilePath, std::move(identity));
    co_await UntilDone(call);
    std::optional<OnlineProfile> profile;
    switch (JudgeProfileReply(call->Reply(), profile)) {
        case SyncVerdict::Failed:
        case SyncVerdict::NoReply:
            if (call->Reply().status / 100 == 4) {
                message->LogPanel(Tr("Something went wrong, try again!"), true);
                co_return;
            }
            LogError("The online profile could not be fetched: {}", Service<Backend>().ForLog(call->Reply()));
            Redraw();
            if (connCounter < kMostRetries) {
                LogDebug("Attempting to connect again... {}", ++connCounter);
                CheckData(kRetrySeconds);
            } else {
                // The last try has failed: the player may close the message and play on with what is stored.
                connCounter = 0;
                message->LogPanel(Tr("Something went wrong, try again!"), true);
            }
            co_return;
        case SyncVerdict::NoAccount:
            // The backend no longer has the account that the device holds, as after its store was reset: the device
            // forgets it and signs in as a new device does, which brings the account back if the backend still
            // knows the player, or else leads to the registration. Once a visit, so that a backend that refuses
            // what its own sign-in gave ends at the message.
            if (signedInAgain) {
                message->LogPanel(Tr("Login Key invalid - Register an account first."), true);
                co_return;
            }
            signedInAgain = true;
            LogWarning("The backend no longer knows the online account: signing in again.");
            ForgetOnlineIdentity(Stores());
            Redraw();
            Follow(FirstTimeLogin());
            co_return;
        case SyncVerdict::Banned: message->LogPanel(Tr("You have been banned!"), true); co_return;
        case SyncVerdict::Ejected:
            if (message->banPanel) message->banPanel->Show();
            message->LogPanel(Tr("You have been banned!"), false);
            co_await Seconds(kEjectSeconds);
            LL->LoadLevelFuncInstant("MainMenu");
            co_return;
        case SyncVerdict::Profile: break;
    }
    ApplyOnlineProfile(Stores(), *profile);
    // An account whose fighter the backend has never had, a new one above all, sends the device's, so that other
    // players find him on the boards and in his club at his strength rather than at none.
    if (!profile->fighter) {
        bool taken = false;
        co_await UploadOnlineFighter(GetWorld(), taken);
    }
    Redraw();
    RedrawDivision();
    Notices<OnlineProfileSynced>::Of(GetWorld()).Publish({});
    loadedData = true;
    kOnlineConnected(Stores()).Set(1);
    message->LogPanel(Tr("Data Synced!"), false);
    co_await Seconds(kShownSeconds);
    message->Hide();
}

Routine MultiplayerOnlineStats::Upload() {
    bool taken = false;
    co_await UploadOnlineFighter(GetWorld(), taken);
    if (taken && saveThenLoadScene) LL->LoadLevelFuncInstant(sceneName);
}

int MultiplayerOnlineStats::kOnlineWinsShown() const {
    return FighterFile(Stores(), kMyOnlineFighter)[fighter_tag::kMultiplayerWins].Get();
}

int MultiplayerOnlineStats::kOnlineLossesShown() const {
    return FighterFile(Stores(), kMyOnlineFighter)[fighter_tag::kMultiplayerLoses].Get();
}

void MultiplayerOnlineStats::Redraw() {
    const int wins = kOnlineWinsShown(), losses = kOnlineLossesShown();
    username->SetText(kOnlineUserName(Stores()).GetOr(""));
    if (matchesTotal) matchesTotal->SetText(std::to_string(wins + losses));
    if (matchesWon) matchesWon->SetText(std::to_string(wins));
    if (matchesLost) matchesLost->SetText(std::to_string(losses));
    if (winPCT) winPCT->SetText(WinRateText(wins, losses));
    if (totalXP) totalXP->SetText(std::to_string(kOnlineExperience(Stores()).Get()));
    // The account's own reputation, and what the online fighter's gear adds to it.
    if (reputation) reputation->SetText(std::to_string(OnlineReputation(GetWorld())));
    if (abilityPoints)
        abilityPoints->SetText(std::to_string(Wallet(Stores()).Balance(Currency::MultiplayerAbillityPoints)));
    // A player who chose no country has the default one, shown by its own flag and name.
    const std::string shownCountry = kOnlineCountry(Stores()).GetOr(server::kOnlineDefaultCountry);
    if (country) {
        if (!countryNames) countryNames.emplace(Service<Resources>());
        country->SetText(countryNames->Caption(shownCountry));
    }
    if (countryFlag) countryFlag->SetPicture(FlagPicture(shownCountry));
    if (energy) energy->SetText(fmt::format("{}/5", kOnlineEnergy(Stores()).GetOr(5)));
}

Routine MultiplayerOnlineStats::Visit() {
    message->LogPanel(Tr("Syncing data..."), false);
    bool sent = false;
    co_await SendOnlinePosts(GetWorld(), sent);
    if (const Handle<DivisionSystem> divisions = Owner().Get<DivisionSystem>())
        divisions->ApplyPendingChange();
    else
        CheckData(kFirstSyncSeconds);
}

void MultiplayerOnlineStats::RedrawDivision() {
    if (const Handle<DivisionSystem> divisions = Owner().Get<DivisionSystem>()) divisions->DivisionCheck();
}

RC_COMPONENT(MultiplayerOnlineStats) {
    RC_FIELDS(message, firstTimePanel, username, LL);
    RC_OPTIONAL(matchesTotal, matchesWon, matchesLost, winPCT, globalRank, totalXP, reputation, abilityPoints, country,
                countryFlag, energy, goldShort);
    RC_OPERATIONS(CheckData, StopSync, ReSync, Login_FirstTime, UpdateMP_Data_ToDB, SaveMPDataThenLoadScene,
                  Fake_Buy_Points);
}

}  // namespace game
