#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Text;
}

namespace game {

class CareerRewardSystem;
class CareerStageSwiping;
class FighterCard;
class FighterStand;
class LoadLevel;
class LoadCustomPlayers;
class MedicalCenterSystem;

/// The fighter's side of the career screen: its model, card and record, and the choice among the owned fighters.
/// Whichever fighter it shows is the career fighter.
class Career : public GameComponent {
public:
    Handle<LoadCustomPlayers> roster;
    Handle<CareerStageSwiping> roadMap;
    Handle<CareerRewardSystem> bags;
    /// Shown each fighter that the hub shows, for his injury.
    Handle<MedicalCenterSystem> medical;
    Handle<FighterStand> Player1GO;
    List<Handle<FighterCard>> cards;
    Handle<Text> C_TotalFights;
    Handle<Text> C_TotalWins;
    Handle<Text> C_TotalLoses;
    Handle<Text> C_TotalPCT;
    /// The marks of the ten bouts of the page. Each has a child Next, which marks the bout to come.
    List<Handle<Object>> matchSlots;
    Handle<Object> CareerSelectionGO;
    /// The selection view's steps, shown only while there is another fighter to step to.
    Handle<Object> BtnLeftSwipe;
    Handle<Object> BtnRightSwipe;
    /// The way back closes the attributes, or another of the views that the rail opens, before it leaves the career.
    Handle<Object> AttributesView;
    List<Handle<Object>> railViews;
    /// 0.1 s after the hub has shown a fighter, for the screens that show the same one.
    Actions fighterShown;
    Handle<Object> BoutView;
    Handle<LoadLevel> leave;
    /// The model's state machines in the portrait view and in the selection view.
    std::string portraitAnimator = "PoseAnimator";
    std::string CustomizationAnimator = "Customization";

    /// The next bout, counted from the first of the page on show: negative for a page to come, ten or more for one won.
    int currentMatchStage = 0;
    /// The roster's copy of the fighter shown; empty when the career fighter is not an owned one.
    Asset<FighterStats> Script_Prefab_Player1;

    /// Shows the career fighter as its save file has it now.
    void LoadNewFighter();
    void CheckFighterStats();
    /// Redraws the cards, after the fighter's attributes or boosts have changed.
    void RecalcStats();
    void SetSlots();

    /// Open and close the selection view. Closing it offers whatever waits for a newly chosen fighter.
    void ShowCurrentFighter();
    void Select_New_CareerFighter();
    void ReturnToThumbnail();
    /// The header's way back and Escape: the attributes or the rail's view close as their DONE does, or else the
    /// player leaves for the menu.
    void Back();
    /// Opens the selection view, for 0 to 2, and steps right. All weight classes share one list.
    void ChangeWeightClass(int WeightClassInt);
    /// Each makes the neighbouring fighter the career fighter, with its own road map, bags and points.
    void Player1SwipeR() { Step(1); }
    void Player1SwipeL() { Step(-1); }
    /// The same two steps: there is one list, whatever the weight class.
    void Check_WeightClass_Right(int /*Weight_C_Counter*/) { Step(1); }
    void Check_WeightClass_Left(int /*Weight_C_Counter*/) { Step(-1); }

private:
    void OnWake() override;
    void OnStart() override;
    void Step(int direction);
    void CreatePlayer1(int index);

    int Player1Counter = 0;
    bool changedFighter = false;
};

/// Spends the career fighter's permanent-boost items, each for one percent on all attributes for good.
class Show_Club_Fighters : public GameComponent {
public:
    Handle<Career> hub;
    /// The sounds and effects of each outcome.
    Actions boosted;
    Actions refused;

    void PermanentBoost();
    void RecalcStats() { hub->RecalcStats(); }
};

}  // namespace game
