#pragma once

#include <array>

#include "game/combat/combat_scene.h"
#include "game/combat/corner_mini_game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// A fighter's side of the ground phase: the landing, the blows from on top, the holds, and the way back to the
/// stand-up fight, by which clinches end too. Many operations are events of the paired clips.
///
/// The blows and submissions are in tackle_moves.cpp.
class Tackle : public CombatComponent {
public:
    /// The takedown has reached its struggle, and plays on in slow motion.
    void RejectTacle();
    void ContinueGround();
    void ContinueGroundDelay();
    /// The takedown has landed with this fighter on top.
    void ActivateGroundLogic();

    void GetOutOfGround_FromTop();
    /// Lets the fighters rise, and ends the phase after `DelayT` seconds.
    void EndGroundDelay(float DelayT);
    void EndGround();
    /// Leaves the phase at once, without handing the fight back.
    void DeactivateGround();

    void ActivatePhyisics();
    void ActivateColliders();
    void ActivateRest();
    void StartFirstCorrectioN();
    void CorrectyMyPosB();
    void Correcty_MY_POSITION();
    void ContinueGroundIdle();
    void DelayShoBorder();
    /// Allows new clinches and takedowns a little later.
    void ExtraDelayEndGround();

    void HammerSlamGroundF();
    void ElbowGround();
    /// Tells the opponent what the blow of this kind will cost it.
    void Player1GroundAttack(int PassivInt);
    void EndGroundPunch();
    void MoreIntensityBlock();
    void LessIntensityBlock();
    void PlayGroundSound();
    void PlayGrapSound();

    /// The ground clinch from below; `BtnInt` is the button that was pressed, or 0.
    void Submission2(int BtnInt);
    /// The next entry of `SubmissionList`.
    void RandomSubmission();
    void Submission1() { StartSubmission(Submission::Armbar); }
    void Submission5() { StartSubmission(Submission::Kneebar); }
    void Submission4() { StartSubmission(Submission::Guillotine); }
    void Submission3();
    void SubmissionEndOF();

    bool AiBool = false;
    bool TutorialBool = false;
    /// Where the paired ground clips need this fighter to be. It hangs from the opponent.
    Handle<Object> TackleFinalPos;
    float RotationDelayF = 1;
    Handle<AudioSource> Player1AudioSource;
    Asset<AudioClip> GroundSound;
    Asset<AudioClip> GrapSound;

    /// The human's and the computer's animation speed, whoever owns this component.
    float Player1SpeedF = 1;
    float Player2SpeedF = 1;
    /// The owner's damage factor, negated.
    float MultiplyDmgValue = 0;
    float Damage_RegularPunches = 50;
    /// The value of a plain ground blow, and of a special for which the fighter has none of its own.
    float DamageValue2 = 0;
    float Damage_LeftGroundHammer = 0;
    float Damage_RightGroundHammer = 0;
    float Damage_LeftElbow = 0;
    float Damage_RightElbow = 0;
    /// Slam, throw and trip.
    std::array<float, 3> TakeDownDamageF{};
    /// In move order: 1 armbar, 2 kneebar, 3 guillotine.
    List<int> SubmissionList;

    /// The human lies below.
    bool Player1_LAY_On_Ground_Bool = false;
    /// The exchange is over, so the end of the phase leaves the fight buttons hidden.
    bool GameOverBool = false;

private:
    void UnlessBetweenRounds(float seconds, std::function<void()> call);
    void SetAnimationSpeed(float speed);
    void RestoreSpeeds();
    void LeaveGround();
    void ThrowSpecial(const char* trigger, float damage, int button);
    void RestartPaired();
    void StartSubmission(Submission submission);
    void StartCornerMiniGameWithDelay(float DelayT);

    /// The value of the special that is on its way.
    std::optional<float> SpecialGroundPunches;
    int HammerCounter = 0;
    int ElbowCounter = 0;
    int SubmissionCounter = 0;
};

}  // namespace game
