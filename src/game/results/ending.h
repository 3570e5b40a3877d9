#pragma once

#include "game/combat/combat_scene.h"
#include "game/core/game_mode.h"
#include "game/results/settlement.h"

namespace engine {
class AnimatorController;
class AudioSource;
class Texture;
}  // namespace engine

namespace game {

class Announcer;
class ReplayRecorder;
class ResultCaption;
class SlowFreeze;
struct MarkerRules;

/// Decides what happens when an exchange is over (a marker and a new round, the next survival wave, or the end of the
/// bout) and plays the ending as far as the win board.
class Ending : public CombatComponent {
public:
    /// How the exchange ended; the caller of `StartEndScene` sets these first.
    bool Player1WinsBool = false;
    bool KO_Bool = false;
    /// Counted out or finished on the ground: the bout ends whatever the markers say.
    bool TKO_Bool = false;
    bool EndingOnGroundBool = false;
    bool WinnerBySubmission = false;
    bool WinnerByDecissionBool = false;

    /// Rounds won by each side, from 0 to 3.
    int roundCounterP1 = 0;
    int roundCounterP2 = 0;
    /// The attack id of the last blow; 0 for a decision.
    int LastPunchInt = 0;
    /// Player 1's life at the knock-out, and at the start.
    float p1RemainingHP = 0.0f;
    float p1OriginalHP = 0.0f;
    /// Set once the bout is over.
    Handle<Object> WinnerPlayer;
    Handle<Object> LooserPlayer;
    /// The win board has started, so that leaving no longer abandons the bout.
    bool notExitedBeforeTime = false;

    List<Handle<Object>> roundsP1;
    List<Handle<Object>> roundsP2;
    /// The banner that announces a round won.
    Handle<ResultCaption> HUD;
    /// Hidden at the end of every exchange.
    List<Handle<Object>> ResetGOs;
    /// Hidden once the bout is over.
    List<Handle<Object>> hiddenAtTheEnd;
    Handle<Object> EndingFlashingUI;
    Handle<Object> overboostPanel;
    Handle<Object> SkipGO;
    Handle<Object> skipToWinboardBtn;
    Handle<Object> WinboardGO;

    Handle<Object> EndingCam1GO;
    Handle<Object> EndingCamArenaView;
    Handle<Object> LastCamGO;
    Handle<Object> VeryLastCamAngle;
    Handle<Object> betweenWaveCam;
    /// Holds the scene while a beaten player is offered a boost.
    Handle<SlowFreeze> slowDownFX;

    Handle<Object> victoryRopes;
    Handle<Object> PosLooser;
    /// The closing places of player 1 and of player 2, whoever won.
    Handle<Object> LooserPlaceEndGO;
    Handle<Object> WinnerPlaceEndGO;
    Handle<Object> refEndPos;
    Handle<Object> zenom1Pos;
    Handle<Object> zenom2Pos;

    /// The set around the ropes on which the winner celebrates.
    Handle<Object> fenceSequence;
    Handle<Object> endStaff;
    List<Handle<Object>> BlueCrew;
    List<Handle<Object>> RedCrew;
    Asset<engine::AnimatorController> refEnding;
    List<Handle<Object>> BigCelebrationShow;
    Handle<Object> BigCelebration_130;
    Handle<Object> BigCelebrationPosition;
    /// The title belts by category.
    std::map<std::string, Asset<engine::Texture>> beltFighters;

    Handle<engine::AudioSource> KO_Sound_Source;
    Handle<engine::AudioSource> EndApplauseGO;
    Handle<engine::AudioSource> trippleBellEnd;
    Handle<engine::AudioSource> EndingThemeSound;
    Handle<Announcer> AnnouncerGO;
    /// The caption that says how the bout was won, and by whom.
    Handle<ResultCaption> resultCaption;

    Handle<ReplayRecorder> recordScript;
    Handle<Object> recordingPanel;
    List<Handle<Object>> replayCams;
    /// The re-enactment's three takes and where the fighters stand for them.
    List<Handle<Object>> reenactmentCams;
    Handle<Object> KO_Winner_Transform;
    Handle<Object> KO_Looser_Transform;
    Handle<Object> replayDisclaimerText;

    /// Ends the exchange.
    void StartEndScene(int LastPunchInt2);
    /// Freezes the fight.
    void ResetAgain();
    /// For trying out an ending: the computer stops deciding, stops walking, or is left at its last gasp.
    void DisableAICombat();
    void DisableAIMovement();
    void SetAiHealth();
    /// Jumps to the closing scenes.
    void SkipEnding();
    void SkipToWinboard();
    /// Closes the panel that a beaten player is shown, and lets the ending go on.
    void CancelOverBoost();
    /// Brings motion, time and sound back to their normal pace.
    void ReturnPitch();

    void SwitchReplayRight();
    void SwitchReplayLeft();
    void SkipRecording();
    /// Has the fighters act the last blow out again, in three takes, in the place of the recorded replay.
    void Ending3();

    /// Settles the bout that is over, once: later calls answer the same receipt.
    const Receipt& Settle();
    /// Empty until the bout has been settled.
    const std::optional<Receipt>& Settled() const { return receipt; }
    /// Tells `ResultShown`, once a bout.
    void TellResultShown();

    void StartBigCelebration();
    void StartBigCelebration_Career();
    void Multiplayer_ShowBelt();

private:
    void OnSceneUnload() override;
    void OnQuit() override;

    StartScript& Driver() const { return *bout->StartScriptS; }
    Boxer& Winner() const { return Player1WinsBool ? bout->Human() : bout->Computer(); }
    Boxer& Loser() const { return Player1WinsBool ? bout->Computer() : bout->Human(); }
    void FreezeFighters();
    void ThawFighters();
    void AwardMarker(const MarkerRules& rules);
    void SetColliders(bool on);
    void StartNewRound();
    void EndBout();
    void EndWave();
    Routine BetweenWaveCinematic();
    Routine Ending1();
    void StepOnlineDivision();
    void CountAbandonedBout();
    BoutFacts Facts() const;

    void Advance(Routine scene);
    void ClearTheRing();
    void TakeClosingPlaces();
    Routine Ending2();
    void CelebrateOnTheRopes();
    Routine ContinueEnding(float waitTime);
    Routine Ending6();
    Routine Ending7();
    /// Settles the bout, and stages the celebration and the belts that it has earned.
    void ShowResult();
    void AnnounceResult();
    void CueCrews(int member);
    std::string Verdict() const;
    /// Blends the last camera to one of the shots below it.
    void TakeFinalShot(std::string_view shot);

    void EndingPlayBack();
    void ShowReplayCam(int index);
    Routine Reenact();

    void ShowBelts(const Receipt& settled);
    void ShowBelt(std::string_view name, const Asset<engine::Texture>& face = {});

    /// The scene of the ending that is playing. Starting another one ends it.
    RoutineHandle sequence;
    int replayCamCounter = 0;
    /// The chances that an exchange's end takes away, so that nobody blocks or slips during the fall.
    float blockChance = 0.0f;
    std::array<float, 2> dodgeChances{};
    bool closingSceneBegun = false;
    bool finalSceneBegun = false;
    bool celebrating = false;
    bool abandonCounted = false;
    bool resultTold = false;
    bool lessonBout = false;
    std::optional<Receipt> receipt;
};

}  // namespace game
