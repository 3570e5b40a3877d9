#pragma once

#include <array>

#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Text;
}

namespace game {

class FighterCard;
class FighterStand;
class LoadCustomPlayers;
class LoadLevel;

/// Shows one fighter at a time with its career stage, and makes it player 1.
class CareerSelection : public GameComponent {
public:
    Handle<LoadCustomPlayers> roster;
    Handle<FighterStand> Player1GO;
    Handle<FighterCard> card;
    Handle<Text> CareerStage;
    /// Shown only while the list in use has another fighter to step to.
    List<Handle<Object>> stepButtons;
    /// The fighters on offer for each weight class. Every owned fighter joins the first list.
    std::array<List<Asset<FighterStats>>, 3> lists;
    int WeightClass_Counter = 0;
    int Player1Counter = 0;
    /// Empty until a fighter has been shown.
    Asset<const FighterStats> Script_Prefab_Player1;

    /// Each does nothing in an empty list.
    void Player1SwipeL() { Step(-1); }
    void Player1SwipeR() { Step(1); }
    void SwipeL_WeightClass_player1() { ChangeList(-1); }
    void SwipeR_WeightClass_player1() { ChangeList(1); }
    /// Shows the fighter that the game mode of that name implies.
    void CheckGameMode(const std::string& GameModeString);

private:
    void OnStart() override;
    void Step(int direction);
    void ChangeList(int direction);
    void CreatePlayer1(Asset<const FighterStats> fighter);
};

/// Enters the career with the fighter that the selection shows.
class StartCareer : public GameComponent {
public:
    Handle<CareerSelection> Career_Selection_Script;
    Handle<LoadLevel> loader;

    void LoadLevelFunc(const std::string& LevelName);
    void SaveGameMode(const std::string& GameModeS);
};

}  // namespace game
