// What the hub pays and shows at a visit: the last won bout's rewards, and the ladders' won rewards.

#include <fmt/format.h>

#include <array>

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_bout_records.h"
#include "game/multiplayer/online_message.h"
#include "game/multiplayer/won_rewards.h"

namespace game {

using namespace engine;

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

}  // namespace game
