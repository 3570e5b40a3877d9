#pragma once

#include "game/combat/combat_scene.h"
#include "game/core/game_mode.h"

namespace engine {
class AnimatorController;
}

namespace game {

class Director;
class HintsScript;
class LogoWipe;
class PreFightShow;
class Sounds;
struct BoutRules;

/// The driver of the fight scene: decides the rule set, launches the show, rings each round in, stops and releases the
/// fighters and runs the break between rounds.
class StartScript : public CombatComponent {
public:
    GameMode gameMode = GameMode::None;
    /// Street rules. Provisional while the fighters are built; final once this component has started.
    bool isBrawling = false;
    bool isSurvival = false;
    bool isWarZone = false;
    bool isRivals = false;
    /// The opponent attacks only while its stamina is above this share of its pool.
    float staminaPercBlocker = 0.1f;
    /// The guided tutorial drives its own bout.
    bool TutorialBool = false;
    bool SkipCornerBool = false;

    /// True while the fight referee must stay hidden, and while the fight camera is on air.
    bool blockRef = false;
    bool matchCam = false;
    /// True from the end of a round until the next bell.
    bool BetweenTheRoundBool = false;
    bool isRampage = false;
    /// Whether player 1 won, once the bout is over.
    bool MP_MatchOver = false;
    /// The result has been settled, at the verdict: leaving the scene from then on abandons nothing.
    bool resultSettled = false;

    /// The fighters' stances and animation speeds, from the build-up.
    float Player1_IdleFloat = 0.0f;
    float Player2_IdleFloat = 0.0f;
    float Player1SpeedF = 1.0f;
    float Player2SpeedF = 1.0f;

    Handle<PreFightShow> show;
    Handle<Sounds> sounds;
    Handle<Director> director;
    Handle<LogoWipe> logoWipe;

    /// The referee of the show, the count and the ending: one of the three after it.
    Handle<Object> Ref;
    Handle<Object> regularRef;
    Handle<Object> tarskRef;
    Handle<Object> santaRef;
    /// The referee who walks with the fighters under ring rules, and where he starts.
    Handle<Object> Ref_AI;
    Handle<Object> AIRefStartPos;
    Asset<engine::AnimatorController> refDefaultAnimator;
    Asset<engine::AnimatorController> refCounting;

    Handle<Object> MainCamera;
    /// The opening camera, which the venue may replace.
    Handle<Object> FirstStartCam;

    /// The break: its three views, its set and its marks.
    Handle<Object> NextRoundCamGO;
    Handle<Object> BlueCornerCam;
    Handle<Object> RedCornerCam;
    Handle<Object> BetweenRoundAllGO;
    Handle<Object> BetweenRoundAllGO_Hostese;
    Handle<Object> Player1SittingPos;
    Handle<Object> Player2SittingPos;
    Handle<Object> betweenTheRoundsRefPos;
    Handle<Object> presenterMark;

    Handle<Object> BigPlayerBorderGO;
    Handle<Object> roundPanel;
    Handle<Object> brawlingPanel;
    Handle<Object> rampageMode;
    Handle<Object> ScoreGO;
    /// Cuts the break short.
    Handle<Object> SkipBtn;
    /// A word of advice for each break.
    Handle<HintsScript> hints;
    Handle<Object> AttackBtnsGO;
    Handle<Object> AttackBtns;
    /// The ground game's buttons, which every bell hides.
    List<Handle<Object>> groundButtons;
    /// Offered once, a moment after the very first fight start, with the note that says why, under a stopped clock
    /// that closing the options starts again.
    Handle<Object> optionsPanel;
    Handle<Object> optionsPanelFirstTime;
    /// The commentator and the crowd, who are silent in survival, war-zone and practice bouts.
    List<Handle<Object>> liveSounds;

    /// The venue's near crowd, if it has one. It is shown only outside the fighting.
    Handle<Object> Crowd3D;

    RuleSet Rules() const { return isBrawling ? RuleSet::Street : RuleSet::Ring; }
    void SetRules(RuleSet rules) { isBrawling = rules == RuleSet::Street; }

    /// Ends the show and walks the fighters in; the bell follows. Each survival wave and sparring bout calls it anew.
    void FirstStartFight();
    /// Resets both state machines to their stances and speeds, and time to its normal pace.
    void DisableAnimations();
    void DisableCommentatorAndCrowd();
    void ReturnTime();

    /// Hands the bout to the fighters.
    void EnableALL();
    /// Stops both fighters' input and facing, and the clock.
    void DisableInputScript();
    /// Switches the player's command layer, touch input and stick, and the computer's decisions and footwork.
    void SetControlsLive(bool live);
    /// Resets the fighters and stands them within a few steps of each other, as after a count.
    void PlayersOnStartPos();
    /// Shows the walking referee on his mark if the rules and the options call for one, and hides him otherwise.
    void PlaceFightReferee();
    /// Switches the parts of the venue that the fight camera has no use for: the near crowd, staff and decorations.
    void SetCeremony(bool on);
    /// Calls off a bell that is about to ring, and the rampage.
    void CallOffFight();
    /// Ends a sparring bout.
    void EndFight();

    /// Ends a round by the clock: scores it and, after a moment, starts the break.
    void NextRound();
    /// Starts the break, which ends by itself with the next bell.
    void NextRound1();
    /// Cuts the break short.
    void BackToOldCam();
    /// The long rest after a round that ended by knock-out.
    void SetRoundRegenHP(bool fullRegen);
    /// Has the cut men work on both faces. `player` tells whether player 1 won the round, `stage` the winner's tally.
    void RemoveBlood(int stage, bool player);

private:
    struct Placement {
        Vec3 position{0.0f};
        engine::Quat rotation = engine::kNoRotation;
    };

    void OnStart() override;
    void OnFrame() override;

    void ApplyRules(const BoutRules& decided);
    void ChooseReferee(bool festive);
    /// Launches the show, or the bout that has none, once the performance manager has settled.
    Routine StartGameSceneLogicDelay();
    void Launch();
    void SetUpPractice();
    void ReturnToStartMarks();
    void WalkIn();
    Routine RingIn();
    void FirstTimeOptions();
    Routine SteadyOptions();
    Routine ResumeWhenOptionsClose();
    void RampageDamage();

    void SetStickLive(bool live);
    void ReadyGuard();
    void Rest(float healShare);
    void CoachBetweenRound();
    Routine BreakViews();
    void TreatFaces(int stage, bool player1Won);

    std::array<Placement, 2> startMarks;
    std::array<int, 2> roundsLost{};
    RoutineHandle pendingBell;
    RoutineHandle breakViews;
    bool brawlingTimerStart = false;
    float brawlingTimer = 0.0f;
};

}  // namespace game
