#pragma once

#include <array>
#include <string>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"
#include "game/timing/timer_rules.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
class LoadLevel;
class ReputationSystem;
struct BeltFighters;

/// The belt screen of the career hub: a slot for each of the five title belts with its computer holder and the
/// reputation it asks, the player's own fighter posed in each slot whose belt he holds, the countdown of a belt that
/// awaits its first defence, the challengers of a defended belt, and the special title. Whatever it starts is a quick
/// fight that goes through the locker room and the press conference.
class BeltFightSystem : public GameComponent {
public:
    Handle<ReputationSystem> reputation;
    Handle<LoadLevel> LL;

    /// Career bouts between two draws of a category's computer holder, and until a challenger comes.
    int minShuffleStages = 2;
    int maxShuffleStages = 5;
    int minChallengeStagesNeeded = 3;
    int maxChallengeStagesNeeded = 6;
    /// How long each slot's first defence may wait. While a slot's countdown setting is 0 or less, its timer starts
    /// from the whole length.
    List<TimerLength> defenceTimes;
    List<int> countdowns;

    /// By slot.
    List<Handle<Button>> challengeButtons;
    List<Handle<Object>> defenceButtons;
    List<Handle<Image>> fighterSprites;
    List<Handle<Text>> holderNames;
    /// Where the player's own fighter stands in a slot whose belt he holds.
    List<Handle<FighterStand>> fighterRenderTextures;
    /// What shows the stand, in place of the holder's portrait.
    List<Handle<Object>> heldViews;
    List<Handle<Text>> fighterRepNeeded;
    /// The fighter's own reputation, to set beside what each title asks.
    Handle<Text> ownReputation;
    List<Handle<Object>> timerPanels;
    List<Handle<Text>> slotCountdowns;
    Handle<Object> beltFightPanel;
    /// The pose of the player's fighter in a held slot.
    std::string beltFightAnimator = "PoseAnimator";
    Actions rejectSound;

    Handle<Object> beltChallengedPanel;
    Handle<Image> beltChallengeOpponentIcon;
    Handle<Text> beltChallengeOpponentName;
    Handle<Image> beltChallengeIcon;
    Handle<Text> beltChallengeBeltName;
    Handle<Text> beltChallengeRejectedAmount;
    Handle<Object> lostBeltFromRejectionPanel;
    Handle<Image> lostBeltIcon;
    Handle<Text> lostBeltName;
    Handle<Object> Special100KPanel;

    /// The holder of each category, in slot order; a category whose saved holder is no longer listed has none.
    std::array<std::string, 5> currentBeltHolders;
    /// The slots whose belt awaits its first defence.
    std::array<bool, 5> defending{};
    /// The slots whose belt the player holds.
    std::array<bool, 5> held{};
    std::string beltChallengeOpponent;
    int beltChallengeStage = -1;
    /// The hub has switched to another fighter: this scene's countdowns neither step nor save any more.
    bool changedFighter = false;

    void RefreshBeltFight();
    void RefreshReputationBeltFight();
    /// The title bout of a slot, where the reputation allows it. Each of the four bout starters goes on to the locker
    /// room once it has written the bout.
    void StartBeltPress(int stage);
    /// The first defence of a freshly won belt, against the fighter it was won from.
    void StartDefendBeltPress(int stage);
    /// Accepts or rejects the challenger on show.
    void StartBeltDefense();
    void RejectBeltChallenge();
    void Start100KFight();
    void ResetBeltFight();
    void CheckForUI();
    /// Opens the panel; after a switch of fighter, the scene is built again for the new one first.
    void OpenBelts();
    /// Builds the scene again with the panel open, as after anything that changes every slot.
    void ReopenBelts();
    void ReloadScene();
    void ChangeFighterBlock() { changedFighter = true; }

    void CheckIfDefending(const std::string& category);
    void CheckTime(int id);
    void CheckPassedTime();
    void CheckReputationForSpecialEvent();
    void CreateBeltChallenge(const std::string& category);

private:
    void OnStart() override;
    std::string Fighter() const;
    int Reputation() const;
    const BeltFighters& Category(int slot) const;
    void ShowHolder(int slot, const std::string& name);
    void ShowOwnFighter(int slot);
    void ChallengeCheck(int slot);
    void Step(int slot);
    void SaveTime(int slot);
    void StopCountdown(int slot);
    void WriteBout(const std::string& opponent, std::string_view category, bool defence);

    std::array<int, 5> remainingSeconds{};
    std::array<RoutineHandle, 5> countdownRoutines;
    Date currentDate;
};

}  // namespace game
