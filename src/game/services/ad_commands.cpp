#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/career/career_records.h"
#include "game/career/energy_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/core/notices.h"
#include "game/economy/account_records.h"
#include "game/economy/reputation.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/events/rivals_records.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_fighter_upload.h"
#include "game/results/result_records.h"
#include "game/services/ad_records.h"
#include "game/services/analytics.h"
#include "game/services/house_ads.h"
#include "game/training/training_rules.h"

namespace game {

using namespace engine;

namespace {

/// A share of a reward, to the nearest whole, halves to the even neighbour.
int ShareOf(int amount, float share) {
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * share));
}

constexpr int kBoostsPerAd = 5;
constexpr int kMostOnlineEnergy = 5;

/// The wallet currencies that a currency ad pays, by the names that screens ask for them.
std::optional<Currency> AdCurrency(std::string_view name) {
    static const std::pair<std::string_view, Currency> kNames[] = {
        {"GOLD", Currency::Gold},
        {"CASH", Currency::Silver},
        {"MEDICAL", Currency::MedicalPacks},
        {"BLUEPRINTS", Currency::Blueprints},
        {"MP_ABILITY_POINTS", Currency::MultiplayerAbillityPoints},
        {"TICKETS", Currency::TrainingTickets},
    };
    for (const auto& [named, currency] : kNames)
        if (named == name) return currency;
    return std::nullopt;
}

}  // namespace

/// The one ad object of the run: screens ask it for ads, it shows what loading and failing look like, and pays each
/// rewarded ad that was watched to its end.
class AdCommands : public GameComponent {
public:
    static constexpr float kGrantDelay = 0.15f;

    void ShowRewardAd(std::string rewardType) { RequestReward(std::move(rewardType), 0, false, PaidOn::Earned); }
    /// Pays a retry of rivals bout `match` as soon as its ad shows, whether or not it is watched to the end.
    void LoadRewardedAd_Rebuy(int match) { RequestReward("Rebuy", match, false, PaidOn::Shown); }
    void ShowRewardAd_Currencies(std::string rewardType, int amount) {
        RequestReward(std::move(rewardType), amount, true, PaidOn::Earned);
    }

    void ShowInterstitialAd() {
        LogDebug("Loading the interstitial ad.");
        Service<HouseAds>().Request(AdKind::Interstitial,
                                    {.failed =
                                         [](const std::string& error) {
                                             LogError("interstitial ad failed to load an ad with error : {}", error);
                                         },
                                     .paid = PaidHandler("Interstitial")});
    }

    // The banner strip, which screens ask for and every change of scene hides. None while ads are off.
    void RequestBanner() {
        if (AdsOff()) return;
        Service<HouseAds>().HideBanner();
        Service<HouseAds>().ShowBanner();
    }
    void ShowBanner() {
        if (!AdsOff()) Service<HouseAds>().ShowBanner();
    }
    void HideBanner() {
        if (!AdsOff()) Service<HouseAds>().HideBanner();
    }
    void TestBanner() { RequestBanner(); }

    void MessagePanel(std::string message) {
        if (!panel) {
            Object& made = GetWorld().Instantiate(GetWorld().Template("Services/AdMessage"));
            made.Keep();
            panel = &made;
        }
        panel->Show();
        panel->Find("Window/Message")->Get<Text>()->SetText(std::move(message));
    }

    void HideMessage() {
        if (panel) panel->Hide();
    }

private:
    void OnWake() override {
        for (const Handle<AdCommands>& other : GetWorld().FindAll<AdCommands>())
            if (other.Get() != this && other->Owner().Kept()) return Owner().Destroy();
        Owner().Keep();
        AtEveryBoutEnd(*this, [this] { ShowFinalFightAd(); });
        Notices<RivalsRetryAdAsked>::Of(GetWorld()).Listen(*this, [this](const RivalsRetryAdAsked& asked) {
            LoadRewardedAd_Rebuy(asked.bout);
        });
    }

    void OnFrame() override { Service<HouseAds>().Pump(); }
    void OnSceneLoaded() override { Service<HouseAds>().HideBanner(); }

    bool AdsOff() { return kNoCommercial(Stores()).Get() != 0; }

    void ShowFinalFightAd() {
        if (kNoCommercial(Stores()).Get() != 0 || kNoCommercialVip(Stores()).Get() == 1) return;
        ShowInterstitialAd();
    }

    /// A rewarded ad pays when it has been watched to its end; a rivals retry pays as soon as its ad shows.
    enum class PaidOn { Earned, Shown };

    void RequestReward(std::string reward, int amount, bool currency, PaidOn paidOn) {
        HouseAds& ads = Service<HouseAds>();
        // One reward at a time: a second request while one loads or shows would pay the later one twice. A load that
        // the player gave up on, by closing its message, is replaced, and never reports.
        const bool waited = panel && panel->ActiveSelf();
        if (ads.Busy(AdKind::Rewarded) && (ads.Showing() || waited)) return;
        MessagePanel(Tr("Loading ad, please wait..."));
        LogDebug("Loading the low memory rewarded ad.");
        const auto grant = [this, reward, amount, currency] {
            After(
                kGrantDelay,
                [this, reward, amount, currency] { currency ? GrantCurrency(reward, amount) : Grant(reward, amount); },
                EndsWhen::Destroyed);
        };
        ads.Request(AdKind::Rewarded, {.loaded =
                                           [this, grant, paidOn] {
                                               HideMessage();
                                               if (paidOn == PaidOn::Shown) grant();
                                           },
                                       .failed =
                                           [this](const std::string& error) {
                                               LogError("Rewarded ad failed to load an ad with error : {}", error);
                                               LogError("Ad failed to load!");
                                               MessagePanel(Tr("Ad failed to load, try again later!"));
                                           },
                                       .earned =
                                           [grant, paidOn] {
                                               if (paidOn != PaidOn::Earned) return;
                                               LogDebug("Reward ad was closed after the end, giving rewards!");
                                               grant();
                                           },
                                       .closed = [] { LogDebug("Rewarded ad full screen content closed."); },
                                       .paid = PaidHandler("RewardAd")});
    }

    /// Forwards what an impression earned to analytics, for all ads together and for its own type.
    std::function<void(std::int64_t, const std::string&)> PaidHandler(std::string type) {
        return [this, type](std::int64_t micros, const std::string& currency) {
            LogDebug("{} ad paid {} {}.", type == "RewardAd" ? "Rewarded" : "Interstitial", micros, currency);
            for (const std::string_view each : {std::string_view("All"), std::string_view(type)})
                SendEvent(Service<Analytics>(), static_cast<float>(micros), currency, each);
        };
    }

    /// Pays in one frame, so a kill keeps the whole grant or none of it.
    void GrantCurrency(const std::string& name, int amount) {
        const RewardedAdPaid paid{.reward = name, .currency = true};
        const std::optional<Currency> currency = AdCurrency(name);
        if (currency && amount > 0)
            Buy(GetWorld(), {.item = "RewardedAd:" + name, .grant = [=, this](Storage& stores) {
                                 Wallet(stores).Add(*currency, amount);
                                 // Online points are the backend's: it hears of these with them, or the next sync
                                 // would take them back.
                                 if (*currency == Currency::MultiplayerAbillityPoints) KeepOnlineBalances(GetWorld());
                             }});
        LogDebug("Rewards given!");
        Pay(paid);
    }

    /// `bout` is the rivals bout that a retry is for.
    void Grant(const std::string& reward, int bout) {
        RewardedAdPaid paid{.reward = reward};
        std::function<void(Storage&)> pay;
        if (reward == "Rebuy") {
            // The retry is owed from this frame on, so that a game closed before its bout still has it.
            if (kRivalsRetryOwed(Stores(), bout).Get() == 1) return;
            paid.bout = bout;
            pay = [bout](Storage& stores) { OweRivalsRetry(stores, bout); };
        } else if (reward == "Gold") {
            pay = [](Storage& stores) { Wallet(stores).Add(Currency::Gold, 10); };
        } else if (reward == "Energy") {
            if (kCareerEnergy(Stores()).Get() >= kMaxCareerEnergy) return;
            pay = [](Storage& stores) { kCareerEnergy(stores).Add(1); };
        } else if (reward == "Energy-Multiplayer") {
            if (kOnlineEnergy(Stores()).Get() >= kMostOnlineEnergy) return;
            pay = [](Storage& stores) { kOnlineEnergy(stores).Add(1); };
        } else if (reward == "Boost") {
            pay = [](Storage& stores) { Wallet(stores).Add(Currency::Boosts, kBoostsPerAd); };
        } else if (reward == "ManualTraining") {
            // The bonus is on the points of a manual training just finished; elsewhere there are none, and the ad
            // does not count towards the falling bonus.
            if (GetWorld().SceneName() != "TrainingScene") return;
            paid.factor = TrainingAdMultiplier(++trainingAdCounter);
            pay = [](Storage&) {};
        } else if (reward == "DoubleReward") {
            // The board's figures go with its grant, so the second ad of a board finds nothing to pay again.
            Storage& stores = Stores();
            if (!kDoubleCash(stores).Exists()) return;
            const int cash = kDoubleCash(stores).Get();
            const int gold = kDoubleGold(stores).Get();
            const int reputation = kDoubleReputation(stores).Get();
            const int goldShare = gold > 0 ? ShareOf(gold, 0.3f) : 0;
            const int reputationShare = reputation > 0 ? ShareOf(reputation, 0.3f) : 0;
            // An online bout's reputation is the online account's, not the career fighter's.
            const bool online = CurrentGameMode(stores) == GameMode::Multiplayer;
            paid.cash = 2 * cash;
            paid.gold = gold + goldShare;
            paid.reputation = reputation + reputationShare;
            pay = [=](Storage& stores) {
                Wallet(stores).Add(Currency::Silver, cash);
                Wallet(stores).Add(Currency::Gold, goldShare);
                if (online && reputationShare > 0) kOnlineReputation(stores).Add(reputationShare);
                const EarnedReputation earned(stores, kCareerFighter(stores).Get());
                if (!online && reputationShare > 0 && earned.Exists()) earned.Change(reputationShare);
                for (const auto& figure : {kDoubleCash, kDoubleGold, kDoubleReputation}) figure(stores).Delete();
            };
        } else if (reward == "Training" || reward == "TrainingTicket" || reward == "HyperTraining") {
            // The tickets of a ticket training that the training then spends, or one for the training scene.
            const int tickets = reward == "HyperTraining" ? kHyperTrainingTickets : kNormalTrainingTickets;
            pay = [tickets](Storage& stores) { Wallet(stores).Add(Currency::TrainingTickets, tickets); };
        } else if (reward == "TrainingPoints" || reward == "HyperTrainingPoints") {
            // The training screens multiply what they hold on hearing it.
            pay = [](Storage&) {};
        } else if (reward == "ExtraBag") {
            // The career's bags exchange themselves on hearing it, in this frame.
            pay = [](Storage&) {};
        } else {
            return;
        }
        Buy(GetWorld(), {.item = "RewardedAd:" + reward, .grant = pay});
        Pay(paid);
    }

    void Pay(const RewardedAdPaid& paid) {
        HideMessage();
        Notices<RewardedAdPaid>::Of(GetWorld()).Publish(paid);
    }

    Handle<Object> panel;
    /// Manual-training bonuses paid in this run of the game: each pays less than the one before.
    int trainingAdCounter = 0;
};

RC_COMPONENT(AdCommands) {
    RC_OPERATIONS(ShowRewardAd, ShowRewardAd_Currencies, LoadRewardedAd_Rebuy, ShowInterstitialAd);
    RC_OPERATIONS(RequestBanner, ShowBanner, HideBanner, TestBanner);
}

/// The ad buttons of a screen, which reach the ad object of the run.
class AdButtonFunctions : public GameComponent {
public:
    void ADS_ShowRewardAd(std::string reward) {
        if (Handle<Object> ads = GetWorld().Find("Ads")) ads->Get<AdCommands>()->ShowRewardAd(std::move(reward));
    }
    void ADS_ShowInterstitialAd() {
        if (Handle<Object> ads = GetWorld().Find("Ads")) ads->Get<AdCommands>()->ShowInterstitialAd();
    }
    void ADS_ShowBanner() {
        if (Handle<Object> ads = GetWorld().Find("Ads")) ads->Get<AdCommands>()->ShowBanner();
    }

    /// The screen shows the banner while it stands.
    bool bannerOnStart = false;

private:
    void OnStart() override {
        if (bannerOnStart) Run(BannerAfterTheLoad());
    }

    /// After the change of scene, which hides the banner.
    Routine BannerAfterTheLoad() {
        co_await NextFrame();
        ADS_ShowBanner();
    }
};

RC_COMPONENT(AdButtonFunctions) {
    RC_FIELDS(bannerOnStart);
    RC_OPERATIONS(ADS_ShowRewardAd, ADS_ShowInterstitialAd, ADS_ShowBanner);
}

/// A screen's currency ads: an ad for a fixed amount of one currency, offered by a panel that opens by itself at every
/// sixth start of the screen, and a panel that shows the currency once it is paid.
class AdRewardsSystem : public GameComponent {
public:
    static constexpr int kOpenEvery = 6;

    Handle<Object> mainPanel;
    int goldReward = 0;
    int cashReward = 0;
    int ticketReward = 0;
    int blueprintReward = 0;
    int medicalReward = 0;
    int mp_ab = 0;
    Handle<Object> rewardPanel;
    Handle<Image> rewardIcon;
    Handle<Image> rewardRaysFX;
    /// The amount paid, under its picture.
    Handle<Text> rewardAmount;
    /// Off where a screen has a button for the offers instead, `offersButton`, so that they never break in on it.
    bool opensByItself = true;
    Handle<Object> offersButton;
    /// The online hub's offers wait for an online account, to which the online points they pay belong.
    bool needsOnlineAccount = false;

    void OpenOffers() {
        if (Offered()) mainPanel->Show();
    }

    void StartAd(std::string currency) {
        const int amount = AmountOf(currency);
        if (amount <= 0) return;
        if (Handle<Object> ads = GetWorld().Find("Ads"))
            ads->Get<AdCommands>()->ShowRewardAd_Currencies(std::move(currency), amount);
    }

    void OpenRewardPanel(const std::string& reward) {
        struct Look {
            std::string_view currency;
            const char* picture;
            Color rays;
        };
        static const Look kLooks[] = {
            {"GOLD", "Currencies/Gold", {1.0f, 200 / 255.0f, 0.0f, 1.0f}},
            {"CASH", "Currencies/Cash", {123 / 255.0f, 171 / 255.0f, 66 / 255.0f, 1.0f}},
            {"TICKETS", "Currencies/TrainingTickets", {139 / 255.0f, 1.0f, 0.0f, 1.0f}},
            {"BLUEPRINTS", "Currencies/Blueprints", {125 / 255.0f, 200 / 255.0f, 249 / 255.0f, 1.0f}},
            {"MEDICAL", "Currencies/MedicalPacks", {1.0f, 0.0f, 0.0f, 1.0f}},
            {"MP_ABILITY_POINTS", "Currencies/OnlinePoints", {1.0f, 0.0f, 0.0f, 1.0f}},
        };
        mainPanel->Hide();
        rewardPanel->Show();
        if (rewardAmount) rewardAmount->SetText("+" + engine::FormatThousands(AmountOf(reward)));
        for (const Look& look : kLooks) {
            if (look.currency != reward) continue;
            rewardIcon->SetPicture(look.picture);
            rewardRaysFX->color = look.rays;
        }
    }

private:
    void OnStart() override {
        if (opensByItself) {
            Slot<int> counter = kAdPanelCounter(Stores());
            // A count outside the cycle, as a damaged save may hold, is taken at its nearer end, not added to.
            const int starts = counter.Exists() ? std::clamp(counter.Get(), -1, kOpenEvery - 1) + 1 : 0;
            if (starts >= kOpenEvery) mainPanel->Show();
            counter.Set(starts >= kOpenEvery ? 0 : starts);
        }
        // The offers show the amounts that they pay.
        for (const auto& [currency, amount] : Amounts())
            if (Handle<Object> price = mainPanel->Find("Ad" + std::string(currency) + "/Price"))
                price->Get<Text>()->SetText(std::to_string(amount));
        Notices<RewardedAdPaid>::Of(GetWorld()).Listen(*this, [this](const RewardedAdPaid& paid) {
            if (paid.currency) OpenRewardPanel(paid.reward);
        });
    }

    // An account made on the screen brings the button at once.
    void OnFrame() override {
        if (offersButton) offersButton->SetActive(Offered());
    }

    bool Offered() { return !needsOnlineAccount || kOnlineUserId(Stores()).Get() > 0; }

    std::array<std::pair<std::string_view, int>, 6> Amounts() const {
        return {{{"GOLD", goldReward},
                 {"CASH", cashReward},
                 {"TICKETS", ticketReward},
                 {"BLUEPRINTS", blueprintReward},
                 {"MEDICAL", medicalReward},
                 {"MP_ABILITY_POINTS", mp_ab}}};
    }

    int AmountOf(std::string_view currency) const {
        for (const auto& [named, amount] : Amounts())
            if (named == currency) return amount;
        return 0;
    }
};

RC_COMPONENT(AdRewardsSystem) {
    RC_FIELDS(mainPanel, goldReward, cashReward, ticketReward, blueprintReward, medicalReward, mp_ab, rewardPanel,
              rewardIcon, rewardRaysFX, opensByItself, needsOnlineAccount);
    RC_OPTIONAL(offersButton, rewardAmount);
    RC_OPERATIONS(StartAd, OpenOffers);
}

}  // namespace game
