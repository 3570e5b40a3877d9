/*
 * Puts the stored level on a menu, together with two panels of rewards. OnStart either has the
 * first level made after a short wait or checks for a level-up, and both ways refresh the number
 * and the bar through Show. ShowLevelUp and OpenInfoPanel differ in the widgets and the state that
 * they hand to ShowRewards, which fills and opens the panel. Small helpers turn an absent reward
 * into dashes.
 */
#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/economy/experience.h"

namespace game {

namespace {

constexpr std::string_view kNoLevel = "-";
constexpr std::string_view kNoReward = "---";

/// A reward's amount beside the picture of its currency, or "---" without one.
struct RewardView {
    Handle<Text> amount;
    Handle<Image> currency;

    void Show(const LevelReward* reward) const {
        // No reward and a reward that pays nothing end alike, as an empty amount.
        const std::optional<CurrencyAmount> paid = reward ? reward->Paid() : std::nullopt;
        amount->SetText(paid ? DottedThousands(paid->amount) : std::string(kNoReward));
        // The picture's whole object is switched off without a payment, and on again with one,
        // because the same view is filled anew each time its panel opens.
        currency->Owner().SetActive(paid.has_value());
        if (paid) currency->SetPicture(PictureOf(paid->currency));
    }
};

std::string LevelText(const LevelReward* reward) {
    // The number is the reward's own level, not the player's level plus one.
    return reward ? std::to_string(reward->level) : std::string(kNoLevel);
}

std::string ProgressText(const LevelState& state) {
    return fmt::format("{}/{}", state.points, state.requirement);
}

}  // namespace

/// The level on a menu, with a bar toward the next. Its start raises the level by one when the points allow, pays the
/// new level's reward and shows the level-up panel; a tap on it opens the panel of this level's and the next one's
/// rewards.
class LevelScript : public GameComponent {
public:
    Handle<Text> levelNumber;
    Handle<Image> levelSlider;

    Handle<Object> updatePanel;
    Handle<Text> currentLevelText;
    Handle<Text> goldCurrentLevel;
    Handle<Image> currencyCurrentLevel;
    Handle<Text> nextLevel;
    Handle<Text> goldNextLevel;
    Handle<Image> currencyNextLevel;
    Handle<Text> levelProgress;
    Handle<Image> levelUpProgressBar;

    Handle<Object> levelInfoPanel;
    Handle<Text> levelInfoCurrentLevel;
    Handle<Text> levelInfoNextLevel;
    Handle<Text> levelInfoGoldCurrentLevel;
    Handle<Image> levelInfoCurrencyCurrentLevel;
    Handle<Text> levelInfoGoldNextLevel;
    Handle<Image> levelInfoCurrencyNextLevel;
    Handle<Text> levelInfoLevelProgress;
    Handle<Image> levelInfoProgressBar;

    void OpenInfoPanel();

private:
    void OnStart() override;
    Routine CreateOrUpdateLevel(float waitTime);
    void Show(const LevelState& state);
    void ShowLevelUp(const LevelState& state);

    /// The level-up panel and the info panel show the same: a level and its reward, the next and its, the points.
    struct RewardsPanel {
        Handle<Text> level;
        RewardView reward;
        Handle<Text> nextLevel;
        RewardView nextReward;
        Handle<Text> progress;
        Handle<Image> bar;
        Handle<Object> window;
    };
    void ShowRewards(const LevelState& state, const RewardsPanel& panel) const;
};

RC_COMPONENT(LevelScript) {
    // Every handle of the class stands in this list; one added above belongs here too.
    RC_FIELDS(levelNumber, levelSlider, updatePanel, currentLevelText, goldCurrentLevel, currencyCurrentLevel,
              nextLevel, goldNextLevel, currencyNextLevel, levelProgress, levelUpProgressBar, levelInfoPanel,
              levelInfoCurrentLevel, levelInfoNextLevel, levelInfoGoldCurrentLevel, levelInfoCurrencyCurrentLevel,
              levelInfoGoldNextLevel, levelInfoCurrencyNextLevel, levelInfoLevelProgress, levelInfoProgressBar);
    RC_OPERATIONS(OpenInfoPanel);
}

void LevelScript::OnStart() {
    if (!kExperienceLevel(Stores()).Exists()) {
        // What is stored shows until the first level is made.
        Show(StoredLevel(Stores()));
        Run(CreateOrUpdateLevel(0.1f));
        // This start ends without a check for a level-up: the level is only made once the
        // routine's wait is over.
        return;
    }
    // The number, the bar and the panel all take their state from this one result, so they agree
    // with each other.
    const LevelCheck check = CheckLevel(Stores(), LevelRewards(GetWorld()));
    Show(check.state);
    if (check.levelledUp) ShowLevelUp(check.state);
}

Routine LevelScript::CreateOrUpdateLevel(float waitTime) {
    co_await Seconds(waitTime);
    CreateLevel(Stores());
    // Read again, since the state shown before the wait is older than the level just made.
    Show(StoredLevel(Stores()));
}

void LevelScript::Show(const LevelState& state) {
    // A stored level below 1 reads as 1, so the menu shows no level 0 before the first is made.
    levelNumber->SetText(std::to_string(std::max(state.level, 1)));
    levelSlider->fill = state.Progress();
}

void LevelScript::ShowLevelUp(const LevelState& state) {
    // Filled by position, in the order of the members of RewardsPanel. Several of them are texts,
    // so two that changed places would still compile and show each other's values.
    ShowRewards(state, {currentLevelText,
                        {goldCurrentLevel, currencyCurrentLevel},
                        nextLevel,
                        {goldNextLevel, currencyNextLevel},
                        levelProgress,
                        levelUpProgressBar,
                        updatePanel});
}

void LevelScript::OpenInfoPanel() {
    // Reads the stores at each opening, so points earned since the start are counted here even
    // while the menu's own bar still shows the earlier state.
    ShowRewards(StoredLevel(Stores()), {levelInfoCurrentLevel,
                                        {levelInfoGoldCurrentLevel, levelInfoCurrencyCurrentLevel},
                                        levelInfoNextLevel,
                                        {levelInfoGoldNextLevel, levelInfoCurrencyNextLevel},
                                        levelInfoLevelProgress,
                                        levelInfoProgressBar,
                                        levelInfoPanel});
}

void LevelScript::ShowRewards(const LevelState& state, const RewardsPanel& panel) const {
    const RewardPair rewards = RewardsAt(LevelRewards(GetWorld()), state.level);
    panel.level->SetText(std::to_string(state.level));
    panel.reward.Show(rewards.reward);
    // Without a next reward this reads "-", and the amount below it "---".
    panel.nextLevel->SetText(LevelText(rewards.next));
    panel.nextReward.Show(rewards.next);
    panel.progress->SetText(ProgressText(state));
    panel.bar->fill = state.Progress();
    // Shown last, so that the panel opens with its texts and bar already set.
    panel.window->Show();
}

}  // namespace game
