/*
 * Collects the ladder rewards reported for the online user, credits the unmarked ones to the
 * wallet and acknowledges them to the backend. The order matters: pay and mark, wait until storage
 * holds both, then acknowledge. Without an online user id, or with nothing reported, the wallet
 * stays untouched.
 */
#include "game/multiplayer/won_rewards.h"

#include "engine/core/world.h"
#include "engine/net/http.h"
#include "engine/storage/storage.h"
#include "game/backend/backend.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "server/protocol.h"

namespace game {
namespace {

using namespace engine;

constexpr ObscuredKey<int> kWonRewardPaid{"MP_WonReward_{}_Paid"};

}  // namespace

Routine PayWonRewards(World& world, std::vector<WonReward>& reported, std::vector<WonReward>& paidNow) {
    Storage& stores = world.Service<Storage>();
    if (kOnlineUserId(stores).Get() == 0) co_return;
    const auto call = world.Service<Backend>().Post(server::kOnlineWonRewardsPath, OnlineIdentity(stores));
    co_await UntilDone(call);
    reported = ReadWonRewards(call->Reply().body);
    if (reported.empty()) co_return;
    for (const WonReward& reward : reported) {
        // A ladder that the game does not know pays nothing, and is acknowledged all the same.
        const bool known = reward.ladder == "d" || reward.ladder == "w" || reward.ladder == "m";
        // No wait lies between this test and the mark below, so an id that appears twice in the
        // reply finds its mark and is skipped.
        if (!known || kWonRewardPaid(stores, reward.reward_won_id).Exists()) continue;
        Wallet(stores).Add(Currency::Gold, reward.gold);
        Wallet(stores).Add(Currency::Silver, reward.cash);
        kWonRewardPaid(stores, reward.reward_won_id).Set(1);
        paidNow.push_back(reward);
    }
    co_await NextFrame();
    // Fixed before the loop, so commits made meanwhile do not prolong the wait.
    const std::uint64_t kept = stores.CommitNumber() - 1;
    while (!stores.IsStored(kept)) {
        stores.StoreSoon();
        co_await NextFrame();
    }
    // Goes through reported, not paidNow: a reward paid earlier whose acknowledgement was lost is
    // acknowledged again without a second payment.
    for (const WonReward& reward : reported) {
        Form form = OnlineIdentity(stores);
        form.push_back({"reward_won_id", std::to_string(reward.reward_won_id)});
        co_await UntilDone(world.Service<Backend>().Post(server::kOnlineWonRewardAckPath, std::move(form)));
    }
}

}  // namespace game
