/*
 * Turns an attack number into a thrown blow and closes it again when it ends. AttackFunction
 * describes the blow on the opponent's HealthScript, wears down the attacker's pool and hands over
 * to ThrowAttack and PerformAttack, which count it, charge stamina and arm one limb. When that
 * limb's HitScript meets the body, the defender resolves the blow from what was written on it. The
 * EndOf methods reset the animator's parameters, and those that end an attack, block or reaction
 * also disarm limbs.
 */
#include "game/combat/input_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/hit_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/punches.h"
#include "game/combat/stamina_rules.h"
#include "game/moves/load_moves.h"

namespace game {
namespace {

constexpr float kChargeLockSeconds = 0.25f;
constexpr float kPerkDiscount = 2.0f;
/// The cross costs this much whatever its move record says.
constexpr float kCrossCost = 15.0f;
constexpr float kTrailSeconds = 2.5f;
constexpr Color kSignatureYellow = Color::Bytes(255, 235, 4);
constexpr float kIdleDistance = 1.25f;
constexpr float kIdleSeconds = 0.75f;
constexpr int kIdleVariants = 5;

}  // namespace

RC_ENUM(SuperRole, None, Special, Combo, Takedown, Clinch, Knee);

RC_COMPONENT(InputScript) {
    RC_FIELDS(bout, AI_Bool, MyLeftHand, MyRightHand, MyRightLegLow, NoEnergyCounter, blockDelay, KnockDownSoundGO);
    RC_FIELDS(SuperBtn1Int, SuperBtn2Int, SuperPunchesF, SuperKicksF, DodgeChance, clinchID);
    RC_FIELDS(TotalPunchesStarted, TotalPunches, RoundHits, TotalBlocks);
    RC_FIELDS(Multiplayerbool, startedAttack, AttackInt_Passiv, NotBetweenTheRounds, NoEventBool, NoPunchesKnockedOn);
    RC_FIELDS(ReducedStaminaCoost_Bool, TotalRoundPunchesStarted, TotalRoundKicksStarted, DummyDodgeActive);
    RC_FIELDS(SuccesfullDodge, NoDodgeCounter, blockBool, aiBlock, ComboBool, ComboMissedBool, ComboCounter, Punch_ID1);
    RC_FIELDS(Punch_ID2, Kick_ID1, Kick_ID2, ownSource);
    RC_OPTIONAL(GroundKOSound, SlowMotionSound, ComboSound);
    RC_OPERATIONS(AttackFunction, PerformAttackManual, CheckDistance, KnockDown_SoundF, PunchesReset);
    RC_OPERATIONS(EndOfAttack, EndOfAttack2, EndOfHitTrigger, EndOfPassiv, EndOfBlock, EndOFKO, EndingEnd, EndOfEtnry);
    RC_OPERATIONS(EndOfMovement, Animator_OnStateEnter);
    RC_OPERATIONS(SendDodge, CancledDodge, HeadBlockBool, BodyBlockBool, MultiplayerBlock, BlockBreaker,
                  HardBreakFalse);
    RC_OPERATIONS(SuperBtn1, SuperBtn2, HighKick, DisableClinchButton);
    RC_OPERATIONS(SlowMotion_Start, SlowMotionVoid, SlowMotionEnd);
    RC_OPERATIONS(StaminaCostPunch, PassivFunction, ForcePassiv, SuperPunchesFunc, SuperHardKicksFunc, ShowComboImg2);
    RC_OPERATIONS(TunrOFCombo, SlowMotion_End);
}

void InputScript::OnStart() {
    MoveList = CostSlots(Service<Resources>());
    for (const Moves& move : bout->loadMoves->All_Moves) {
        // A move can enter both lists. The order of `All_Moves` is kept, and `clinchID` is an
        // index into `clinchMoves`, so sorting or filtering here would change which move it means.
        if (move.signature) signatureMoves.push_back(move);
        if (move.ClinchBool) clinchMoves.push_back(move);
    }
}

void InputScript::OnPhysicsStep() {
    // Stepping close or leaving idle stops the clock without resetting it, so separate stretches
    // of waiting add up to the 0.75 seconds.
    if (Self().facing.Distance <= kIdleDistance || !Self().IsIdle(rig::kBase)) return;
    IdleTimer += Time().Delta();
    if (IdleTimer <= kIdleSeconds) return;
    IdleTimer = 0;
    Self().anim.SetInteger("IdleInt", 1);
}

void InputScript::AttackFunction(int AttackInt) {
    if (bout->ControllerScript->blockInput) {
        LogDebug("Input blocked due to round being over!");
        return;
    }
    HealthScript& own = Self().health;
    HealthScript& defender = Opponent().health;
    // Written before the critical-state return below, so the defender's attack fields change even
    // when the computer then throws nothing.
    startedAttack = defender.KOInt = defender.KOInteger = AttackInt;
    if (!AI_Bool) bout->ControllerScript->OnAttackStarted(AttackInt);
    if (AI_Bool && own.inCritical && !own.blockBroken) return;

    own.StopRegenSomeTime2();
    own.StartEnergy = ShrunkPool(own.StartEnergy, PoolLossPerAttack(own.energy, own.StartEnergy));
    CountComboAttack();
    if (!NotBetweenTheRounds) ThrowAttack(AttackInt);
    // Has to be in place before the limb meets the body, since it is the damage the blow brings.
    // Between the rounds it is set although no blow is thrown.
    defender.LifeFloat2 = DamageOf(AttackInt);
    // Cleared after PerformAttack has read it, so a dodge lasts for one attack at most.
    SuccesfullDodge = false;
}

void InputScript::TellPunchCounts() const {
    Tell(PunchCountsChanged{
        .side = Side(), .thrown = TotalRoundPunchesStarted + TotalRoundKicksStarted, .landed = RoundHits});
}

float InputScript::DamageOf(int attack) const {
    // An attack number outside the table hits as hard as the left hook.
    return AttackListDmg2[AttackListDmg2.HasIndex(attack) ? attack : kHook.left];
}

void InputScript::ThrowAttack(int attack) {
    if (bout->ShowsEmotion()) Self().facing.Z_Angry();
    // Turns the colliders off before PerformAttack arms one again; a fist still inside the body
    // would otherwise raise no new enter event.
    SwitchOffLimbs();
    ++TotalPunchesStarted;
    ++TotalRoundPunchesStarted;
    TellPunchCounts();
    LightSignatureTrails(attack);
    PerformAttack(attack);
}

void InputScript::PerformAttack(int attack) {
    const std::optional<AttackRecipe> recipe = FindAttack(attack);
    // An attack without a recipe costs no stamina here and arms no limb, though ThrowAttack has
    // already counted it.
    if (!recipe) return;
    const Moves& move = MoveList[recipe->slot];
    HealthScript& defender = Opponent().health;
    defender.aimedAt = recipe->mark;
    defender.NextPunchKO_Value = recipe->fixedKnockOut ? kFixedKnockOutValue : move.KnockoutValue;
    // Paid before the dodge is tested, so a dodged head blow still costs; a body blow goes on to
    // arm its limb despite the dodge.
    StaminaCostPunch(attack == kJab.right ? kCrossCost : move.EnergyCost);
    if (IsHeadBlow(attack) && SuccesfullDodge) return;

    HitScript& limb = Striker(recipe->limb);
    limb.basicImpact = attack <= kLastRegularStrike;
    limb.Arm();
    // PassivFunction plays this on the defender once the blow lands.
    AttackInt_Passiv = recipe->reaction;
}

HitScript& InputScript::Striker(Limb limb) const {
    return *(limb == Limb::LeftHand ? MyLeftHand : limb == Limb::RightHand ? MyRightHand : MyRightLegLow);
}

void InputScript::SwitchOffLimbs() {
    for (const Handle<HitScript>& limb : {MyLeftHand, MyRightHand, MyRightLegLow}) limb->SwitchOff();
}

void InputScript::ImpulseColor(Color color) {
    for (const Handle<HitScript>& limb : {MyLeftHand, MyRightHand, MyRightLegLow}) limb->bloodFX_special->color = color;
}

void InputScript::LightSignatureTrails(int attack) {
    if (!FindMove(signatureMoves, attack)) return;
    for (const Handle<HitScript>& hand : {MyLeftHand, MyRightHand}) {
        hand->fistTrail->emitting = true;
        hand->fistTrail->startColor = kSignatureYellow;
    }
    Later(kTrailSeconds, [this] { PunchesReset(); });
}

void InputScript::PunchesReset() {
    for (const Handle<HitScript>& hand : {MyLeftHand, MyRightHand}) hand->fistTrail->emitting = false;
}

void InputScript::StaminaCostPunch(float EnergyCost) {
    // A count of 3 leaves two calls free and charges the third. For a quarter of a second after a
    // charge further calls cost nothing, so an attack reported twice in that time is paid once.
    NoEnergyCounter = std::max(NoEnergyCounter - 1, 0);
    if (NoEnergyCounter > 0 || not2energylost) return;
    // The perk takes 2 off: a cross costs 13 rather than 15.
    Self().health.GetEnergy(-(EnergyCost - (ReducedStaminaCoost_Bool ? kPerkDiscount : 0.0f)));
    not2energylost = true;
    Later(kChargeLockSeconds, [this] { not2energylost = false; });
}

void InputScript::PerformAttackManual(int attackInt) {
    Self().SetAttack(attackInt);
}

void InputScript::CheckDistance(float neededDistance) {
    Self().anim.SetFloat("distance", Self().facing.Distance < neededDistance ? 0.0f : 1.0f);
}

void InputScript::KnockDown_SoundF() {
    KnockDownSoundGO->PlayClip(GroundKOSound);
}

void InputScript::EndOfAttack() {
    // EndOfAttack2 by itself spends the hands and leaves the leg as it is.
    EndOfAttack2();
    MyRightLegLow->Spend();
}

void InputScript::EndOfAttack2() {
    Self().SetAttack(kNoAttack);
    EndOfHitTrigger();
    Opponent().health.aimedAt = BodyMark::None;
}

void InputScript::EndOfHitTrigger() {
    // Spending leaves the disarming to the limb's OnFrame, so a contact in the present pose still
    // counts.
    MyLeftHand->Spend();
    MyRightHand->Spend();
}

void InputScript::EndOfPassiv() {
    // A push-off value left here would make PassivFunction skip later reactions.
    Self().anim.SetInteger(rig::kReaction, 0);
    // A flinch plays over the fighter's own attack, whose end is for that attack's clip to tell.
    if (Self().Attack() == kNoAttack) EndOfHitTrigger();
}

void InputScript::EndOfBlock() {
    Self().anim.SetInteger("Block", 0);
    Self().SetAttack(kNoAttack);
    EndOfHitTrigger();
}

void InputScript::EndOFKO() {
    Self().health.ResetKO();
}

void InputScript::EndingEnd() {
    EndOFKO();
    Self().anim.SetInteger(rig::kEnding, 0);
}

void InputScript::EndOfEtnry() {
    Self().anim.SetBool(rig::kWalkingIn, false);
}

void InputScript::EndOfMovement() {
    Self().StopStepping();
}

void InputScript::Animator_OnStateEnter(bool resetDis) {
    EndOfAttack2();
    // The cast keeps the division in floats: a draw of 2 gives 0.5, where whole numbers would give
    // 0.
    if (resetDis)
        Self().anim.SetFloat("IdleFloat2", static_cast<float>(Rng().Int(0, kIdleVariants)) / (kIdleVariants - 1));
}

}  // namespace game
