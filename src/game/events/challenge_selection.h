#pragma once

#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/fighter/fighter_stats.h"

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
    Handle<LoadLevel> LoadLevelGO;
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
    void Player1SwipeL();
    void Player1SwipeR();
    void Save_Player_When_Click_On_Start();

    const FighterStats* Shown() const;

private:
    void OnStart() override;
    void CreatePlayer1();

    GameMode mode = GameMode::None;
};

}  // namespace game
