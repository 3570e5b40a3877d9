/*
 * Does the work of entering a menu scene, mostly by way of stored flags and counters that outlast
 * the scene. One scene can leave a request that the next one finds, acts on and clears. Waking
 * settles the game mode and the lesson on earnings, while rewards and panels that open by
 * themselves wait for the start.
 */
#include "game/shell/main_menu.h"

#include "engine/core/declare.h"
#include "game/backend/backend_records.h"
#include "game/career/career_records.h"
#include "game/career/daily_reward.h"
#include "game/core/game_mode.h"
#include "game/multiplayer/online_account_records.h"
#include "game/services/games_service.h"
#include "game/shell/shell_records.h"
#include "game/shell/ui/switches.h"
#include "game/training/training_records.h"

namespace game {

void MainMenu::OnWake() {
    // A mode of None stays as it is; any other is replaced by QuickFight.
    if (CurrentGameMode(Stores()) != GameMode::None) SetGameMode(Stores(), GameMode::QuickFight);
    kOnlineRewardsChecked(Stores()).Set(0);
}

void MainMenu::OnStart() {
    if (!dailyReward) return;
    // A file that is missing, also after a missed day deleted it, starts the ladder anew with today's step open.
    if (!dailyReward->InitRewardSystem()) {
        dailyReward->CreateSaveFile();
        dailyReward->InitRewardSystem();
    }
    dailyReward->LoadRSData();
    dailyReward->CheckForAvailableReward();
}

Routine MainMenu::SelectGameModeQF(float waitTime) {
    co_await Seconds(waitTime);
    SetAllActive({quickFightBtn, quickBrawlBtn}, true);
}

void AutoPanelOpenerSystem::OnStart() {
    const Slot<int> visits = kSeasonPassVisits(Stores());
    // The first visit only creates the counter. With `battlePassCounter` at 3, the next three
    // visits count 1, 2 and 3, and the one after reaches 4 and opens the pass. From then on it is
    // every fourth visit, as long as the player is signed in.
    if (!visits.Exists()) return visits.Set(0);
    // Signed out there is no season to show, so the visits count on until the player signs in.
    if (visits.Add(1) <= battlePassCounter || !Service<GamesService>().SignedIn()) return;
    // Hiding comes before showing, so the pass stays visible even if its own panel is in the list.
    SetAllActive(allPanels, false);
    battlePassSystem->Show();
    opened();
    visits.Set(0);
}

void AutoOpenPanel::SetPanelAutoOpen() {
    kOpenFighterPanel(Stores()).Set(1);
}

void AutoOpenPanel::OnStart() {
    if (kOpenFighterPanel(Stores()).Get() == 0) return;
    Owner().Get<ShowGameObject>()->Show();
    // Clearing the request makes it count once; otherwise the panel would open at each later entry
    // too.
    kOpenFighterPanel(Stores()).Set(0);
}

void SyncPanel::OnStart() {
    kSyncPanelDisabled(Stores()).Set(true);
}

void TutorialExplainerSystem::OnWake() {
    constexpr int kLessonStage = 2;
    // Stages count from 0, so 2 is the third bout.
    if (CareerFile(Stores()).ReadStage() == kLessonStage && !kEarningsExplained(Stores()).Exists()) EarningTutorial();
}

void TutorialExplainerSystem::SetTutorialSkipped(std::string name) {
    // The names must match exactly, case included. Any other name stores nothing.
    if (name == "TRAINING") kTrainingExplained(Stores()).Set(1);
    if (name == "EVENTS") kEventsExplained(Stores()).Set(1);
}

void Reset_Saves::ResetAll() {
    Stores().Saves().DeleteAll();
    Stores().Obscured().DeleteAll();
}

RC_COMPONENT(MainMenu) {
    RC_FIELDS(quickFightBtn, quickBrawlBtn);
    RC_OPTIONAL(dailyReward);
    RC_OPERATIONS(SelectQFGameMode, SelectGameModeQF, QuitGame);
}

RC_COMPONENT(AutoPanelOpenerSystem) {
    RC_FIELDS(battlePassSystem, battlePassCounter, allPanels, opened);
}

RC_COMPONENT(AutoOpenPanel) {
    RC_OPERATIONS(SetPanelAutoOpen);
}

RC_COMPONENT(SyncPanel) {}

RC_COMPONENT(TutorialExplainerSystem) {
    RC_FIELDS(earningsPanel);
    RC_OPERATIONS(SetTutorialSkipped, EarningTutorial);
}

RC_COMPONENT(Reset_Saves) {
    RC_OPERATIONS(ResetAll);
}

}  // namespace game
