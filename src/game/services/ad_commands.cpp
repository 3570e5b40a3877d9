#include <cmath>
#include <string>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/career/career_records.h"
#include "game/career/energy_rules.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/account_records.h"
#include "game/economy/reputation.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/results/result_records.h"
#include "game/services/ad_records.h"
#include "game/services/house_ads.h"

namespace game {

using namespace engine;

namespace {

/// A share of a reward, to the nearest whole, halves to the even neighbour.
int ShareOf(int amount, float share) {
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * share));
}

}  // namespace

/// The one ad object of the run: screens ask it for ads, it shows what loading and failing look like, and pays each
/// rewarded ad that was watched to its end.
class AdCommands : public GameComponent {
public:
    static constexpr float kGrantDelay = 0.15f;

    void ShowRewardAd(std::string rewardType) { RequestReward(std::move(rewardType), 0); }
    void ShowRewardAd_Currencies(std::string rewardType, int amount) { RequestReward(std::move(rewardType), amount); }

    void ShowInterstitialAd() {
        LogDebug("Loading the interstitial ad.");
        Service<HouseAds>().Request(AdKind::Interstitial, {.failed = [](const std::string& error) {
                                        LogError("interstitial ad failed to load an ad with error : {}", error);
                                    }});
    }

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
    }

    void OnFrame() override { Service<HouseAds>().Pump(); }

    void ShowFinalFightAd() {
        if (kNoCommercial(Stores()).Get() != 0 || kNoCommercialVip(Stores()).Get() == 1) return;
        ShowInterstitialAd();
    }

    void RequestReward(std::string reward, int amount) {
        HouseAds& ads = Service<HouseAds>();
        // One reward at a time: a second request while one loads or shows would pay the later one twice.
        if (ads.Busy(AdKind::Rewarded)) return;
        MessagePanel(Tr("Loading ad, please wait..."));
        LogDebug("Loading the low memory rewarded ad.");
        ads.Request(AdKind::Rewarded, {.loaded = [this] { HideMessage(); },
                                       .failed =
                                           [this](const std::string& error) {
                                               LogError("Rewarded ad failed to load an ad with error : {}", error);
                                               LogError("Ad failed to load!");
                                               MessagePanel(Tr("Ad failed to load, try again later!"));
                                           },
                                       .earned =
                                           [this, reward, amount] {
                                               LogDebug("Reward ad was closed after the end, giving rewards!");
                                               After(
                                                   kGrantDelay, [this, reward, amount] { Grant(reward, amount); },
                                                   EndsWhen::Destroyed);
                                           },
                                       .closed = [] { LogDebug("Rewarded ad full screen content closed."); }});
    }

    /// Pays in one frame, so a kill keeps the whole grant or none of it.
    void Grant(const std::string& reward, int amount) {
        RewardedAdPaid paid{.reward = reward};
        std::function<void(Storage&)> pay;
        if (reward == "Gold") {
            pay = [](Storage& stores) { Wallet(stores).Add(Currency::Gold, 10); };
        } else if (reward == "Energy") {
            if (kCareerEnergy(Stores()).Get() >= kMaxCareerEnergy) return;
            pay = [](Storage& stores) { kCareerEnergy(stores).Add(1); };
        } else if (reward == "DoubleReward") {
            // The board's figures go with its grant, so the second ad of a board finds nothing to pay again.
            Storage& stores = Stores();
            if (!kDoubleCash(stores).Exists()) return;
            const int cash = kDoubleCash(stores).Get();
            const int gold = kDoubleGold(stores).Get();
            const int reputation = kDoubleReputation(stores).Get();
            const int goldShare = gold > 0 ? ShareOf(gold, 0.3f) : 0;
            const int reputationShare = reputation > 0 ? ShareOf(reputation, 0.3f) : 0;
            paid.cash = 2 * cash;
            paid.gold = gold + goldShare;
            paid.reputation = reputation + reputationShare;
            pay = [=](Storage& stores) {
                Wallet(stores).Add(Currency::Silver, cash);
                Wallet(stores).Add(Currency::Gold, goldShare);
                const EarnedReputation earned(stores, kCareerFighter(stores).Get());
                if (reputationShare > 0 && earned.Exists()) earned.Change(reputationShare);
                for (const auto& figure : {kDoubleCash, kDoubleGold, kDoubleReputation}) figure(stores).Delete();
            };
        } else if (reward == "ExtraBag") {
            // The career's bags exchange themselves on hearing it, in this frame.
            pay = [](Storage&) {};
        } else {
            return;
        }
        (void)amount;
        Buy(GetWorld(), {.item = "RewardedAd:" + reward, .grant = pay});
        HideMessage();
        Notices<RewardedAdPaid>::Of(GetWorld()).Publish(paid);
    }

    Handle<Object> panel;
};

RC_COMPONENT(AdCommands) {
    RC_OPERATIONS(ShowRewardAd, ShowRewardAd_Currencies, ShowInterstitialAd);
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
};

RC_COMPONENT(AdButtonFunctions) {
    RC_OPERATIONS(ADS_ShowRewardAd, ADS_ShowInterstitialAd);
}

}  // namespace game
