#pragma once

#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Repeater;
}  // namespace engine

namespace game {

class FighterCard;
class FighterStand;
class LoadCustomPlayers;
class LoadLevel;

/// The entry screen of a ladder or a bracket of the menus: the player picks one of their fighters, and the start
/// writes the run's entrant and, for a bracket, draws its seven opponents.
class ChallengeSelection : public GameComponent {
public:
    Handle<LoadCustomPlayers> fighters;
    Handle<FighterStand> Player1GO;
    Handle<FighterCard> card;
    /// The shown fighter's special moves, one picture each.
    Handle<engine::Repeater> gridSlotP1;
    Handle<LoadLevel> LoadLevelGO;
    /// Handed in by a screen that offers fighters of its own instead of the player's, before `Event_PopulateList`.
    List<Asset<FighterStats>> YourFighters;
    /// The candidates of each bracket, seven or more each.
    List<Asset<FighterStats>> TournamentFighters_LW;
    List<Asset<FighterStats>> TournamentFighters_MW;
    List<Asset<FighterStats>> TournamentFighters_HW;
    List<Asset<FighterStats>> TournamentFighters_Rumble;
    /// Hidden, with the swipes, while the mode offers no fighter.
    Handle<Object> startButton;
    Handle<Object> swipes;
    Handle<Object> emptyNotice;

    int Player1Counter = 0;
    List<const FighterStats*> All_Avaible_In_This_Category;

    void CheckGameMode(const std::string& gameMode);
    /// Offers `YourFighters`, and shows the last of them.
    void Event_PopulateList(const std::string& eventName);
    void Player1SwipeL();
    void Player1SwipeR();
    void Save_Player_When_Click_On_Start();

    const FighterStats* Shown() const;

private:
    void OnStart() override;
    void CreatePlayer1();
    void ShowFirst();

    GameMode mode = GameMode::None;
};

}  // namespace game
