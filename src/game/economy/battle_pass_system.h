#pragma once

#include <optional>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/season_pass_rules.h"

namespace engine {
class Image;
class Repeater;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class ItemGrid;

/// What the mark of one stage shows: its wins as "3/5", and how far its bar is filled.
struct SeasonStageMark {
    std::string wins;
    float fill = 0.0f;
    bool current = false;
};

/// The mark of one stage above its two rewards.
class BattlePassStageView : public GameComponent {
public:
    Handle<Text> label;
    Handle<Image> bar;
    /// Shown on the stage under way, at the point of the bar that the wins have reached.
    Handle<Object> marker;

    void Fill(const SeasonStageMark& mark);
};

/// The season pass panel: asks the backend for the season and the player's progress in it, shows the time left, the
/// progress over the stages and a free and a premium reward for each stage, and pays a reward once when its slot is
/// tapped. A claim counts as made on this device until the backend lists it, and is reported again until then.
class BattlePassSystem : public GameComponent {
public:
    Handle<Text> seasonLeftoverTimeText;
    Handle<Object> seasonOverPanel;
    Handle<Text> seasonOverTimeText;
    Handle<Object> premiumIcon;
    /// Lies over the premium row while it is shut, and says so beside it.
    Handle<Object> premiumBPMask;
    Handle<Object> premiumShutNote;
    Handle<Repeater> stageMarks;
    Handle<ItemGrid> gridFree;
    Handle<ItemGrid> gridPremium;
    /// Scrolls both rows; each check opens them at the first stage.
    Handle<ScrollView> reel;
    /// The claim's pop-up.
    Handle<Object> rewardPanel;
    Handle<Image> rewardIcon;
    Handle<Text> rewardAmountText;
    /// After a reward has been paid.
    Actions claimed;

    void StartBattlePass() { Run(CheckBattlePass()); }
    Routine CheckBattlePass();
    /// The tap on stage `rewardID` of the free row, and of the premium row.
    void AttemptClaim(int rewardID) { Claim(false, rewardID); }
    void AttemptClaimPREMIUM(int rewardID) { Claim(true, rewardID); }
    /// Forgets the claims and the progress that the device holds.
    void DEBUG_ResetBattlePassData();

private:
    void ShowSeason(const SeasonProgress& reply);
    /// Writes each passed stage's claim records from the backend's lists and the claims that it has not listed yet.
    void WriteClaimRecords();
    void Redraw();
    void DrawRow(bool premium);
    void Claim(bool premium, int stage);
    /// Pays the reward in the frame of the tap; false for one that cannot be paid.
    bool Grant(const SeasonSlotReward& reward);
    void ShowPopup(const SeasonSlotReward& reward);
    void SendClaimData(bool premium, int stage, SeasonReward kind);
    Routine CountDown();

    std::optional<SeasonProgress> season;
    int currentStage = 0;
    bool completed = false;
    bool startDateOnce = false;
    std::optional<engine::Date> upcoming;
};

}  // namespace game
