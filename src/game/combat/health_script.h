#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/combat/attack_table.h"
#include "game/combat/combat_scene.h"
#include "game/combat/damage_rules.h"
#include "game/fighter/perk_flags.h"

namespace game {

/// One fighter's life, stamina and critical meter. The struck fighter keeps the books for both sides of a hit, so the
/// perks and button progress that reward an attacker are found on its opponent.
///
/// It shows and sounds nothing itself, and holds no picture, sound or button: it tells what happens through the
/// notices of combat_records.h, which the HUD, the face, the move buttons, the sounds, the camera and the tutorial
/// listen to. The operations are spread over health_script.cpp (set-up,
/// regeneration), health_hits.cpp, health_rewards.cpp, health_ground.cpp, health_critical.cpp and
/// health_knock_down.cpp.
class HealthScript : public CombatComponent {
public:
    /// Prepares for the next survival opponent.
    void Restart();
    void ResetRound();

    /// A negative change spends. `GetEnergy` also holds regeneration for a step.
    void GetEnergy(float EnergyLoose);
    void StromatchHit(float EnergyLoose);
    /// Holds stamina regeneration for half a second.
    void StopRegenSomeTime2();
    /// Whether stamina is above the floor that attacks need.
    bool HasStamina() const;
    /// Applies `LifeFloat2` through the fighter's defence. The clinch's form leaves the recoverable bar as it is.
    void UpdateLife();
    void UpdateLifeClinch();
    void PauseRegen();
    void WaitWithRegenCounter();
    /// Alternates the computer's online stance until it is knocked out.
    Routine ChangeStanceDelay(float waitTime);
    void Multiplayer_SetStance(bool dodging);

    /// Resolves the stand-up blow that the attacker has described in the fields below.
    void GetLife2();
    /// Starts the fall that suits the attack.
    void CheckAttackKoInt(int attack);
    void ResetKO();
    /// Resolves a ground blow of one of the kinds in ground_blows.h.
    void Get_LifeGround(int PassivInt);
    void ResetGroundBtns();

    /// The critical state.
    Routine BodyHurtedAlot();
    /// The hurt phase, in which the fighter cannot attack.
    Routine TiredFunc(float TiredTime, bool CriticalBool);
    void CriticalRegen();
    void ShowNewCriticalRegen();
    /// The fighter takes half as much damage again for a while.
    void GetExtraDamageFunc(float Duration);

    void KnockDown();
    void GetUpGround();
    /// The fighter has been counted out.
    void LayDownGround();
    void HandsUpVoice();

    /// Tells the HUD of a change of life made from outside.
    void ShowLife();

    // Side and mode
    bool AIBool = false;
    bool Multiplayerbool = false;
    bool TutorialBool = false;
    /// The tutorial has taken over the critical meter.
    bool TutorialBool_Critical = false;

    // Life
    float life = 1;
    float StartLife = 1;
    float lifePercentage = 100;
    /// The change of life that the next hit or heal brings.
    float LifeFloat2 = 0;
    /// Scales every incoming `LifeFloat2`.
    float DefenceValue = 1;
    /// The defence attribute.
    float Defence = 0;
    /// The part of recent damage that can still grow back.
    float RecorveryDamage = 0;
    /// Spares the fighter one knock-out on the ground.
    bool DoNot_KO_HIM_Now = false;

    // Stamina
    float energy = 0;
    /// The ceiling of `energy`, which shrinks over a bout, and what it was at the start.
    float StartEnergy = 1;
    float MaxEnergyPool = 1;
    float energyRegen2 = 0;
    /// Points of (stamina over the full pool, regeneration factor).
    List<Vec2> StaminaRegenerationCruve;
    float StaminaBoost = 1;
    float PlayerSpeed = 1;
    float SpeedBoostF = 1;
    float SpeedReducedMultiplierF = 1;
    /// The factor that a rage puts on the pace of attacks.
    float ragePace = 1;

    // The coming blow, as the attacker describes it
    /// The opponent's build, as a factor on the damage that this fighter takes.
    float DamageBoostF = 1;
    float ExtraDamageForSomeTime = 1;
    int KOInt = 0;
    int KOInteger = 0;
    float NextPunchKO_Value = 0;
    int ComboInt = 0;
    BodyMark aimedAt = BodyMark::None;
    int opponentLastAttack = 0;

    // Guard
    /// Blows taken on the present guard.
    int BlockCounter2 = 0;
    int ExtraBlockInt = 0;
    int MinusBlockToWeak = 0;
    /// The guard gave way while the fighter was hurt.
    bool blockBroken = false;
    bool blockStance = false;
    bool dodgeActive = false;

    // Critical meter
    float CriticalCounter = 0;
    /// The meter's threshold.
    int MaxStepsCounter = 1;
    /// The critical state is running, and its hurt phase.
    bool CriticalDamageBool2 = false;
    bool inCritical = false;
    int CriticalInt = 0;
    /// Critical states of the bout and of the round.
    int criticalCounts = 0;
    int InCriticalCounter = 0;
    /// Knock-out value collected while hurt.
    float InjuredKOF = 0;
    bool NoEndingOfCritNow = false;
    /// The computer may strike back in its critical state once its guard is broken.
    bool counterInCritical = false;
    bool BetweenTheRoundsRegen = false;

    // Knock-down and knock-out
    bool knockedDown = false;
    bool gameOver = false;
    /// The fight is over for this fighter: further blows only make it fall.
    bool DontCalcITonEndBool = false;
    /// The computer's knock-downs of the round, and how many it can rise from.
    int GettingUPCounter = 0;
    int GettingUPMAx = 0;
    /// The capsule's centre while the fighter stands and while it lies.
    Vec3 ColldierCenterIngame{0.0f};
    Vec3 ColldierKOCenter{0.0f};

    // Progress toward the human's buttons: hits so far, and hits needed
    int SuperPunchHits = 0;
    int SuperPunchIntervall = 1;
    int ComboPunchHits = 0;
    int ComboInterval = 1;
    int ClinchHits = 0;
    int ClinchInterval = 1;
    int SuperGroundAttacks = 0;
    int GroundPunchIntervall2 = 1;
    /// The opponent's order of move kinds; "CD" in it lets the computer clinch.
    List<std::string> SpecialGenerationList;

    /// This fighter's perks, from its record. Those that reward an attacker are read from the attacker's.
    PerkFlags perks;

    /// The levels of cut that have opened since the face was last treated.
    std::array<bool, kCutLevels> OnceCutBool{};

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void FillUp(bool replacement);
    void RunTimers();
    void CounterAttack();
    void RecoveryDamageF(float RecoveryHealth);
    void RegenEnergySmooth(float RegenEnergy);
    void TellLife(std::optional<float> recoverable);
    void TellStamina();
    void TellCriticalMeter();
    Condition Standing() const;

    void BlockHit();
    /// Tells whether the guard gave way.
    bool WearGuard();
    void LandHit();
    void NoteHit();
    /// Returns the change of life that the blow brings, before the tutorial's floor.
    float TakeDamage();
    void ApplyInstantMove();
    void AdvanceCombo();
    void OpenCuts();
    void FillCriticalMeter();
    void FallIfOverwhelmed();
    void KnockOut();
    void EndExchange(int lastAttack);
    int FinishingAttack(int plainAttack) const;

    void RewardComputer();
    void RewardHuman();
    void DrainStamina();
    void ApplyStreakPerks();
    void ChargeGroundButtons();
    void GroundKnockOut(int kind);

    void ApplyCriticalPerks();
    void SwitchCritical(bool on);
    void EndCritical();
    Routine ResetCritical(float waitTime);

    Routine GettingUpDelay();
    void ChooseGetUpCount();
    Routine StartFightAgain();
    void ResumeFight();
    void delayCelebration();

    float RecovyryRegenHealth = 0;
    /// Seconds since the last hit, while life's regeneration is paused.
    float RegenTimer = 0;
    bool LifeRegenBool = false;
    bool StaminaRegenSTOP = false;
    float StaminaRegenTimerF = 0;
    float RegenerationTimerF = 0;
    float TutorialRegenTimer = 0;
    /// Blows taken since the computer last thought of countering.
    int MultiHitCounter = 0;
    int Hits_25_InRow_GivesStaminaBoost_Counter = 0;
    int Hits_30_InRow_Gives_SpecialPunch_Counter = 0;
    int Hits_30_Gives_extra_Combo_Counter = 0;
    /// The places in the human's decks of the special and the combo that the buttons offer next.
    int specialDeckCursor = 0;
    int comboDeckCursor = 0;
    /// The ground button that is earned next.
    int SuperGroundBtnCounter = 0;

    bool StopKnockDownAgain = false;
    /// From a knock-down until the fight goes on, in the tutorial too.
    bool beingCounted = false;
    bool nottwiceHandsUp = false;
    /// The computer's aggression from before the human's critical state.
    std::optional<float> calmAggression;
};

}  // namespace game
