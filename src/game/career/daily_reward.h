#pragma once

#include "game/career/daily_reward_rules.h"
#include "game/core/game_component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The daily ladder: on each calendar day after a claim the next step opens, four of Gold and a fifth that opens the
/// box; a day missed starts it over. It does nothing by itself: its screen takes "today" (`InitRewardSystem`), creates
/// the file when there is none, loads it and checks.
class RewardSystem : public GameComponent {
public:
    /// Shown while a step can be claimed.
    Handle<Object> ShowBannerGO;
    /// One for each step, shown on the step that can be claimed.
    List<Handle<Object>> DummyBtnsGOs;
    /// The amount of each step.
    List<Handle<Text>> Gold_text;
    bool UseDebugOutput = false;
    int MaxRewardsCount = 5;
    /// One for each step; each says "CLAIMED" in its text once claimed.
    List<Handle<Button>> Claim_RewardButtons;
    /// Shown after the fifth step.
    Handle<Object> UnboxingGO;

    /// Takes "today"; false while there is no ladder file.
    bool InitRewardSystem();
    LocalTime GetOnlineDateTime() const;
    /// Starts the ladder with yesterday as the last claim, so that today's step opens.
    void CreateSaveFile();
    void LoadRSData();
    void CheckForAvailableReward();
    void UnlockReward(int DayNumber);
    void ClaimReward(int DayNumber);
    void ResetRewards();
    void SaveRSData();
    /// Moves "today" to the next midnight and checks again.
    void AddOneDay();

private:
    Routine DelayHide(int DayInt);
    void SetLastClaim(LocalTime time);

    LocalTime ActiveDateTime{};
    std::string Last_ClaimedRewardDateTimeString = "NoValue";
    LocalTime LastClaimedRewardDateTime{};
    int ClaimedRewardsCount = 0;
};

}  // namespace game
