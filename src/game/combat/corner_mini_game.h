#pragma once

#include "game/combat/combat_scene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class Struggle {
    None,
    /// The human's takedown, and the computer's.
    PlayerTackleDown,
    AI_TackleDown,
    GettingUpGround,
    /// A submission held by the human, and by the computer.
    Player1_DMG_MiniGame,
    Player2_DMG_MiniGame,
    /// A ground clinch in which the human fights to stay on top, and one in which the human fights to get up.
    PlayerGetTackledContinue,
    PlayerPlayer_On_Ground,
    Clich_Stay_Event,
    DefensiveClich_Stay_Event,
};

enum class Submission { None, Armbar, Kneebar, Guillotine };

/// The struggle bar, which decides every contest of strength. Each tap adds one unit; the fill drains by a share that
/// grows with the computer's strength; what counts is whether it is full before the time limit. It runs while shown.
class CornerMiniGame : public CombatComponent {
public:
    void StartMiniGameTackleDown();
    void AI_TackleDown();
    void StartMiniGameGettingUpPlayer1();
    void StartMiniGameDMG_Player1();
    void StartMiniGameDMG_Player2();
    void StartContinueMiniGame();
    void StartContinueMiniGame_Player_On_Ground();
    /// `Player_Attacker` is 1 when the human began the clinch, else 0.
    void StartStay_Clinch_Attacker(int Player_Attacker);
    void StartStay_DefensiveClinch_Attacker(int Player_Attacker);
    /// Ends the struggle with no outcome, and hides the bar.
    void ResetMiniBarAll();

    /// One tap.
    void ButtonPushEnergy();

    Struggle Running() const { return struggle; }
    bool HoldingSubmission() const;
    /// How hard the clinch's holder can punch, as the last clinch left it.
    float ClinchPower() const;

    Handle<Image> ProgressBarImg;
    Handle<Text> caption;
    /// The taps that fill an empty bar, the seconds between drains, and a factor on every drain.
    float IntervallGet = 10;
    float Interval = 0.25f;
    float HardTime = 1;
    bool TutorialBool = false;
    bool Multiplayerbool = false;

    /// The fill, in taps.
    float CurrentSize = 0;

    // The computer's strength in each struggle
    int I_TackledownCounter = 0;
    int AI_TackleStrength = 1;
    int PlayerGetTackledContinue_Counter = 0;
    int Player_On_Ground_Counter = 4;
    int ClinchInt_Player_Clinch_Attacker = 2;
    float GettingUpStrength = 0;

    // Perks of the human and of the computer
    float ExtraRegenClinch = 0;
    float ExtraRegenClinch_Player2 = 0;
    float ExtraClinchTimeF = 0;
    float ExtraClinchTimeF_player2 = 0;

    /// The submission that was started last.
    Submission SubmissionEventInt = Submission::None;
    float ArmbarDmg_P1 = 0;
    float KneeBarDmg_P1 = 0;
    float GuitineDmg_P1 = 0;
    float ArmbarDmg_P2 = 0;
    float KneeBarDmg_P2 = 0;
    float GuitineDmg_P2 = 0;

private:
    void OnPhysicsStep() override;

    void Begin(Struggle kind, float seconds);
    void BeginClinch(Struggle kind, bool humanBegan);
    void Drain();
    float DrainRate() const;
    void Draw();
    float Fill() const;
    bool InClinch() const;
    void Squeeze(Boxer& victim);
    void RestInClinch();
    void LetComputerRest();

    void Finish(bool filled);
    void FinishHumanTakedown(bool filled);
    void FinishComputerTakedown(bool filled);
    void FinishStayOnTop(bool filled);
    void FinishEscape(bool filled);
    void FinishSubmission(bool escaped);
    void FinishClinch();
    void RejectTakedown(Boxer& attacker);
    int Setback();

    Struggle struggle = Struggle::None;
    /// Seconds since the last drain, since the start, and allowed.
    float timer = 0;
    float EventTimer = 0;
    float CompleteEventTime = 0;
    /// The first strength of the online opponent's hold from above.
    std::optional<int> GroundCounterStrenghtOfAI;

    bool Player1_Started_Clinch = false;
    float RegenPowerClinch_AI = 0;
    /// The life that the computer has regained in this clinch.
    float Regend_Max_Life = 0;
};

}  // namespace game
