#pragma once

#include "game/combat/tutorial_listener.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
class Texture;
}  // namespace engine

namespace game {

class Checklist;
class CombatScene;
class PlaySingleAudio;
class RandomRage;
class SlowFreeze;
class Tutorial_Send;

/// Leads the player through the course of the scene "Tutorial". Each lesson has an intro panel, whose button starts it;
/// the real combat components report what the player then does; and its end puts the fighters back on their marks,
/// switches the controls off and shows the next intro.
///
/// The lessons are in lessons_standing.cpp and lessons_grappling.cpp.
class TutorialScript : public TutorialListener {
public:
    /// In the order of the course.
    enum class Lesson {
        None,
        Steps,
        BigSteps,
        Punches,
        SpecialMoves,
        Blocking,
        Dodging,
        Clinch,
        Knee,
        Takedown,
        FromBelow,
        Rage,
        Critical,
    };
    /// The boxes of the two footwork lessons.
    enum class Way { Forward, Backward, Left, Right };

    void StartTutorial();
    void FreezeTime(bool freeze);
    void Start_Coins();
    /// Shows the end panel, and pays the reward the first time.
    void END_TUTORIAL();
    /// With "BRAWLING", goes on to the tutorial bouts.
    void StartFight(std::string type);
    /// Leaves for the career, or for the main menu if the course was taken again.
    void LoadLevel();

    // Footwork and punches. The second operation of each lesson skips it.
    void Session_Movment_1();
    void Session_Movment_2();
    void Session_Movment_3();
    void Session_Movment_4();
    void Start_Punching_Event();
    void Session_Punches_Done();
    void FakeFuncPunches();
    void Stepped(Way way);
    void Leapt(Way way);

    // Special moves
    void Start_Super_Moves();
    void Super_Moves_Done();
    void BeginMoveInfoTutorial();
    void NextMoveInfo();
    void PressedSuperPunch();
    void PressedSuperKick1();
    void PressedIllegalMove();
    void PressedCriticalMove();
    void PressedRapidMove();
    void PressedSignatureMove();

    void Start_Blocking_Event();
    void Start_Dodgeing_Event();
    void Start_Rage_Event();
    void Start_Critical();

    // Clinch and ground
    void Start_Clinch_Event();
    void PressedClinchButton();
    void Start_Clinch_Event_Activ();
    void Start_Ground_Tackle_Event();
    void PressedHammer();
    void PressedElbow();
    void PressedSubmission();
    void FreezeSubmissionHints_FUNC();
    void StartGroundBottom_Event();

    // The buttons of the hints, which stop the clock
    void ContinueWithClinch();
    void ContinueWithGround() { Resume(*TakeDownHints_GO); }
    void ContinueWithGround_Punches() { Resume(*GroundHints_GO); }
    void Continue_Ground_After_Tackle() { Resume(*AI_Tackled_Event_GO); }
    void Continue_WithSubmissions();
    void Continue_Bottom_Ground() { Resume(*Ground_Bottom_Hints); }
    void Continue_Ground_Bootm_Clinch() { Resume(*Free_Ground_Bottom_Clinch_Hints_GO); }

    void RecieveResult_Moevemnt_Backward_1() override { Stepped(Way::Backward); }
    void RecieveResult_Moevemnt_Backward_1_BIG() override { Leapt(Way::Backward); }
    void Tutorial_Jab() override;
    void TutorialHooks() override;
    void Tutorial_UpperCut() override;
    void TutorialBodyPunches() override;
    /// Hears of a blow blocked.
    void RecievesBlocks();
    /// Hears of a dodge.
    void SendEndOfDodingEvent();
    void FreezeTutorial_Clinch() override;
    void StartClinchInfo() override;
    void EndOf_Clinch_Event_Tutorial() override;
    void FreezeTutorial_TakeDown() override;
    void FreezeTutorial_Ground_PunchesHints() override;
    void FreezeGround_bottom_Clinch_Hints() override;
    void END_Ground() override;
    void Reset_Rage_Event() override;
    /// The fighter who was knocked down is up again.
    void CriticalEventEnd2();

    /// The special moves are being taught, and the signature move has been thrown.
    bool specialPartOfTutorial = false;
    bool Signature_Bool = false;

    /// The lesson that is being practised. It is `None` from a lesson's last goal until the next one starts, so reports
    /// that come late or early change nothing.
    Lesson lesson = Lesson::None;

    Handle<CombatScene> bout;
    Handle<Tutorial_Send> tutorialS;
    Handle<SlowFreeze> slowFreeze;
    Handle<RandomRage> Rage_SoundGO;
    Handle<Object> panelBlocker;
    Handle<Object> Players_Border_GO;
    /// The sockets of the special, the combo and the clinch button.
    Handle<Object> ATTACK_Btn1, ATTACK_Btn2, ATTACK_Btn3;
    Asset<Texture> ClinchImage_Knee, Ground_Tackle_Image;
    Handle<Object> CriticalPos1, CriticalPos2;

    Handle<PlaySingleAudio> successSound;
    Handle<AudioSource> SoundGO;
    Asset<AudioClip> YouGotIt, Yess, YouGotI2, CashSound;

    // Intro panels
    Handle<Object> languagePanel, Welcome_Border, Session1_Border_GO_2, Session1_Border_GO_3, Next_Event_Moves_GO;
    Handle<Object> Next_Event_Block_GO, NextEventDogeGO, NextEvent_ClinchGO, Knee_Clinch_Border_GO, Next_Event_Ground;
    Handle<Object> Start_Ground_Bottom_Event, Start_Specials_GO, Critical_GO, Boost, CoinsGO;
    Handle<Object> End_TutoriaL_GO, Completed_10K_COins_GO;

    /// The goals of each lesson, from `Lesson::Steps` on.
    List<Handle<Checklist>> goals;
    Handle<Text> BLock_Text;

    // Explanations, each with the button that performs it, and hints
    List<Handle<Object>> moveInfoPanels, moveButtons, clinchInfoPanels, clinchButtons;
    Handle<Object> NextEvent_ClinchGO_Hint, KNee_CLinch_Hints_GO, TakeDownHints_GO, GroundHints_GO;
    Handle<Object> AI_Tackled_Event_GO, Submission_Hints_GO, Ground_Bottom_Hints, Free_Ground_Bottom_Clinch_Hints_GO;

private:
    /// What a lesson gives the player, and whether the opponent fights back.
    struct Setup {
        bool footwork = false;
        bool block = false;
        bool dodge = false;
        bool special = false;
        bool opponent = false;
    };
    struct Mark {
        Vec3 position{0.0f};
        Quat rotation = kNoRotation;
    };

    void OnStart() override;
    /// Listens to what combat tells of blocks, landed blows and fighters rising.
    void HearCombat();
    void OnFrame() override;
    void OnQuit() override;

    void Begin(Lesson next, Object& intro, Setup setup);
    /// Ends the running lesson after `seconds`, and shows `nextIntro`.
    void Finish(const Asset<AudioClip>& praise, float seconds, Object& nextIntro);
    /// The same, but with the praise at the end of the wait: the lessons on the ground give the pupil time to get up.
    void FinishWithPraise(const Asset<AudioClip>& praise, float seconds, Object& nextIntro);
    void ClearStage();
    void ResetToStartPose();
    /// Stands the player within reach of the opponent.
    void CloseIn();
    /// Puts the camera at its place behind the player, without travelling there.
    void CutToFightCamera();
    void SetUp(Setup setup);
    void SetTouch(bool on);
    void SetOpponent(bool on);

    Checklist& GoalsOf(Lesson of) const;
    /// Ticks a box, if `of` is the running lesson and the box is still open.
    bool Tick(Lesson of, int box);
    void Say(const Asset<AudioClip>& clip);
    /// Freezes the fighters under `panel` until `button` is pressed.
    void Explain(Object& panel, Object& button);
    void HintAfter(float seconds, Object& hint);
    void Resume(Object& hint);

    void Punched(int box);
    void MoveInfoTutorialDelay(float seconds);
    bool TryMove(int box);
    void PerformAttack(int attackInt);
    void ShowClinchInfo();
    Routine Freeze_Tackle_CLinchAI();
    Routine OfferTakedowns();
    Routine PinThePlayer();
    Routine AwaitKnockDown();

    std::array<Mark, 2> startPose;
    /// Whatever the running lesson still has to do. Its end calls these off.
    List<RoutineHandle> pending;
    int BlockCounterInt = 0;
    int moveInfoCounter = 0;
    int EndOF_CLinch_COutner = 0;
    bool Submission_Bool = false;
};

}  // namespace game
