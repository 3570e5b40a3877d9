#pragma once

#include <array>
#include <string>

#include "engine/core/actions.h"
#include "game/combat/combat_scene.h"
#include "game/training/drill_pieces.h"
#include "game/training/training_rules.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The training scene: the menu of drills at the Gym or the Backyard, a ticket per drill, the five drills, and the
/// session's points, boosted by the facility's level and paid to the career fighter once.
class TrainingSystem : public CombatComponent {
public:
    int pointsNeeded = kPointsNeededWithoutLevels;
    int ticketsCount = 0;
    int earnedAbilityPoints = 0;
    int accumulatedAbilityPoints = 0;
    float AbilityPointPerchentageBoost = 1.0f;
    bool endSession = false;
    int countdown = kCountdownSteps;
    int timer = 0;
    float speed = 1.0f;
    /// The drill under way, if one is.
    std::string current;

    Handle<Object> menuPanel;
    Handle<Text> locationText;
    Handle<Text> ticketsText;
    Handle<Text> accumulatedAbilityPointsText;
    /// In the order of `Drill`: Bag, Weights, Situps, Crunch, Sparring.
    List<Handle<DrillView>> drills;
    Handle<Object> menuCam;
    Handle<Object> countdownPanel;
    Handle<Text> countdownCounter;
    Handle<Object> abInfoCD;
    Handle<Text> abRecieved;
    Handle<Object> noTicketsPanel;
    Handle<Object> finishPanel;
    Handle<Text> finishTraining_EarnedPoints;
    Handle<Text> finishTraining_TotalPoints;
    Handle<Object> adPanel;
    Handle<Text> adPanel_EarnedPoints;
    Handle<Text> adPanel_PotentialPoints;
    /// Covers the screen change and swallows the taps meanwhile.
    Handle<Object> fadePanel;
    Handle<Object> backBtn;
    Handle<Object> fightBackBtn;
    /// Index 0 the Backyard, 1 the Gym.
    List<Handle<Object>> trainingLocations;
    Handle<Object> sparring_SparringPos1;
    Handle<Object> sparring_SparringPos2;
    Handle<Object> gym_SparringPos1;
    Handle<Object> gym_SparringPos2;
    Handle<Object> punchingBagStartPos;
    /// Where the trainee stands with the barbell, facing its camera.
    Handle<Object> weightsStartPos;
    /// Where the partner waits while the trainee does the other drills.
    Handle<Object> partnerRestPos;
    /// Shown only in the sparring bout, such as the bout's gauges.
    List<Handle<Object>> sparringOnly;
    /// The parts of the fight scene that training has no use for.
    List<Handle<Object>> hiddenInTraining;
    List<std::string> allStreakWords;

    // The bag.
    Handle<Text> moveName;
    Handle<Object> bag;
    // The weights.
    Handle<Object> weightButton;
    Handle<HeldInBothHands> barbell;
    // The sit-ups and the crunch.
    Handle<SlidingMarker> situpsCCI;
    Handle<SlidingMarker> crunchCCI;
    Handle<Text> crunchColor;
    Handle<Text> sparring_TotalBlocks;

    Actions countdownSound;
    Actions startEndSound;
    Actions earnedABSound;
    Actions bonusPointSound;
    Actions fasterSound;
    Actions missSound;
    Actions partnerIntro;
    Actions partnerFight;
    Actions partnerEnd;
    /// Cheers a streak in the drills other than sparring, where the partner speaks instead.
    Actions commentator;

    void SelectTraining(const std::string& name);
    void RefreshTicketInfo();
    void UpdateTrainingInfo();
    void UpdateFinishedSession();
    void SendUpdatedAB();

    void Punch(const std::string& type);
    /// A fist of `striker` has met the bag.
    void BagStruck(Object& striker);
    void Weights_ButtonTap();
    void Training_SitupDone();
    void Crunch_Tap(const std::string& color);
    void CheckCrunchState();

    /// Counted in the drills of this visit, in the order of `Drill`.
    const DrillTally& Tally(Drill drill) const { return tallies[static_cast<std::size_t>(drill)]; }
    int Blocks() const { return blockCounter; }
    bool LiftLocked() const { return liftLocked; }

private:
    void OnStart() override;
    void OnFrame() override;

    DrillView& View(Drill drill) const { return *drills[static_cast<int>(drill)]; }
    DrillTally& TallyOf(Drill drill) { return tallies[static_cast<std::size_t>(drill)]; }
    void ReadLevels();
    void ReadTickets();
    /// The session's points beside the ability-point icon, as a gain, so that they are not taken for the balance.
    void ShowSessionPoints();
    void ResetDrill();
    void ChangeScreen(const std::string& name);
    void ShowMenu();
    void EnterDrill(Drill drill);
    void CountdownStep(Drill drill);
    void ClockTick(Drill drill, int run);
    void FinishDrill(Drill drill);
    void Count(Drill drill);
    void Celebrate(Drill drill);
    void DrawMove();
    void DrawColor();
    void JudgePunch();
    void MissPunch(int punch);
    void CountBlock();
    void ListenToSparring();

    std::array<DrillTally, kDrillCount> tallies{};
    int blockCounter = 0;
    int totalBlocks = 0;
    /// Tells a drill's clock from the one of an earlier drill, which stops at its next tick.
    int run = 0;
    bool liftLocked = false;
    bool bagLocked = false;
    /// Counts the punches thrown at the bag; the one that `punchOut` names is on its way and has not met it yet.
    int punches = 0;
    int punchOut = 0;
    bool crunchMode = false;
    bool paid = false;
    std::string tappedMove;
};

}  // namespace game
