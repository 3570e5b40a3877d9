/*
 * Sets up one fighter's life and stamina and regrows both on the physics step. FillUp derives the
 * starting values; OnPhysicsStep then runs the timers, lets the computer answer blows, heals life
 * and refills stamina, in that order. Timers and hits steer regeneration through two flags,
 * `LifeRegenBool` for life and `StaminaRegenSTOP` for stamina. `StartEnergy` is the current
 * stamina ceiling, while `MaxEnergyPool` keeps the full pool as the yardstick for freshness.
 * Changes go out as LifeChanged and StaminaChanged notices.
 */
#include "game/combat/health_script.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "game/combat/ai_combat.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/input_script.h"
#include "game/combat/stamina_rules.h"
#include "game/fight/start_script.h"
#include "game/results/ending.h"

namespace game {
namespace {

constexpr float kStartingEnergy = 250.0f;
// Applied per physics step, not per second: a start life of 1000 regrows 0.8 each step.
constexpr float kLifeRegenShare = 0.0008f;
constexpr float kLifeRegenPause = 2.0f;
/// Life grows back only above this much stamina.
constexpr float kLifeRegenEnergy = 20.0f;
constexpr float kStaminaHold = 0.5f;
constexpr float kCriticalRegenPeriod = 1.65f;
constexpr float kCriticalRegenPeriodInBreak = 2.35f;
constexpr float kTutorialHealPeriod = 0.5f;
constexpr float kTutorialHeal = 300.0f;

/// Advances `timer` and, once it has passed `period`, starts it again and says so.
bool Elapses(float& timer, float seconds, float period) {
    // Time past the period is dropped: with a period of 0.5 and steps of 0.2 it fires at 0.6 and
    // restarts from 0, not from 0.1.
    timer += seconds;
    if (timer <= period) return false;
    timer = 0;
    return true;
}

}  // namespace

RC_COMPONENT(HealthScript) {
    RC_FIELDS(bout, AIBool, TutorialBool, TutorialBool_Critical);
    RC_FIELDS(life, StartLife, lifePercentage, LifeFloat2, DefenceValue, RecorveryDamage, DoNot_KO_HIM_Now);
    RC_FIELDS(energy, StartEnergy, MaxEnergyPool, StaminaRegenerationCruve, StaminaBoost, SpeedBoostF, DamageBoostF);
    RC_FIELDS(CriticalCounter, MaxStepsCounter, inCritical, NoEndingOfCritNow, knockedDown, gameOver);
    RC_FIELDS(ColldierCenterIngame, ColldierKOCenter);
    RC_FIELDS(SuperPunchHits, SuperPunchIntervall, ComboPunchHits, ComboInterval, ClinchHits, ClinchInterval);
    RC_FIELDS(Multiplayerbool, Defence, energyRegen2, PlayerSpeed, SpeedReducedMultiplierF);
    RC_FIELDS(ExtraDamageForSomeTime, KOInt, KOInteger, NextPunchKO_Value, ComboInt, opponentLastAttack, BlockCounter2);
    RC_FIELDS(ExtraBlockInt, MinusBlockToWeak, blockBroken, blockStance, dodgeActive, CriticalDamageBool2, CriticalInt);
    RC_FIELDS(criticalCounts, InCriticalCounter, InjuredKOF, counterInCritical, BetweenTheRoundsRegen);
    RC_FIELDS(DontCalcITonEndBool, GettingUPCounter, GettingUPMAx, SuperGroundAttacks, GroundPunchIntervall2);
    RC_OPERATIONS(GetEnergy, StromatchHit, PauseRegen, WaitWithRegenCounter, ResetKO, Get_LifeGround);
    RC_OPERATIONS(KnockDown, HandsUpVoice, BodyHurtedAlot);
    RC_OPERATIONS(Restart, ResetRound, StopRegenSomeTime2, UpdateLife, UpdateLifeClinch, ChangeStanceDelay);
    RC_OPERATIONS(Multiplayer_SetStance, GetLife2, CheckAttackKoInt, ResetGroundBtns, TiredFunc, CriticalRegen);
    RC_OPERATIONS(ShowNewCriticalRegen, GetExtraDamageFunc, GetUpGround, LayDownGround);
}

void HealthScript::OnStart() {
    FillUp(false);
    RecovyryRegenHealth = StartLife * kLifeRegenShare;
    Self().attacks.TellPunchCounts();
}

void HealthScript::Restart() {
    FillUp(true);
}

void HealthScript::FillUp(bool replacement) {
    // `StartLife` must come in unscaled, since the result overwrites it: 1000 at 80 percent
    // becomes 800 for both life and its ceiling.
    life = StartLife = StartLife * lifePercentage / 100.0f;
    MaxEnergyPool = StartEnergy;
    energy = std::min(kStartingEnergy, StartEnergy);
    energyRegen2 = BaseStaminaRegen(StartEnergy, replacement);
    TellLife(0.0f);
    TellStamina();
}

void HealthScript::ResetRound() {
    gameOver = false;
    if (AIBool) bout->AI_CombatScript->NoAttacksAIBool2 = false;
    bout->EndingS->KO_Bool = false;
    bout->EndingS->Player1WinsBool = false;
    bout->ControllerScript->SetEnabled(true);
    bout->SetFacing(true);
    // One call clears these two fields for both fighters; the recoverable damage and the
    // knock-down flags further down are this fighter's alone.
    for (Boxer& boxer : bout->Both()) {
        boxer.health.DontCalcITonEndBool = false;
        boxer.health.GettingUPCounter = 0;
    }
    bout->cornerMinigameS->GettingUpStrength = 0;
    RecorveryDamage = 0;
    StopKnockDownAgain = false;
    beingCounted = false;
    PauseRegen();
}

void HealthScript::OnPhysicsStep() {
    // Timers come first so that a hold which runs out in this step no longer stops the
    // regeneration below.
    RunTimers();
    // Reads and clears in one go, so several blows between two steps bring one counter at most,
    // and the human's tally is emptied too.
    if (std::exchange(MultiHitCounter, 0) > 0 && AIBool) CounterAttack();
    if (energy > kLifeRegenEnergy && !LifeRegenBool && !TutorialBool) RecoveryDamageF(RecovyryRegenHealth);
    RegenEnergySmooth(energyRegen2);
}

void HealthScript::RunTimers() {
    const float step = Time().Delta();
    const float criticalPeriod = BetweenTheRoundsRegen ? kCriticalRegenPeriodInBreak : kCriticalRegenPeriod;
    if (!TutorialBool && Elapses(RegenerationTimerF, step, criticalPeriod)) CriticalRegen();
    // Keeps growing after the hold has ended; StopRegenSomeTime2 sets it back to 0 to start a new
    // one.
    StaminaRegenTimerF += step;
    if (StaminaRegenTimerF > kStaminaHold) StaminaRegenSTOP = false;
    WaitWithRegenCounter();
    if (TutorialBool && Elapses(TutorialRegenTimer, step, kTutorialHealPeriod)) {
        LifeFloat2 = kTutorialHeal;
        UpdateLife();
    }
}

void HealthScript::CounterAttack() {
    AICombat& ai = *bout->AI_CombatScript;
    if (opponentLastAttack == kPushOff || !ai.Enabled()) return;
    // Online the computer may counter even in its critical state. Offline it then needs both
    // `counterInCritical` and a broken guard, and otherwise lets the blow go unanswered.
    if (Multiplayerbool) {
        ai.CombatAI_Counter_Multiplayer();
    } else if (!inCritical) {
        ai.CombatAI_Counter2();
    } else if (counterInCritical && blockBroken) {
        ai.NoAttacksAIBool2 = false;
        ai.CombatAI_CriticalCounter();
    }
}

void HealthScript::RecoveryDamageF(float RecoveryHealth) {
    // A fighter who is out does not heal on the canvas.
    if (RecorveryDamage <= 0 || life <= 0) return;
    // The last step takes only what is left: with 0.5 recoverable and a rate of 0.8, life gains
    // 0.5 and the remainder is exactly 0.
    const float regained = std::min(RecoveryHealth, RecorveryDamage);
    RecorveryDamage -= regained;
    life = std::min(life + regained, StartLife);
    TellLife(std::nullopt);
}

void HealthScript::RegenEnergySmooth(float RegenEnergy) {
    // Measured against the full pool, so once `StartEnergy` has worn from 200 to 150 even a rested
    // fighter gets no further than 0.75, which the regeneration curve and the pace both see.
    const float freshness = std::min(1.0f, energy / MaxEnergyPool);
    if (!StaminaRegenSTOP)
        energy += StaminaRegen(CurveAt(StaminaRegenerationCruve, freshness), RegenEnergy, StaminaBoost, AIBool);

    const Pace pace = FighterPace({energy, freshness, PlayerSpeed, SpeedBoostF, SpeedReducedMultiplierF});
    Self().anim.SetFloat(rig::kSpeed, pace.attacks * ragePace);
    Self().anim.SetFloat(rig::kStepSpeed, pace.steps);

    energy = std::clamp(energy, 0.0f, StartEnergy);
    TellStamina();
}

void HealthScript::GetEnergy(float EnergyLoose) {
    // No notice goes out from here; RegenEnergySmooth sends the new value on the physics step.
    energy = std::clamp(energy + EnergyLoose, 0.0f, StartEnergy);
    StaminaRegenSTOP = true;
}

void HealthScript::StromatchHit(float EnergyLoose) {
    energy = std::clamp(energy + EnergyLoose, 0.0f, StartEnergy);
    TellStamina();
}

void HealthScript::StopRegenSomeTime2() {
    StaminaRegenSTOP = true;
    StaminaRegenTimerF = 0;
}

bool HealthScript::HasStamina() const {
    // The floor follows the shrinking pool: with a share of 0.2 and a pool of 200, 40 is not
    // enough and 41 is.
    return energy > StartEnergy * bout->StartScriptS->staminaPercBlocker;
}

void HealthScript::UpdateLife() {
    // Only the top is clamped, so a heavy blow can take life below 0.
    life = std::min(life + LifeFloat2 * DefenceValue, StartLife);
    TellLife(0.0f);
}

void HealthScript::UpdateLifeClinch() {
    life = std::min(life + LifeFloat2 * DefenceValue, StartLife);
    TellLife(std::nullopt);
}

void HealthScript::PauseRegen() {
    // The timer also runs while nothing is paused, so without this reset a new pause could end
    // early.
    RegenTimer = 0;
    LifeRegenBool = true;
}

void HealthScript::WaitWithRegenCounter() {
    if (Elapses(RegenTimer, Time().Delta(), kLifeRegenPause)) LifeRegenBool = false;
}

Routine HealthScript::ChangeStanceDelay(float waitTime) {
    constexpr Vec2 kDodgingSeconds{1.0f, 3.0f};
    constexpr Vec2 kRegularSeconds{8.0f, 13.0f};
    for (;;) {
        co_await Seconds(waitTime);
        // Checked after the wait, so a knock-out ends the loop only once the running wait is over.
        if (gameOver) co_return;
        blockStance = !blockStance;
        Multiplayer_SetStance(blockStance);
        const Vec2 seconds = blockStance ? kDodgingSeconds : kRegularSeconds;
        waitTime = Rng().Real(seconds.x, seconds.y);
    }
}

void HealthScript::Multiplayer_SetStance(bool dodging) {
    // Dodging is for the online computer alone, but the way back to the regular stance is open
    // offline too.
    if (!AIBool || (dodging && !Multiplayerbool)) return;
    dodgeActive = dodging;
    LogDebug("{}", dodging ? "Dodge Stance" : "Regular Stance");
    if (dodging) bout->AI_CombatScript->AI_Dodge(Rng().Int(1, 4));
}

void HealthScript::ResetKO() {
    Self().anim.SetInteger(rig::kKnockOut, 0);
}

Condition HealthScript::Standing() const {
    return {life, StartLife, energy, StartEnergy, MaxEnergyPool, AIBool};
}

void HealthScript::ShowLife() {
    TellLife(std::nullopt);
}

void HealthScript::TellLife(std::optional<float> recoverable) {
    Tell(LifeChanged{.side = Side(), .life = life, .startLife = StartLife, .recoverable = recoverable});
}

void HealthScript::TellStamina() {
    Tell(StaminaChanged{.side = Side(), .energy = energy, .pool = MaxEnergyPool});
}

}  // namespace game
