// The referral page: the player's own code, redeeming a friend's, and the Gold that the own code has earned.

#include "engine/cipher/cipher.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/backend/sync/channel.h"
#include "game/core/game_component.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/services/games_service.h"
#include "game/services/links.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

constexpr float kAskSeconds = 0.05f;
constexpr const char* kSomethingWrong = Tr("Something went wrong! Please try again later!");
/// The token of the claim whose Gold is not yet stored (obscured). It goes with the Gold, in the same frame.
constexpr std::string_view kPendingClaimKey = "_ReferralClaimToken";
constexpr std::size_t kClaimTokenBytes = 16;

/// What the backend knows of the player's referrals. `paid` is the Gold that the claim just answered pays.
struct ReferralInit {
    std::string referral_code;
    int reward_to_claim = 0;
    int total_referrals = 0;
    int total_earned = 0;
    bool redeem_available = false;
    int reward = 0;
    int paid = 0;
};

std::optional<ReferralInit> ReadReferralInit(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json) return std::nullopt;
    const std::optional<std::string> code = AsText(Member(*json, "referral_code"));
    const Json& available = Member(*json, "redeem_available");
    if (!code || code->empty() || !available.is_boolean()) return std::nullopt;
    ReferralInit init{.referral_code = *code, .redeem_available = available.get<bool>()};
    for (auto [field, name] : {std::pair{&init.reward_to_claim, "reward_to_claim"},
                               {&init.total_referrals, "total_referrals"},
                               {&init.total_earned, "total_earned"},
                               {&init.reward, "reward"},
                               {&init.paid, "paid"}}) {
        const std::optional<int> count = AsCount(Member(*json, name));
        if (!count) return std::nullopt;
        *field = *count;
    }
    return init;
}

}  // namespace

/// The page's buttons call it. Nothing of the referrals is kept on the device: the backend issues the code and
/// decides what is paid, and the game credits only the Gold that a reply says the claim has paid. One claim runs at a
/// time, and none before the page has heard from the backend.
class ReferralSystem : public GameComponent {
public:
    Handle<Text> rewardAmountText;
    Handle<Object> mainRefPanel;
    /// Over the redeeming controls once the player has redeemed a code.
    Handle<Object> uiBlocker;
    Handle<Button> claimBtn;
    Handle<Object> messagePanel;
    Handle<Text> messageText;
    Handle<InputField> otherReferralCode;
    Handle<Text> referralCode;
    Handle<Text> referralCodeUsedCount;
    Handle<Text> referralCodeEarnedAmount;
    /// Shown with the Gold that a claim has paid.
    Handle<Object> refGoldPanel;
    Handle<Text> refGoldAmount;

    void Referral_Init() {
        if (!Service<GamesService>().SignedIn()) {
            mainRefPanel->Hide();
            return MessagePanel(Tr("Please sign in to use this feature!"));
        }
        Run(SetUp());
    }

    void AttemptClaim(bool refereeClaim) {
        if (!referralInit || busy) return;
        if (!refereeClaim) {
            Run(PayOut());
            return;
        }
        const std::string code = otherReferralCode->text;
        if (code.empty()) return MessagePanel(Tr("Please enter a referral code!"));
        if (code == referralInit->referral_code) return MessagePanel(Tr("You can't use your own referral code!"));
        Run(Redeem(code));
    }

    void ShareReferralLink() {
        if (!referralInit) return;
        const std::string page = GamePageAddress(GetWorld());
        const std::string text = fmt::format(
            "Hey! I'm playing this awesome game and I need your help! Use my referral code: {0} and get {1} free "
            "GOLD! Link to the game: {2}",
            referralInit->referral_code, referralInit->reward, page);
        MessagePanel(Service<Clipboard>().Copy(text) ? Tr("The invitation is copied: paste it to your friends!")
                                                     : kSomethingWrong);
    }

    void MessagePanel(std::string text) {
        messagePanel->Show();
        messageText->SetText(std::move(text));
    }

    void RefreshData(std::string json) {
        if (const std::optional<ReferralInit> init = ReadReferralInit(json)) Redraw(*init);
    }

private:
    /// Keeps the claims one at a time for as long as it lives.
    struct Busy {
        explicit Busy(bool& flag) : flag(flag) { flag = true; }
        ~Busy() { flag = false; }
        bool& flag;
    };

    Routine SetUp() {
        const Busy claiming(busy);
        co_await Seconds(kAskSeconds);
        const auto call = Service<Backend>().PostAsPlayer(server::kReferralInitPath);
        co_await UntilDone(call);
        const HttpReply& reply = call->Reply();
        if (reply.body == "0") co_return;
        const std::optional<ReferralInit> init = reply.Succeeded() ? ReadReferralInit(reply.body) : std::nullopt;
        if (!init) {
            LogWarning("Error: the referral page could not be set up: {}", Service<Backend>().ForLog(reply));
            mainRefPanel->Hide();
            {
                MessagePanel(reply.body.find(server::kNoSuchPlayer) != std::string::npos
                                 ? Tr("Play one match before opening the referral page!")
                                 : kSomethingWrong);
                co_return;
            }
        }
        rewardAmountText->SetText(std::to_string(init->reward));
        Redraw(*init);
        // A claim whose answer was lost, or whose Gold a kill kept from the disk, is asked again with its token and
        // answered with the same payout.
        if (Stores().Obscured().Has(kPendingClaimKey)) co_await Claim(Form{});
        co_await PayOutNow();
    }

    Routine PayOut() {
        const Busy claiming(busy);
        co_await PayOutNow();
    }

    Routine PayOutNow() {
        co_await Seconds(kAskSeconds);
        if (referralInit->reward_to_claim < 1) {
            MessagePanel(Tr("No rewards available yet, share to more friends and try again later!"));
            co_return;
        }
        co_await Claim(Form{});
    }

    Routine Redeem(std::string code) {
        const Busy claiming(busy);
        co_await Seconds(kAskSeconds);
        const auto check =
            Service<Backend>().Post(server::kReferralCheckPath, Form{FormField{server::kReferralCodeField, code}});
        co_await UntilDone(check);
        if (!check->Reply().Succeeded()) {
            LogWarning("Error: the referral code could not be checked: {}", Service<Backend>().ForLog(check->Reply()));
            {
                MessagePanel(kSomethingWrong);
                co_return;
            }
        }
        if (check->Reply().body != server::kReferralValid) {
            MessagePanel(Tr("Invalid referral code!"));
            co_return;
        }
        Form redeeming;
        redeeming.push_back({server::kReferralCodeField, std::move(code)});
        co_await Claim(std::move(redeeming));
        if (lastPaid > 0) MessagePanel(Tr("Reward claimed successfully!"));
    }

    /// Posts the claim and credits what its reply says it has paid. The claim's token is on the disk before the claim
    /// leaves, and stays there until the Gold is stored with its removal, so that a claim asked again after a kill or a
    /// lost answer is paid once. A pending token goes in place of a new claim.
    Routine Claim(Form fields) {
        lastPaid = 0;
        Store& obscured = Stores().Obscured();
        std::string token = obscured.Get<std::string>(kPendingClaimKey);
        if (token.empty()) {
            token = ToHex(SecureRandomBytes(kClaimTokenBytes));
            obscured.Set(kPendingClaimKey, token);
            if (!Stores().Flush()) {
                obscured.Delete(kPendingClaimKey);
                LogWarning("Error: the referral claim was not sent, as the save cannot be written");
                MessagePanel(kSomethingWrong);
                co_return;
            }
        } else {
            fields.clear();
        }
        fields.push_back({server::kClaimTokenField, token});
        fields.push_back(
            {server::kGeneralValuesField, BuildRecords(GetWorld(), CloudChannel::Currencies).front().value});
        const auto call = Service<Backend>().PostAsPlayer(server::kReferralClaimPath, std::move(fields));
        co_await UntilDone(call);
        const std::optional<ReferralInit> init =
            call->Reply().Succeeded() ? ReadReferralInit(call->Reply().body) : std::nullopt;
        if (!init) {
            // A refusal made nothing of the claim. Otherwise the backend may have made it: the token stays, the next
            // opening of the page asks again, and a claim made already is answered with the same payout.
            LogWarning("Error: the referral claim failed: {}", Service<Backend>().ForLog(call->Reply()));
            if (call->Reply().status / 100 == 4) obscured.Delete(kPendingClaimKey);
            {
                MessagePanel(kSomethingWrong);
                co_return;
            }
        }
        if (init->paid < 1) obscured.Delete(kPendingClaimKey);
        if (init->paid > 0) {
            const int gold = init->paid;
            // Named by its token, so that two claims close together are not taken for a double tap.
            Buy(GetWorld(), {.item = "Referral " + token, .grant = [gold](Storage& stores) {
                                 Wallet(stores).Add(Currency::Gold, gold);
                                 stores.Obscured().Delete(kPendingClaimKey);
                             }});
            lastPaid = gold;
            if (refGoldAmount) refGoldAmount->SetText("+" + std::to_string(gold));
            if (refGoldPanel) refGoldPanel->Show();
            LogInfo("Reward claimed successfully! Reward: {}", gold);
        }
        Redraw(*init);
    }

    void Redraw(const ReferralInit& init) {
        referralInit = init;
        referralCode->SetText(init.referral_code);
        referralCodeUsedCount->SetText(std::to_string(init.total_referrals));
        referralCodeEarnedAmount->SetText(std::to_string(init.total_earned));
        mainRefPanel->Show();
        uiBlocker->SetActive(!init.redeem_available);
        claimBtn->SetInteractable(init.redeem_available);
    }

    std::optional<ReferralInit> referralInit;
    bool busy = false;
    int lastPaid = 0;
};

RC_COMPONENT(ReferralSystem) {
    RC_FIELDS(rewardAmountText, mainRefPanel, uiBlocker, claimBtn, messagePanel, messageText, otherReferralCode,
              referralCode, referralCodeUsedCount, referralCodeEarnedAmount);
    RC_OPTIONAL(refGoldPanel, refGoldAmount);
    RC_OPERATIONS(Referral_Init, AttemptClaim, ShareReferralLink, MessagePanel, RefreshData);
}

}  // namespace game
