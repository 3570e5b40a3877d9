#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"

/// What the menu scenes do as they are entered.
namespace game {

class RewardSystem;

/// Forgets the last bout's mode, and offers the daily ladder's step of the day to a player who returns.
class MainMenu : public GameComponent {
public:
    Handle<Object> quickFightBtn;
    Handle<Object> quickBrawlBtn;
    Handle<RewardSystem> dailyReward;

    void SelectQFGameMode() { Run(SelectGameModeQF(1.0f)); }
    Routine SelectGameModeQF(float waitTime);
    /// Ends the game as closing its window does.
    void QuitGame() { GetWorld().RequestQuit(); }

private:
    void OnWake() override;
    void OnStart() override;
};

/// Opens the season pass on one visit in `battlePassCounter` + 1, for a player who is signed in.
class AutoPanelOpenerSystem : public GameComponent {
public:
    /// The season pass's main panel.
    Handle<Object> battlePassSystem;
    int battlePassCounter = 3;
    /// Hidden to make way for it.
    List<Handle<Object>> allPanels;
    /// Starts the season pass's check as it opens.
    Actions opened;

private:
    void OnStart() override;
};

/// Runs the `ShowGameObject` beside it if the scene before has asked for the fighter panel.
class AutoOpenPanel : public GameComponent {
public:
    void SetPanelAutoOpen();

private:
    void OnStart() override;
};

/// Records that the cloud save's panel has been seen.
class SyncPanel : public GameComponent {
private:
    void OnStart() override;
};

/// Offers the lesson on earnings at the career's third bout, until it has been seen.
class TutorialExplainerSystem : public GameComponent {
public:
    Handle<Object> earningsPanel;

    /// For "TRAINING" and "EVENTS".
    void SetTutorialSkipped(std::string name);
    void EarningTutorial() { earningsPanel->Show(); }

private:
    void OnWake() override;
};

class Reset_Saves : public GameComponent {
public:
    /// Deletes all progress and all options. The scene runs on with what it has read, so load another after it.
    void ResetAll();
};

}  // namespace game
