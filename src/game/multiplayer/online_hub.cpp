// The online hub: signing in, registering, the profile sync and the divisions.

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/actions.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/backend/backend_records.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/sync/channel.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/divisions.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_fighter_upload.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_profile.h"
#include "game/multiplayer/won_rewards.h"
#include "game/services/ad_records.h"
#include "game/services/games_service.h"
#include "game/shell/load_level.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFirstSyncSeconds = 0.1f;
constexpr float kRetrySeconds = 0.3f;
constexpr float kReSyncSeconds = 1.0f;
constexpr float kShownSeconds = 1.0f;
constexpr float kEjectSeconds = 1.5f;
constexpr int kMostRetries = 2;
constexpr const char* kDefaultCountry = "CORVANE";

constexpr ObscuredKey<std::string> kDivisionClaimed{"Multiplayer_DivisionPromotion_{}_Claimed"};

Slot<std::string> ClaimKey(Storage& stores, const server::OnlineDivision& division) {
    return kDivisionClaimed(stores, std::string(division.name));
}

/// Why a user name as entered cannot be taken, or null: 3 to 14 characters, spaces counted.
const char* NameRefusal(std::string_view entered) {
    const auto characters = std::ranges::count_if(entered, [](unsigned char c) { return (c & 0xC0) != 0x80; });
    if (entered.empty()) return "Username can't be empty.";
    if (characters <= 2) return "Username must contain more than 3 (two) characters.";
    if (characters >= 15) return "Username must contain less than 15 (fifteen) characters.";
    return nullptr;
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

constexpr ObscuredKey<std::string> kSentFighterName{"!MP_FNAME"};
constexpr ObscuredKey<std::string> kSentFighterSurname{"!MP_FSURNAME"};
constexpr float kRenameDelaySeconds = 1.0f;
constexpr float kRenamePatienceSeconds = 3.0f;

const server::OnlineDivision& DivisionAt(int index) {
    return server::kOnlineDivisions[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(server::kOnlineDivisions.size()) - 1))];
}

}  // namespace

/// The message panel of the online screens: a text, and a close button that a message may leave out. A message without
/// one stands for `kLongestWaitSeconds` at most: whatever it waits for has failed for the player then, who may close
/// it and play on with what is stored. What was waited for may still answer later and show its own message.
class OnlineMessage : public GameComponent {
public:
    Handle<Object> logPanel;
    Handle<Text> log;
    Handle<Object> banPanel;

    static constexpr float kLongestWaitSeconds = 10.0f;

    void LogPanel(std::string text, bool isCloseable) {
        if (const Handle<Button> close = logPanel->GetInChildren<Button>()) close->SetEnabled(isCloseable);
        if (const Handle<Object> cross = logPanel->Find("CloseButton")) cross->SetActive(isCloseable);
        logPanel->Show();
        log->SetText(std::move(text));
        waiting.Cancel();
        if (!isCloseable) waiting = After(kLongestWaitSeconds, [this] { GiveUp(); });
    }
    void Hide() {
        waiting.Cancel();
        logPanel->Hide();
    }

private:
    void GiveUp() {
        LogWarning("An online message waited too long: \"{}\"", log->text);
        LogPanel(Tr("Something went wrong, try again!"), true);
    }

    RoutineHandle waiting;
};

RC_COMPONENT(OnlineMessage) {
    RC_FIELDS(logPanel, log);
    RC_OPTIONAL(banPanel);
}

class DivisionSystem;

/// The hub's controller: signs the player in, fetches the profile at every visit and shows it, and sends what the
/// device keeps for the backend before it asks.
class MultiplayerOnlineStats : public GameComponent {
public:
    Handle<OnlineMessage> message;
    Handle<Object> firstTimePanel;
    Handle<Text> username;
    Handle<Text> matchesTotal;
    Handle<Text> matchesWon;
    Handle<Text> matchesLost;
    Handle<Text> winPCT;
    Handle<Text> globalRank;
    Handle<Text> totalXP;
    Handle<Text> reputation;
    Handle<Text> abilityPoints;
    Handle<Text> country;
    Handle<Image> countryFlag;
    Handle<Text> energy;
    Handle<LoadLevel> LL;
    /// Short of the Gold for online points: the refusal and a way to more Gold.
    Actions goldShort;

    bool loadedData = false;
    int connCounter = 0;

    void CheckData(float waitTime) { Follow(Sync(waitTime)); }
    /// The player closed the message: the sync under way stops, retries and all, and he plays on with what is stored.
    void StopSync() {
        syncing.Cancel();
        connCounter = 0;
    }
    /// Runs the visit's steps towards the sync one at a time: the steps start in place of any under way, whose late
    /// replies then change nothing.
    void Follow(Routine steps) {
        syncing.Cancel();
        syncing = Run(std::move(steps));
    }
    void ReSync() {
        message->LogPanel(Tr("Syncing data..."), false);
        CheckData(kReSyncSeconds);
    }
    void Login_FirstTime() { Run(FirstTimeLogin()); }

    void UpdateMP_Data_ToDB() { Run(Upload()); }
    /// Buys online points for Gold; see `BuyOnlinePoints`.
    void Fake_Buy_Points(int amount) {
        if (!BuyOnlinePoints(GetWorld(), amount)) {
            if (goldShort.Empty()) return message->LogPanel(Tr("Not enough Gold."), true);
            return goldShort();
        }
        Redraw();
        Run(SendKept());
    }

    /// Uploads the online fighter and leaves for the scene once the backend has it; a failed upload stays.
    void SaveMPDataThenLoadScene(std::string scene) {
        saveThenLoadScene = true;
        sceneName = std::move(scene);
        UpdateMP_Data_ToDB();
    }

    /// The account's figures as the device holds them.
    void Redraw();
    /// Sends what the device keeps for the backend.
    Routine SendKept() {
        bool sent = false;
        co_await SendOnlinePosts(GetWorld(), sent);
    }

private:
    void OnStart() override {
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

    /// What the bouts left for the backend goes first, so that the division report meets the backend's own count.
    Routine Visit();

    Routine FirstTimeLogin() {
        GamesService& games = Service<GamesService>();
        if (!games.SignedIn() || games.PlayerId().empty() || games.DisplayName().empty()) {
            message->LogPanel(Tr("Username or ID do not exist. Try registering first!."), true);
            co_return;
        }
        message->LogPanel(Tr("Please wait..."), false);
        const auto call = Service<Backend>().PostAsPlayer(
            server::kOnlineLoginPath, {{server::kOnlineLoginIdField, games.PlayerId()}, {"mp_login_type", "a"}});
        co_await UntilDone(call);
        const std::optional<OnlineProfile> profile = ReadOnlineProfile(call->Reply().body);
        if (!profile) {
            message->LogPanel(RefusalText(call->Reply().body) == server::kOnlineNoAccount
                                  ? Tr("Login Key invalid - Register an account first.")
                                  : Tr("Something went wrong, try again!"),
                              true);
            co_return;
        }
        StoreOnlineIdentity(Stores(), *profile);
        kOnlineExperience(Stores()).Set(profile->total_xp);
        Redraw();
        message->LogPanel(Tr("Data Synced!"), false);
        co_await Seconds(kShownSeconds);
        message->Hide();
        kOnlineLoggedIn(Stores()).Set(1);
        kOnlineAccountOnBackend(Stores()).Set(1);
        firstTimePanel->Hide();
        Follow(Visit());
    }

    Routine Sync(float waitTime) {
        message->LogPanel(Tr("Syncing data..."), false);
        co_await Seconds(waitTime);
        const auto call = Service<Backend>().Post(server::kOnlineProfilePath, IdentityForm());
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
                message->LogPanel(Tr("Login Key invalid - Register an account first."), true);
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
        Redraw();
        RedrawDivision();
        Notices<OnlineProfileSynced>::Of(GetWorld()).Publish({});
        loadedData = true;
        kOnlineConnected(Stores()).Set(1);
        message->LogPanel(Tr("Data Synced!"), false);
        co_await Seconds(kShownSeconds);
        message->Hide();
    }

    Routine Upload() {
        bool taken = false;
        co_await UploadOnlineFighter(GetWorld(), taken);
        if (taken && saveThenLoadScene) LL->LoadLevelFuncInstant(sceneName);
    }

    void RedrawDivision();

    Form IdentityForm() const {
        return {{server::kOnlineUserIdField, std::to_string(kOnlineUserId(Stores()).Get())},
                {server::kOnlineKeyField, kOnlineKey(Stores()).Get()}};
    }

    int kOnlineWinsShown() const {
        return FighterFile(Stores(), kMyOnlineFighter)[fighter_tag::kMultiplayerWins].Get();
    }
    int kOnlineLossesShown() const {
        return FighterFile(Stores(), kMyOnlineFighter)[fighter_tag::kMultiplayerLoses].Get();
    }

    bool saveThenLoadScene = false;
    std::string sceneName;
    std::optional<Countries> countryNames;
    RoutineHandle syncing;
};

void MultiplayerOnlineStats::Redraw() {
    const int wins = kOnlineWinsShown(), losses = kOnlineLossesShown();
    username->SetText(kOnlineUserName(Stores()).GetOr(""));
    if (matchesTotal) matchesTotal->SetText(std::to_string(wins + losses));
    if (matchesWon) matchesWon->SetText(std::to_string(wins));
    if (matchesLost) matchesLost->SetText(std::to_string(losses));
    if (winPCT) winPCT->SetText(WinRateText(wins, losses));
    if (totalXP) totalXP->SetText(std::to_string(kOnlineExperience(Stores()).Get()));
    // The account's own reputation, and what the online fighter's gear adds to it.
    if (reputation)
        reputation->SetText(std::to_string(kOnlineReputation(Stores()).Get() + OnlineGearReputation(GetWorld())));
    if (abilityPoints)
        abilityPoints->SetText(std::to_string(Wallet(Stores()).Balance(Currency::MultiplayerAbillityPoints)));
    // A player who chose no country has the default one, shown by its own flag and name.
    const std::string shownCountry = kOnlineCountry(Stores()).GetOr(kDefaultCountry);
    if (country) {
        if (!countryNames) countryNames.emplace(Service<Resources>());
        country->SetText(countryNames->Caption(shownCountry));
    }
    if (countryFlag) countryFlag->SetPicture(FlagPicture(shownCountry));
    if (energy) energy->SetText(fmt::format("{}/5", kOnlineEnergy(Stores()).GetOr(5)));
}

RC_COMPONENT(MultiplayerOnlineStats) {
    RC_FIELDS(message, firstTimePanel, username, LL);
    RC_OPTIONAL(matchesTotal, matchesWon, matchesLost, winPCT, globalRank, totalXP, reputation, abilityPoints, country,
                countryFlag, energy, goldShort);
    RC_OPERATIONS(CheckData, StopSync, ReSync, Login_FirstTime, UpdateMP_Data_ToDB, SaveMPDataThenLoadScene,
                  Fake_Buy_Points);
}

/// The win-streak bag: a mark for each won bout, or each marker of a won ring bout, and at ten the bag pays a draw of
/// reputation, Gold and online points. The backend hears of the new totals from a kept post, in the frame that pays.
class MultiplayerStats : public GameComponent {
public:
    Handle<MultiplayerOnlineStats> MOS;
    List<Handle<Object>> winStreaks;
    Handle<Object> claimBtn;
    Handle<Object> roundStreakBagRewards;
    Handle<Text> reputation;
    Handle<Text> gold;
    Handle<Text> multiplayerAbilityPoints;
    Actions paid;

    int winStreak = 0;

    void CheckRoundPointStreak() {
        winStreak = std::clamp(kOnlineWinStreak(Stores()).Get(), 0, kOnlineWinStreakBag);
        for (int mark = 0; mark < winStreaks.Count(); ++mark) winStreaks[mark]->SetActive(mark < winStreak);
        claimBtn->SetActive(winStreak >= kOnlineWinStreakBag);
    }

    void ClaimRoundBag() {
        CheckRoundPointStreak();
        if (winStreak < kOnlineWinStreakBag) return;
        const int addedReputation = Rng().Int(100, 201), addedGold = Rng().Int(50, 151), points = Rng().Int(20, 51);
        kOnlineReputation(Stores()).Add(addedReputation);
        Wallet(Stores()).Add(Currency::Gold, addedGold);
        Wallet(Stores()).Add(Currency::MultiplayerAbillityPoints, points);
        kOnlineWinStreak(Stores()).Set(0);
        KeepOnlineBalances(GetWorld());
        reputation->SetText(std::to_string(addedReputation));
        gold->SetText(std::to_string(addedGold));
        multiplayerAbilityPoints->SetText(std::to_string(points));
        roundStreakBagRewards->Show();
        paid();
        CheckRoundPointStreak();
        MOS->Redraw();
        Database_FirstSessionManager::Instance(GetWorld()).Upload({CloudChannel::Currencies});
        MOS->Run(MOS->SendKept());
    }

private:
    void OnStart() override { CheckRoundPointStreak(); }
};

RC_COMPONENT(MultiplayerStats) {
    RC_FIELDS(MOS, winStreaks, claimBtn, roundStreakBagRewards, reputation, gold, multiplayerAbilityPoints);
    RC_OPTIONAL(paid);
    RC_OPERATIONS(CheckRoundPointStreak, ClaimRoundBag);
}

/// What the last won online bout paid, shown once on the hub's next visit, unless a division change waits to be shown.
class AfterFightRewardPanel : public GameComponent {
public:
    Handle<Object> rewardPanel;
    Handle<Text> goldText;
    Handle<Text> cashText;
    Handle<Text> experienceText;
    Handle<Text> mapText;
    Handle<Text> reputationText;

private:
    void OnStart() override {
        if (!kOnlineRewardPanel(Stores()).Exists()) return;
        if (!kDivisionChange(Stores()).Exists()) rewardPanel->Show();
        for (const auto& [text, key] : {std::pair{goldText, kOnlineRewardGold},
                                        {cashText, kOnlineRewardCash},
                                        {experienceText, kOnlineRewardExperience},
                                        {mapText, kOnlineRewardPoints},
                                        {reputationText, kOnlineRewardReputation}}) {
            text->SetText(std::to_string(key(Stores()).Get()));
            key(Stores()).Delete();
        }
        kOnlineRewardPanel(Stores()).Delete();
    }
};

RC_COMPONENT(AfterFightRewardPanel) {
    RC_FIELDS(rewardPanel, goldText, cashText, experienceText, mapText, reputationText);
}

/// The online fighter on show in the hub, at his strength with his boosts, and shown again after each sync, which
/// rewrites his file with the backend's copy.
class ShowMultiplayerFighter : public GameComponent {
public:
    Handle<FighterStand> stand;
    Handle<FighterCard> card;
    Actions boosted;
    Actions refused;

    void ShowFighter() {
        const std::string name = Fighter();
        const FighterFile file(Stores(), name);
        if (!file.Exists()) return;
        const FighterStats fighter = LoadOwnFighter(GetWorld(), name);
        stand->Show(fighter);
        if (card) card->Show(fighter, file.Boosts());
    }

    /// Spends one permanent boost on the online fighter: all his attributes 1 % stronger for good.
    void PermanentBoost() {
        Wallet(Stores()).Mirror(Currency::PermanentBoosts);
        const Offer boost{
            .item = std::string(NameOf(Currency::PermanentBoosts)),
            .prices = {{Currency::PermanentBoosts, 1}},
            .grant = [fighter = Fighter()](Storage& stores) { kPermanentBoost(stores, fighter).Add(1); },
        };
        const Receipt receipt = Buy(GetWorld(), boost);
        if (receipt.Repeated()) return;
        if (!receipt) return refused();
        ShowFighter();
        boosted();
    }

private:
    std::string Fighter() const { return kMultiplayerFighter(Stores()).GetOr(std::string(kMyOnlineFighter)); }

    void OnStart() override {
        ShowFighter();
        Notices<OnlineProfileSynced>::Of(GetWorld()).Listen(*this, [this](const OnlineProfileSynced&) {
            ShowFighter();
        });
    }
};

RC_COMPONENT(ShowMultiplayerFighter) {
    RC_FIELDS(stand);
    RC_OPTIONAL(card, boosted, refused);
    RC_OPERATIONS(ShowFighter, PermanentBoost);
}

/// The registration panel of the hub, shown while the player has no online account.
class MultiplayerUsernameCreator : public GameComponent {
public:
    Handle<InputField> usernameField;
    Handle<OnlineMessage> message;
    Handle<LoadLevel> LL;
    bool usernameFilled = false;

    void CheckInfo(bool isLogin) {
        if (isLogin) return Login();
        const std::string entered = usernameField->text;
        if (const char* refusal = NameRefusal(entered)) return message->LogPanel(Tr(refusal), true);
        usernameFilled = true;
        std::string name = entered;
        std::erase(name, ' ');
        usernameField->text = name;
        Run(AttemptRegistration(std::move(name)));
    }

private:
    void OnStart() override {
        GamesService& games = Service<GamesService>();
        if (games.SignedIn() && usernameField->text.empty()) usernameField->text = games.DisplayName();
        if (!kOnlineCountry(Stores()).Exists()) kOnlineCountry(Stores()).Set(kDefaultCountry);
    }

    void Login() {
        if (const Handle<MultiplayerOnlineStats> hub = GetWorld().Scene().GetInChildren<MultiplayerOnlineStats>())
            hub->Login_FirstTime();
    }

    Routine AttemptRegistration(std::string name) {
        if (name.empty()) co_return;
        GamesService& games = Service<GamesService>();
        if (!games.SignedIn()) {
            message->LogPanel(Tr("Username or ID do not exist. Try registering first!."), true);
            co_return;
        }
        message->LogPanel(Tr("Please wait..."), false);
        const auto call = Service<Backend>().PostAsPlayer(
            server::kOnlineLoginPath, {{server::kOnlineLoginIdField, games.PlayerId()},
                                       {"mp_login_type", "a"},
                                       {server::kOnlineLoginNameField, name},
                                       {server::kOnlineCountryField, kOnlineCountry(Stores()).Get()}});
        co_await UntilDone(call);
        const std::optional<OnlineProfile> profile = ReadOnlineProfile(call->Reply().body);
        if (!profile) {
            const std::string_view text = RefusalText(call->Reply().body);
            message->LogPanel(text == server::kOnlineNameMissing ? Tr("Username can't be empty.")
                              : text == server::kOnlineNameTaken
                                  ? Tr("Username is already taken. Please try with another username.")
                                  : Tr("Something went wrong, try again!"),
                              true);
            co_return;
        }
        StoreOnlineIdentity(Stores(), *profile);
        kOnlineAccountExists(Stores()).Set(true);
        kOnlineAccountOnBackend(Stores()).Set(1);
        kOnlineLoggedIn(Stores()).Set(1);
        message->Hide();
        LL->LoadLevelFuncInstant("Multiplayer");
    }
};

RC_COMPONENT(MultiplayerUsernameCreator) {
    RC_FIELDS(usernameField, message, LL);
    RC_OPERATIONS(CheckInfo);
}

/// The account's renames: its user name, its e-mail address and its fighter's shown name. Each is sent with the
/// account's id and key, and is stored on the device only once the backend has taken it. A reply slower than a few
/// seconds lets the player close the message; it is judged when it comes.
class MultiplayerRename : public GameComponent {
public:
    Handle<OnlineMessage> message;
    Handle<MultiplayerOnlineStats> MOS;
    Handle<InputField> usernameField;
    Handle<InputField> emailField;
    Handle<InputField> fighterNameField;
    Handle<InputField> fighterSurnameField;

    void ChangeUsername() {
        if (!usernameField || usernameField->text.empty()) return;
        const std::string name = WithoutSpaces(usernameField->text);
        if (name == kOnlineUserName(Stores()).GetOr(""))
            return message->LogPanel(
                Tr("Old and entered username are identical. Choose a different username to change it."), true);
        if (const char* refusal = NameRefusal(usernameField->text)) return message->LogPanel(Tr(refusal), true);
        Run(Rename({"username", name}, Tr("Changing username..."), Tr("Username changed successfully!"), [this, name] {
            kOnlineUserName(Stores()).Set(name);
            if (MOS) MOS->username->SetText(name);
        }));
    }

    void ChangeEmail() {
        if (!emailField || emailField->text.empty()) return;
        const std::string email = emailField->text;
        if (email.find('@') == std::string::npos)
            return message->LogPanel(Tr("Incorrect format. Please type your e-mail correctly."), true);
        Run(Rename({"email", email}, Tr("Changing E-mail..."), Tr("E-mail changed successfully!"), [] {}));
    }

    void ChangeFighterName() {
        const std::string first = fighterNameField ? WithoutSpaces(fighterNameField->text) : "";
        const std::string last = fighterSurnameField ? WithoutSpaces(fighterSurnameField->text) : "";
        if (first.empty() || last.empty())
            return message->LogPanel(Tr("You have not filled both fields correctly. Check again."), true);
        if (first == kSentFighterName(Stores()).GetOr("") && last == kSentFighterSurname(Stores()).GetOr(""))
            return message->LogPanel(Tr("Old and entered fighter names are identical. Choose a different fighter "
                                        "name / surname to change it."),
                                     true);
        Run(Rename({"fighter_name", first + " " + last}, Tr("Changing fighter name..."),
                   Tr("Fighter name changed successfully!"), [this, first, last] {
                       kSentFighterName(Stores()).Set(first);
                       kSentFighterSurname(Stores()).Set(last);
                       const FighterFile file(Stores(), kMyOnlineFighter);
                       if (!file.Exists()) return;
                       file[fighter_tag::kShownName].Set(first);
                       file[fighter_tag::kSurname].Set(last);
                   }));
    }

private:
    Routine Rename(FormField field, std::string busy, std::string done, std::function<void()> store) {
        if (renaming) co_return;
        renaming = true;
        const bool email = field.name == "email";
        message->LogPanel(Tr("Please wait..."), false);
        co_await Seconds(kRenameDelaySeconds);
        message->LogPanel(busy, false);
        Form form{{server::kOnlineUserIdField, std::to_string(kOnlineUserId(Stores()).Get())},
                  {server::kOnlineKeyField, kOnlineKey(Stores()).Get()},
                  {"boxing_device_id", Service<GamesService>().PlayerId()},
                  std::move(field)};
        const auto call = Service<Backend>().Post(server::kOnlineUpdateUserPath, std::move(form));
        float waited = 0;
        for (; !call->Done() && waited < kRenamePatienceSeconds; waited += 0.1f) co_await Seconds(0.1f);
        if (!call->Done()) {
            message->LogPanel(busy, true);
            co_await UntilDone(call);
        }
        renaming = false;
        const HttpReply& reply = call->Reply();
        if (!reply.Succeeded() || reply.body != server::kSaved) {
            const std::string_view text = RefusalText(reply.body);
            LogWarning("A rename was refused: {}", Service<Backend>().ForLog(reply));
            message->LogPanel(
                text == server::kOnlineNameTaken    ? Tr("Username is already taken. Please try with another username.")
                : text == server::kOnlineEmailTaken ? Tr("E-mail already exists!")
                : text == server::kOnlineFieldsMissing
                    ? Tr(email ? "E-mail can't be empty!" : "You have not filled both fields correctly. Check again.")
                : text == server::kOnlineNameMissing ? Tr("Username can't be empty.")
                                                     : Tr("Something went wrong, try again!"),
                true);
            co_return;
        }
        store();
        message->LogPanel(std::move(done), true);
        co_await Seconds(1.5f);
        message->Hide();
    }

    bool renaming = false;
};

RC_COMPONENT(MultiplayerRename) {
    RC_FIELDS(message);
    RC_OPTIONAL(MOS, usernameField, emailField, fighterNameField, fighterSurnameField);
    RC_OPERATIONS(ChangeUsername, ChangeEmail, ChangeFighterName);
}

/// The ladder rewards that the boards gave the account: paid into the wallet at each visit of the hub, and shown with
/// what each ladder paid. The backend reports a reward until the game acknowledges it, and credits its online points
/// and reputation itself; the game pays the Gold and Cash of each id once.
class LadderRewardsCheck : public GameComponent {
public:
    Handle<OnlineMessage> message;
    Handle<Object> rewardPanel;
    /// One text per ladder: daily, weekly and monthly.
    List<Handle<Text>> ladderTexts;

    void CheckForRewards(bool manual) {
        message->LogPanel(Tr("Check if any rewards were earned..."), true);
        if (!manual && kOnlineRewardsChecked(Stores()).Get() != 0) return;
        kOnlineRewardsChecked(Stores()).Set(1);
        Run(Check(true));
    }

private:
    void OnStart() override { Run(Check(false)); }

    /// `told` says so when nothing was won; the visit's own check stays quiet then.
    Routine Check(bool told) {
        if (told) co_await Seconds(1.0f);
        std::vector<WonReward> reported, paid;
        co_await PayWonRewards(GetWorld(), reported, paid);
        if (reported.empty() || paid.empty()) {
            if (told) message->LogPanel(Tr("No Rewards to be claimed, keep trying!"), true);
            co_return;
        }
        Show(paid);
        if (!told) co_return;
        message->LogPanel(Tr("Rewards Shown!"), true);
        co_await Seconds(1.0f);
        message->Hide();
    }

    /// A row for each ladder: what its rewards paid together, in Gold, Cash, online points and reputation.
    void Show(const std::vector<WonReward>& paid) {
        static constexpr std::array<std::string_view, 3> kLadders{"d", "w", "m"};
        for (std::size_t index = 0; index < kLadders.size(); ++index) {
            if (!ladderTexts.HasIndex(static_cast<int>(index)) || !ladderTexts[index]) continue;
            WonReward sum;
            bool won = false;
            for (const WonReward& reward : paid) {
                if (reward.ladder != kLadders[index]) continue;
                won = true;
                sum.gold += reward.gold;
                sum.cash += reward.cash;
                sum.mp_ability_points += reward.mp_ability_points;
                sum.reputation += reward.reputation;
            }
            ladderTexts[index]->SetText(
                won ? fmt::format("{} / {} / {} / {}", sum.gold, sum.cash, sum.mp_ability_points, sum.reputation)
                    : "-");
        }
        rewardPanel->Show();
    }
};

RC_COMPONENT(LadderRewardsCheck) {
    RC_FIELDS(message, rewardPanel, ladderTexts);
    RC_OPERATIONS(CheckForRewards);
}

/// One division of the ladder: its badge, its name, the steps that it takes, and a mark on the player's own.
class DivisionRung : public GameComponent {
public:
    Handle<Icon> logo;
    Handle<Text> name;
    Handle<Text> steps;
    Handle<Object> current;
};

RC_COMPONENT(DivisionRung) {
    RC_FIELDS(logo, name, steps, current);
}

namespace {

void ShowBadge(Icon& logo, const Division& division) {
    logo.SetIcon(division.icon);
    logo.color = division.color;
}

}  // namespace

/// The divisions: shows the player's, applies a pending change when the hub starts, pays a division's reward once
/// and reports the change, after which the profile is fetched again whatever came of the report.
class DivisionSystem : public GameComponent {
public:
    Handle<MultiplayerOnlineStats> MOS;
    Handle<Text> divisionNameinPanel;
    Handle<Text> ProgressText;
    /// The hub's badge and gauge of the division.
    Handle<Icon> divisionLogo;
    Handle<Image> progressBar;
    /// The ladder's panel: the player's division at its side, and a rung for each division, the highest on top.
    Handle<Icon> currentDivisionLogoInPanel;
    Handle<Text> divisionNameInLadder;
    Handle<Text> ProgressTextInPanel;
    Handle<Text> stepsRequiredInPanel;
    Handle<Repeater> divisionPanels;
    Handle<Object> promotedPanel;
    Handle<Text> promotedDivision;
    Handle<Object> relegatedPanel;
    Handle<Text> relegatedDivision;
    Handle<Object> welcomeRewardPanel;
    Handle<Text> welcomeText;
    /// What a claimed promotion paid: the division's reward, or only its compensation when it was taken before.
    Handle<Object> promotionRewardPanel;
    Handle<Text> promotionRewardText;
    /// The ceremony: the online fighter on a stand of each change's panel, under its lights.
    Handle<FighterStand> promotionFighter;
    Handle<FighterStand> relegationFighter;
    Handle<Object> promotionLights;
    Handle<Object> relegationLights;

    void DivisionCheck() {
        const int index =
            std::clamp(kDivision(Stores()).Get(), 0, static_cast<int>(server::kOnlineDivisions.size()) - 1);
        const server::OnlineDivision& division = DivisionAt(index);
        const int step = kDivisionStep(Stores()).Get();
        const std::string progress = fmt::format("{}/{}", step, division.stepsRequired);
        divisionNameinPanel->SetText(std::string(division.name));
        ProgressText->SetText(progress);
        // A pending promotion holds the step at the count or past it, and the top division keeps counting.
        if (progressBar)
            progressBar->fill =
                std::clamp(static_cast<float>(step) / static_cast<float>(division.stepsRequired), 0.0f, 1.0f);
        if (ProgressTextInPanel) ProgressTextInPanel->SetText(progress);
        if (stepsRequiredInPanel) stepsRequiredInPanel->SetFormat(Tr("{0} steps"), division.stepsRequired);
        if (divisionNameInLadder) divisionNameInLadder->SetText(std::string(division.name));

        // The badges are the look's; the names and the steps are the ladder's own, which the backend shares.
        const List<Division> looks = LoadDivisions(Service<Resources>());
        if (looks.empty()) return;
        if (divisionLogo) ShowBadge(*divisionLogo, looks.Clamped(index));
        if (currentDivisionLogoInPanel) ShowBadge(*currentDivisionLogoInPanel, looks.Clamped(index));
        if (!divisionPanels) return;
        List<int> highestFirst;
        for (int rung = static_cast<int>(server::kOnlineDivisions.size()) - 1; rung >= 0; --rung)
            highestFirst.push_back(rung);
        divisionPanels->Fill<DivisionRung>(highestFirst, [&](DivisionRung& row, int rung) {
            const server::OnlineDivision& shown = DivisionAt(rung);
            ShowBadge(*row.logo, looks.Clamped(rung));
            row.name->SetText(std::string(shown.name));
            row.steps->SetFormat(Tr("{0} steps"), shown.stepsRequired);
            row.current->SetActive(rung == index);
        });
    }

    void ApplyPendingChange() {
        const int index = kDivision(Stores()).Get();
        const auto change = kDivisionChange(Stores());
        if (!kDivision(Stores()).Exists()) {
            kDivision(Stores()).Set(0);
            kDivisionStep(Stores()).Set(0);
            DivisionCheck();
            if (!ClaimKey(Stores(), DivisionAt(0)).Exists()) return WelcomeRewards();
            return MOS->CheckData(kFirstSyncSeconds);
        }
        const std::string pending = change.Exists() ? change.Get() : "";
        const int top = static_cast<int>(server::kOnlineDivisions.size()) - 1;
        if (pending == "PROMOTION" && index < top) {
            // The promotion stays pending until it is claimed: a game that stops before the claim shows it again.
            promotedDivision->SetText(std::string(DivisionAt(index + 1).name));
            promotedPanel->Show();
            CreatePlayer(true);
            DivisionCheck();
            // Reported when the player claims the reward; the profile is fetched then, so the sync's notice must not
            // cover the claim meanwhile.
            if (MOS->message) MOS->message->Hide();
            return;
        }
        change.Delete();
        if (pending == "RELEGATION" && index > 0) {
            kDivision(Stores()).Set(index - 1);
            kDivisionStep(Stores()).Set(DivisionAt(index - 1).stepsRequired - 1);
            relegatedDivision->SetText(std::string(DivisionAt(index - 1).name));
            relegatedPanel->Show();
            CreatePlayer(false);
            DivisionCheck();
            Report(false);
            return;
        }
        // Nothing pending, or a change that cannot be made: the visit syncs all the same.
        DivisionCheck();
        MOS->CheckData(kFirstSyncSeconds);
    }

    void ClaimPromotionRewards() { GiveDivisionRewards(); }

    void GiveDivisionRewards() {
        const auto change = kDivisionChange(Stores());
        if (change.Exists() && change.Get() == "PROMOTION") {
            // The climb, its rewards and its report are written in one frame, so a kill keeps all or none of them.
            kDivision(Stores()).Set(
                std::min(kDivision(Stores()).Get() + 1, static_cast<int>(server::kOnlineDivisions.size()) - 1));
            kDivisionStep(Stores()).Set(0);
            change.Delete();
            DivisionCheck();
        }
        const server::OnlineDivision& division = DivisionAt(kDivision(Stores()).Get());
        const Slot<std::string> claimed = ClaimKey(Stores(), division);
        promotedPanel->Hide();
        if (promotionRewardPanel && promotionRewardText) {
            promotionRewardText->SetText(
                claimed.Exists() ? fmt::format("0 / 0 / {}", division.compensation)
                                 : fmt::format("{} / {} / {}", division.abilityPoints, division.gold, division.cash));
            promotionRewardPanel->Show();
        }
        if (claimed.Exists()) {
            Wallet(Stores()).Add(Currency::Silver, division.compensation);
        } else {
            Wallet(Stores()).Add(Currency::Silver, division.cash);
            Wallet(Stores()).Add(Currency::Gold, division.gold);
            // The online points are the backend's: it credits them once, and the sync brings them.
            claimed.Set("CLAIMED");
        }
        Report(true);
    }

    void WelcomeRewards() {
        const server::OnlineDivision& first = DivisionAt(0);
        welcomeText->SetText(fmt::format("{} / {} / {}", first.abilityPoints, first.gold, first.cash));
        welcomeRewardPanel->Show();
        Wallet(Stores()).Add(Currency::Silver, first.cash);
        Wallet(Stores()).Add(Currency::Gold, first.gold);
        ClaimKey(Stores(), first).Set("CLAIMED");
        Report(true);
    }

    /// The online fighter celebrates a promotion, or takes a relegation badly.
    void CreatePlayer(bool promotion) {
        if (promotionLights) promotionLights->SetActive(promotion);
        if (relegationLights) relegationLights->SetActive(!promotion);
        const Handle<FighterStand> stand = promotion ? promotionFighter : relegationFighter;
        if (!stand) return;
        const std::string fighter = kMultiplayerFighter(Stores()).GetOr(std::string(kMyOnlineFighter));
        Object& model = stand->Show(LoadOwnFighter(GetWorld(), fighter));
        if (const Handle<Animator> animator = model.Get<Animator>())
            animator->SetTrigger(promotion ? "Promotion" : "Relegation");
    }

private:
    /// A promotion's report is kept until the backend has it, in the frame that claims the rewards: the backend pays
    /// the division's points once however often it arrives. A relegation only tells the backend what it did itself.
    void Report(bool promotion) {
        if (promotion)
            LogDebug("Promotion Connection, added fields for form!");
        else
            LogDebug("Relegation Connection, added fields for form!");
        if (promotion)
            KeepOnlinePost(Stores(), server::kOnlineDivisionChangePath,
                           Form{{server::kUserIdField, ""},
                                {"division_index", std::to_string(kDivision(Stores()).Get())},
                                {server::kGeneralValuesField, "{}"},
                                {"equipment_values", "{}"},
                                {"promote", "1"}});
        MOS->Follow(Send(promotion));
    }

    Routine Send(bool promotion) {
        if (promotion) {
            bool sent = false;
            co_await SendOnlinePosts(GetWorld(), sent);
        } else {
            Form form{{server::kOnlineUserIdField, std::to_string(kOnlineUserId(Stores()).Get())},
                      {server::kOnlineKeyField, kOnlineKey(Stores()).Get()},
                      {"promote", "0"},
                      {"division_index", std::to_string(kDivision(Stores()).Get())}};
            const auto call = Service<Backend>().Post(server::kOnlineDivisionChangePath, std::move(form));
            co_await UntilDone(call);
            LogDebug("Division change reported: {}", Service<Backend>().ForLog(call->Reply()));
        }
        MOS->CheckData(kFirstSyncSeconds);
    }
};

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

RC_COMPONENT(DivisionSystem) {
    RC_FIELDS(MOS, divisionNameinPanel, ProgressText, promotedPanel, promotedDivision, relegatedPanel,
              relegatedDivision, welcomeRewardPanel, welcomeText);
    RC_OPTIONAL(promotionRewardPanel, promotionRewardText);
    RC_OPTIONAL(promotionFighter, relegationFighter, promotionLights, relegationLights, divisionLogo, progressBar,
                currentDivisionLogoInPanel, divisionNameInLadder, ProgressTextInPanel, stepsRequiredInPanel,
                divisionPanels);
    RC_OPERATIONS(DivisionCheck, ApplyPendingChange, ClaimPromotionRewards, GiveDivisionRewards, WelcomeRewards);
}

}  // namespace game
