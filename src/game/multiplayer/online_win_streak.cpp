// The win-streak bag of the online hub.

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/sync/channel.h"
#include "game/economy/wallet.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_fighter_upload.h"
#include "game/multiplayer/online_hub.h"

namespace game {

using namespace engine;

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

}  // namespace game
