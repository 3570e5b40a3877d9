// The online fighter's upload, and the screens that leave only once the backend has what they changed: every sync
// rewrites the online fighter's file with the backend's copy.

#include "game/multiplayer/online_fighter_upload.h"

#include "engine/core/actions.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/ui/text.h"
#include "game/backend/backend.h"
#include "game/backend/sync/channel.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/economy/wallet.h"
#include "game/fighter/load_custom_players.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_outbox.h"
#include "game/multiplayer/online_profile.h"
#include "game/shell/load_level.h"
#include "game/util/coroutine_extensions.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

/// The online fighter's uploads, one at a time: each ask is numbered, and an upload carries every ask made before it
/// started, with the fighter as he was then. Asks made while one is in flight are carried together by the next.
struct FighterUploads {
    int asked = 0;
    /// The last ask that an ended upload carried, and the last that the backend took.
    int answered = 0;
    int taken = 0;
    bool sending = false;
};

Routine UploadOnce(World& world, bool& taken) {
    taken = true;
    Storage& stores = world.Service<Storage>();
    std::string record = OnlineFighterRecord(world);
    if (record.empty() || kOnlineUserId(stores).Get() <= 0) co_return;
    const Form form = OnlineIdentity(
        stores, {{server::kOnlineFighterField, std::move(record)},
                 {"mp_reputation", std::to_string(kOnlineReputation(stores).Get())},
                 {"mp_ability_points", std::to_string(Wallet(stores).Balance(Currency::MultiplayerAbillityPoints))}});
    // The balances' kept posts carry the fighter and the totals as they were when kept; this upload brings both as
    // they are now, and once the backend has it those posts would only undo it.
    const std::vector<std::string> superseded = KeptPostsTo(stores, server::kOnlineFighterUploadPath);
    Backend& backend = world.Service<Backend>();
    const auto call = backend.Post(server::kOnlineFighterUploadPath, form);
    co_await UntilDone(call);
    taken = call->Reply().Succeeded();
    if (!taken) co_return LogWarning("The online fighter could not be uploaded: {}", backend.ForLog(call->Reply()));
    ForgetKeptPosts(stores, superseded);
}

/// Uploads until no ask is left over. It runs on past the scene that asked, so that a purchase made just before the
/// player left the store still goes.
Routine SendAsked(World& world) {
    FighterUploads& uploads = world.Service<FighterUploads>();
    while (uploads.answered < uploads.asked) {
        const int carried = uploads.asked;
        bool taken = false;
        co_await UploadOnce(world, taken);
        uploads.answered = carried;
        if (taken) uploads.taken = carried;
    }
    uploads.sending = false;
}

}  // namespace

Routine UploadOnlineFighter(World& world, bool& taken) {
    FighterUploads& uploads = world.Service<FighterUploads>();
    const int ask = ++uploads.asked;
    if (!uploads.sending) {
        uploads.sending = true;
        CoroutineRunner::Instance(world).Run(SendAsked(world));
    }
    while (uploads.answered < ask) co_await NextFrame();
    taken = uploads.taken >= ask;
}

void KeepOnlineBalances(World& world) {
    Storage& stores = world.Service<Storage>();
    if (kOnlineUserId(stores).Get() <= 0) return;
    // Without a fighter file no look is sent: the backend keeps the one it has.
    std::string record = OnlineFighterRecord(world);
    if (record.empty()) record = fmt::format(R"({{"{}":{{}}}})", server::kOnlineFighterName);
    KeepOnlinePost(
        stores, server::kOnlineFighterUploadPath,
        {{server::kOnlineFighterField, record},
         {"mp_reputation", std::to_string(kOnlineReputation(stores).Get())},
         {"mp_ability_points", std::to_string(Wallet(stores).Balance(Currency::MultiplayerAbillityPoints))}});
}

bool BuyOnlinePoints(World& world, int amount) {
    Storage& stores = world.Service<Storage>();
    if (!Wallet(stores).TrySpend(Currency::Gold, kOnlinePointsPrice)) return false;
    Wallet(stores).Add(Currency::MultiplayerAbillityPoints, amount);
    KeepOnlineBalances(world);
    return true;
}

/// The online points' store: its products, each an amount for a price in Gold, paged with wrap-around.
class MultiplayerAbilityPointsStore : public GameComponent {
public:
    List<float> prices;
    List<int> amount;
    Handle<Text> priceText;
    Handle<Text> amountText;
    Handle<Object> goldIcon;
    Actions bought;
    Actions goldShort;
    int productID = 0;

    void ChangeProductLeft() { Step(-1); }
    void ChangeProductRight() { Step(1); }
    void CheckProducts() {
        if (!amount.HasIndex(productID) || !prices.HasIndex(productID)) return;
        priceText->SetText(fmt::format("{}", prices[productID]));
        amountText->SetText(std::to_string(amount[productID]));
        if (goldIcon) goldIcon->Show();
    }
    void BuyProduct() { BuyProductManual(productID); }
    void BuyProductManual(int product) {
        if (!amount.HasIndex(product)) return;
        if (!BuyOnlinePoints(GetWorld(), amount[product])) return goldShort();
        bought();
        Run(SendKept());
    }

private:
    void OnStart() override { CheckProducts(); }
    void Step(int step) {
        productID = SteppedIndex(productID, step, static_cast<int>(amount.Count()));
        CheckProducts();
    }
    Routine SendKept() {
        bool sent = false;
        co_await SendOnlinePosts(GetWorld(), sent);
    }
};

RC_COMPONENT(MultiplayerAbilityPointsStore) {
    RC_FIELDS(prices, amount, priceText, amountText);
    RC_OPTIONAL(goldIcon, bought, goldShort);
    RC_OPERATIONS(ChangeProductLeft, ChangeProductRight, CheckProducts, BuyProduct, BuyProductManual);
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

    /// Every change is uploaded, a purchase's as much as the way out's; only one way out is taken at a time.
    Routine Leave(std::string scene) {
        const bool out = !scene.empty();
        if (out) {
            if (leaving) co_return;
            leaving = true;
        }
        bool taken = false;
        co_await UploadOnlineFighter(GetWorld(), taken);
        if (out) leaving = false;
        if (!taken) co_return failed();
        if (out) LL->LoadLevelFuncInstant(scene);
    }

    bool leaving = false;
};

RC_COMPONENT(OnlineFighterSave) {
    RC_FIELDS(LL);
    RC_OPTIONAL(failed);
    RC_OPERATIONS(UpdateMP_Data_ToDB, SaveMPDataThenLoadScene);
}

}  // namespace game
