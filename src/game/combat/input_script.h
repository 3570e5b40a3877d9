#pragma once

#include <vector>

#include "game/combat/attack_table.h"
#include "game/combat/combat_scene.h"
#include "game/moves/moves.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class HitScript;

/// What a super button does when it is pressed.
enum class SuperRole { None, Special, Combo, Takedown, Clinch, Knee };

/// Carries out a fighter's attacks. Whoever decides on one only sets the animator's "Attack"; the clip then calls
/// `AttackFunction`, which arms a limb, and the blow lands if that limb touches the opponent.
///
/// The operations are spread over input_script.cpp (attacks and their end), input_defence.cpp, input_supers.cpp and
/// input_slow_motion.cpp. Most are events of the fighter's clips.
class InputScript : public CombatComponent {
public:
    void AttackFunction(int AttackInt);
    void PerformAttackManual(int attackInt);
    /// No second charge is taken within a quarter of a second.
    void StaminaCostPunch(float EnergyCost);
    /// Lets a clip branch into its close or its far form.
    void CheckDistance(float neededDistance);
    void KnockDown_SoundF();
    /// The change of life that `attack` brings; an id beyond the table counts as a hook.
    float DamageOf(int attack) const;
    /// Colours the flash of the special blows to come.
    void ImpulseColor(Color color);
    /// Takes the limbs out of the fight until the next attack.
    void SwitchOffLimbs();
    /// Tells the HUD what this fighter has thrown and landed in the round.
    void TellPunchCounts() const;

    void EndOfAttack();
    /// Leaves the leg armed.
    void EndOfAttack2();
    void EndOfHitTrigger();
    void EndOfPassiv();
    void EndOfBlock();
    void EndOFKO();
    void EndingEnd();
    void EndOfEtnry();
    void EndOfMovement();
    /// Stops the trails of the fists.
    void PunchesReset();
    /// A state that ends any attack has begun; `resetDis` also picks a new way of idling.
    void Animator_OnStateEnter(bool resetDis);

    /// Lets the opponent slip the coming blow, with the dodge animation of that number.
    void SendDodge(int DodgeInt);
    void CancledDodge();
    /// Shows the opponent's reaction to the blow that has just landed.
    void PassivFunction();
    void ForcePassiv(int passiv);
    /// Each gives the computer its chance to block the human's blow.
    void HeadBlockBool();
    void BodyBlockBool();
    void MultiplayerBlock();
    void BlockBreaker();
    void HardBreakFalse();
    /// Counts a landed blow toward the online computer's spell of blocking everything.
    void CountTowardSmartBlock();

    void SuperBtn1();
    void SuperBtn2();
    /// Throw the special, or the combo, that super button 1 or 2 shows.
    void SuperPunchesFunc(int btnPressed);
    void SuperHardKicksFunc(int BtnPressed);
    void HighKick();
    void DisableClinchButton();
    void StartCombo();
    void ShowComboImg2();
    void TunrOFCombo();

    /// Slows the whole game, and this fighter even more, for a moment. It ends by itself.
    void SlowMotion_Start();
    void SlowMotion_End();
    /// Slows both fighters: much for 1, and a little for any other value during a combo.
    void SlowMotionVoid(int SlowMotionPunch);
    void SlowMotionEnd(int SlowMotionPunch);

    bool AI_Bool = false;
    bool Multiplayerbool = false;
    Handle<HitScript> MyLeftHand;
    Handle<HitScript> MyRightHand;
    Handle<HitScript> MyRightLegLow;

    /// The change of life that each attack id brings.
    List<float> AttackListDmg2;
    /// The decks behind the special and the combo button, as attack ids.
    List<int> SuperPunchesF;
    List<int> SuperKicksF;
    List<Moves> MoveList;
    List<Moves> signatureMoves;
    List<Moves> clinchMoves;
    /// The next of `clinchMoves`.
    int clinchID = 0;

    int startedAttack = 0;
    /// The reaction that the armed blow will cause.
    int AttackInt_Passiv = 0;
    /// Set during the break, when attacks arm nothing.
    bool NotBetweenTheRounds = false;
    /// A clinch or takedown is under way.
    bool NoEventBool = false;
    /// The fighter is too hurt to punch.
    bool NoPunchesKnockedOn = false;
    /// Attacks that are still free of charge, plus one.
    int NoEnergyCounter = 0;
    bool ReducedStaminaCoost_Bool = false;

    int TotalPunchesStarted = 0;
    int TotalRoundPunchesStarted = 0;
    int TotalRoundKicksStarted = 0;
    /// Blows landed in the bout and in the round, and blows blocked.
    int TotalPunches = 0;
    int RoundHits = 0;
    int TotalBlocks = 0;

    /// In percent.
    float DodgeChance = 0;
    /// The opponent's dodge window is open.
    bool DummyDodgeActive = false;
    /// This fighter's coming head blow has been slipped.
    bool SuccesfullDodge = false;
    /// Dodge checks still to be skipped, plus one.
    int NoDodgeCounter = 0;
    /// The guard is barred for `blockDelay` seconds after a super move.
    bool blockBool = false;
    float blockDelay = 1;
    /// The online computer blocks whatever this fighter throws.
    bool aiBlock = false;

    /// A combo counts its landed blows; `ComboMissedBool` lasts until it has thrown them all.
    bool ComboBool = false;
    bool ComboMissedBool = false;
    int ComboCounter = 0;

    SuperRole SuperBtn1Int = SuperRole::None;
    SuperRole SuperBtn2Int = SuperRole::None;
    /// Each button's place in `SuperPunchesF` and in `SuperKicksF`.
    int Punch_ID1 = 0;
    int Punch_ID2 = 0;
    int Kick_ID1 = 0;
    int Kick_ID2 = 0;

    Handle<AudioSource> KnockDownSoundGO;
    /// The fighter's own source, for the slow motion's sounds.
    Handle<AudioSource> ownSource;
    Asset<AudioClip> GroundKOSound;
    Asset<AudioClip> SlowMotionSound;
    Asset<AudioClip> ComboSound;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void ThrowAttack(int attack);
    void PerformAttack(int attack);
    void LightSignatureTrails(int attack);
    HitScript& Striker(Limb limb) const;
    void NotMoreDodges();
    void PressSuper(SuperRole role, int button);
    void StartBlockBlocker();
    void CountComboAttack();
    Routine SlowMotion_StartF(float waitTime);
    void ReturnFXWeight();
    void FadeScreenEffects(float weight, float seconds);
    void TweenPace(float animation, float time);

    float IdleTimer = 0;
    bool not2energylost = false;
    bool NotSoMuchDodges = false;
    int mp_AISmartBlock = 0;
    int ComboThroughCounter = 0;
};

}  // namespace game
