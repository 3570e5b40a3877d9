#pragma once

#include <vector>

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/store_parts.h"
#include "game/fighter/fighter_stats.h"
#include "game/moves/fighting_styles.h"
#include "game/moves/move_rules.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FighterStand;
class GroundMoves;
class ItemGrid;
class LoadCustomPlayers;

/// The labels and bars that show one move's figures, wired in content.
struct MovePanel {
    Handle<Text> name;
    Handle<Text> level;
    Handle<Text> damage;
    Handle<Text> stamina;
    Handle<Text> knockout;
    Handle<Image> damageBar;
    Handle<Image> damageTop;
    Handle<Image> staminaBar;
    Handle<Image> staminaTop;
    Handle<Image> knockoutBar;
    Handle<Image> knockoutTop;

    void Show(const Moves& move, int level, float shownDamage, const BarScale& scale) const;
};

/// The moves screen of a hub: a created fighter pages through the eight styles, owns some and buys others for Cash,
/// and a style it owns becomes its style at once; a template fighter sees its own moves. Below stand the moves, the
/// style's and then the equipped custom moves, and the one selected can be raised a level for Gold.
class Moves_Custom : public GameComponent {
public:
    /// The online hub's screen, which keeps the online fighter's files.
    bool Multiplayerbool = false;
    float moveUpgradeMultiplier = 0.1f;
    float Max_Base_Damage = 300.0f;
    float Max_Base_StaminaCost = 60.0f;
    float Max_KnockoutValueF = 10.0f;
    Handle<LoadCustomPlayers> CRS;

    Handle<Text> Fighting_Style_Text;
    Handle<Text> styleDescription;
    Handle<Object> Swipe_StyleBtnL;
    Handle<Object> Swipe_StyleBtnR;
    /// The price and buy button of a style not owned, the border over it, and the stamp of one that is.
    Handle<Object> ShowUnlockBorderGO_StylePanel;
    Handle<PriceButton> GoldPriceText_StylePanel;
    Handle<Object> Bloacked_BorderGO;
    Handle<Object> Hired_Sequence;
    /// Over a template fighter's instant knock-out specials in a street career.
    Handle<Object> InstantMoves_BlockerGO;

    /// One card per move of the row.
    Handle<ItemGrid> moveButtons;
    MovePanel panel;
    Handle<PriceButton> GoldPrice_Move_StylePanel;
    Handle<Object> UpgradeBtnGO;
    Handle<Object> Max_Upgrade_GO;

    Handle<Object> StandupMovesGO;
    Handle<Object> GroundMovesGO;
    Handle<GroundMoves> ground;
    /// The hub's boxer, who throws a move as the player picks it, in the shown style's stance. The way back to the hub
    /// gives him his idle again.
    Handle<FighterStand> Player1GO;
    std::string previewController = "NewBoxerAC 1";

    Actions styleBought;
    Actions upgraded;
    Actions refused;
    Actions goldShort;

    /// The fighter shown, which the hub hands over.
    Asset<FighterStats> Script_Prefab_Player1;
    int StyleCounterInt = 0;
    bool MY_OwnFighters_Bool = false;
    bool GroundBool = false;

    /// Takes the hub's fighter afresh and rebuilds the whole screen for it.
    void CheckFighterMoves();
    void SwipeStyleL() { Page(-1); }
    void SwipeStyleR() { Page(1); }
    void Buy_New_Style();
    void Move_StandUp_Btn_Pressed(int ButtonInt);
    void UpgradeMove();
    void ActivateStandup();
    void ActivateGround();
    /// The screen's tabs have shown page `tab`: 0 the stand-up moves, 1 the ground moves, others the custom moves.
    void ShowTab(int tab);
    /// The boxer throws the move; a pick that comes sooner cuts the last one short.
    void Preview(const Moves& move);

    /// The moves of the row, in the order of its cards.
    const std::vector<Moves>& Row() const { return row; }
    int SelectedLevel() const { return load_Level_Move_Int; }

private:
    void OnStart() override;
    std::string MovesOwner() const;
    bool Owns(const Fighting_Styles& style) const;
    void Page(int step);
    void SaveStyle();
    void ShowStyle();
    void FillRow(std::vector<Moves> moves);
    void ShowTemplateRow();
    int StoredLevel(const Moves& move) const;
    CardFace Face(int card, bool selected) const;
    void ShowSelected();

    std::vector<Moves> row;
    RoutineHandle previewEnd;
    int Selected_StandupBtn = 0;
    int load_Level_Move_Int = 1;
};

/// The ground moves of the shown style, with the level, price and damage of the one selected. It raises none.
class GroundMoves : public GameComponent {
public:
    Handle<ItemGrid> moveButtons;
    MovePanel panel;
    Handle<PriceButton> GoldPrice_Move;
    Handle<Object> UpgradeBtnGO;
    Handle<Object> Max_Upgrade_GO;

    /// The style's ground moves; the fighter's stock template gives the damage, the fighter's file the levels.
    void ShowStyle(const Fighting_Styles& style, const std::string& fighter);
    void Move_StandUp_Btn_Pressed(int ButtonInt);

private:
    int Level(const Moves& move) const;

    std::vector<Moves> moves;
    std::string fighterName;
    FighterStats stock;
};

}  // namespace game
