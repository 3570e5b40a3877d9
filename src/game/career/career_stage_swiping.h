#pragma once

#include "engine/core/actions.h"
#include "game/career/road_map_rules.h"
#include "game/core/game_component.h"
#include "game/fighter/fighter_stats.h"

namespace engine {
class Text;
}

namespace game {

class Career;
class CareerEnergySystem;
class CareerRewardSystem;
class FighterCard;
class GlobalAbillityPoints;
class LoadLevel;
class PlaceCard;
class PlayAchievements;
class StageSoundManager;
class Unboxing;
struct CareerStage;

/// The career's progress on the career screen: keeps the career file, finds the next bout and launches it.
/// The opponent list is in career_opponents.cpp; the road-map window is `RoadMapLoader`'s.
class CareerStageSwiping : public GameComponent {
public:
    StrengthCurve strength;
    /// For a career that has gained pages: who replaces the career fighter among the opponents, and who comes last.
    Asset<FighterStats> DummyFighter_LW;
    Asset<FighterStats> END_Career_Fight_LW;

    Handle<Career> hub;
    Handle<CareerEnergySystem> CES;
    Handle<StageSoundManager> stageSounds;
    Handle<GlobalAbillityPoints> GAP;
    Handle<LoadLevel> LoadingScreenGO;
    Handle<PlayAchievements> PA;
    Handle<Unboxing> unboxing_script;
    /// Claims a won event's pack before the next bout.
    Handle<CareerRewardSystem> rewards;

    Handle<PlaceCard> place;
    Handle<FighterCard> nextOpponent;
    Handle<Text> CareerStage_Text;
    Handle<Text> stageCounterText;
    List<Handle<Object>> fightButtons;
    /// Stands in for them once the career is finished.
    Handle<Object> upcomingBtn;
    Handle<Object> careerWelcomeExplainer;
    Handle<Object> preEventPanel;
    /// The panel's way into the event, shown for the kinds of event that have a scene.
    Handle<Object> eventButton;
    /// Stands in for it where the event is still to come.
    Handle<Object> laterButton;
    /// What the panel says of an event that can be fought now, and of one still to come.
    Handle<Object> readyNotice;
    Handle<Object> comingNotice;
    /// The name of the gate's event.
    Handle<Text> eventTitle;
    Handle<Object> BoxPanel;
    Handle<Object> BlockingLayer;
    /// The sound of the reward box.
    Actions boxPressed;

    /// The stage as last loaded from the career file.
    int CurrentStageCounter = 0;
    RoadMapPlace nextBout;

    /// Loads, or creates, the current career fighter's career.
    void Load_On_Start();
    /// `Load_On_Start`, and then `CalculateRoadMapStage`.
    void ShowCareer();
    /// Works out `nextBout` from the stage, and writes it back to the career file.
    void CalculateRoadMapStage();
    void StartFight();
    void CheckIfEmptyEnergy();
    /// Announces the event when the career stands at a gate.
    void CheckEvent();
    /// Shows the gate's event panel, with the button and notice for an event that runs or one still to come.
    void ShowEventPanel(int stage);
    /// Starts the event of the gate that the career stands at.
    void ContinueToEvent();
    /// Hands the event over to its scene and loads it. Nothing for a kind of event that no scene runs yet.
    void InitiateEvent(const std::string& eventName, int eventID);
    /// Lets the career go on past the gate without its event.
    void ResetEventStatus();

    /// Show the place of the career's own page, and of the page browsed to. The career's own page is the one that a
    /// waiting gate closes, as on the road map, or else the next bout's.
    void CheckCurrentStage();
    void CheckStage() { ShowPage(currentStage); }
    /// Browse the places, without touching the career.
    void SwipeStageLeft() { ShowPage(currentStage - 1); }
    void SwipeStageRight() { ShowPage(currentStage + 1); }

    /// Offers the reward box if one is due.
    void Calc_If_Box();
    Routine PressOnBox();

    void CareerWelcomePanelDisable();
    void ChooseTrainingLoc(const std::string& location);
    /// Writes the opponent list anew.
    void RefreshCareer();
    /// Puts the career fighter's attributes back to where they began.
    void ResetStats();
    /// For debugging: counts the launched bout as won; moves the stage on (1) or back (0).
    void SimulateFight();
    void Debug_SkipStage(int direction);

private:
    void OnWake() override;
    void OnStart() override;

    const List<CareerStage>& Stages() const;
    int MaxStages() const;
    void First_Time_Career();
    void ExpandCareer(int oldLength);
    /// Its place, the bouts won there, and the next opponent if that is where they wait.
    void ShowPage(int page);
    void ShowNextOpponent();

    /// The page on show.
    int currentStage = 0;
};

}  // namespace game
