/*
 * Chooses the computer's attacks and carries them out as attack ids and a blocking flag. Each
 * frame goes either to the guarded branch or to the open one, where time and distance decide which
 * pattern is rolled. A pattern gives way to a super move if enough blows have landed; otherwise it
 * throws an opener and may start a delayed follow-up. The counter methods, called from outside the
 * frame loop, use the same super counters and the same follow-up routine. AIMovement supplies the
 * distance between the fighters, and while a follow-up waits `NoMoreAttack` holds back new
 * patterns.
 */
#include "game/combat/ai_combat.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "game/combat/ai_movement.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/combat/punches.h"
#include "game/fight/spawn_script.h"

namespace game {
namespace {

// Ranges in metres
constexpr float kCloseRange = 1.25f;
// Overlaps the close range between 1.2 and 1.25 m. There the middle attack usually comes first
// because its pause is shorter.
constexpr float kMiddleFrom = 1.2f;
constexpr float kMiddleRange = 1.5f;
constexpr float kPounceRange = 1.65f;
constexpr float kGuardRange = 1.9f;
constexpr float kFollowUpRange = 1.95f;

// Pauses in seconds
constexpr float kClosePause = 0.5f;
constexpr float kMiddlePause = 0.3f;
constexpr float kQuickFollowUp = 0.45f;
constexpr float kSlowFollowUp = 0.5f;

constexpr float kPounceStamina = 0.3f;
constexpr int kLastFinisher = 7;
/// The special that a fighter in its critical state cannot throw.
constexpr int kTooBigWhileHurt = 129;

// How Throw treats one kind of punch, with a left and a right version in `punch`.
struct OwnPunch {
    Punch punch;
    /// It may cut into another attack.
    bool interrupts = false;
    // In an online bout this punch leaves the guard as it is; offline it lowers it.
    bool keepsOnlineGuard = false;
};

/// In the order of `AiPunch`.
constexpr std::array kOwnPunches{
    OwnPunch{kJab},
    OwnPunch{kBodyJab},
    OwnPunch{.punch = kHook, .interrupts = true},
    OwnPunch{.punch = {"RightUppercutBody", 8, 11}, .keepsOnlineGuard = true},
    OwnPunch{.punch = {"LeftHookBody", 9, 12}, .keepsOnlineGuard = true},
    OwnPunch{.punch = kUppercut, .keepsOnlineGuard = true},
};

/// In the order of `FollowUp`.
constexpr std::array kSecondPunches{AiPunch::Jab, AiPunch::Uppercut, AiPunch::Hook};

}  // namespace

RC_COMPONENT(AICombat) {
    RC_FIELDS(bout, MoreAgressivF, Blockchance, SuperPunchesF, SuperKicksF, NoAttacksAIBool2, noCounterAttacks);
    RC_FIELDS(TutorialBool, RandomGroundF, GroundFighterInt, GroundBool2);
    RC_FIELDS(superHitCounter, superComboCounter, AttackTimer, MultiplayerBool, NoTMoreThenOneClinchEvent2);
    RC_FIELDS(NoEventBool, NotCloseToTheEndOfTheRound, AI_IsON_TOP_Ground_Bool, SpecialAttackPunches);
    RC_FIELDS(neededSpecialPunches, DeactivateGroundForNow);
    RC_OPERATIONS(RandomSuperHit, RandomSuperHit_Critical, RandomSuperKick, Block_Multiplayer, Multiplayer_Counter,
                  AI_Dodge);
    RC_OPERATIONS(ClinchFunction, DefensiveClinchFunction, Clinch_Knee_Kick);
    RC_OPERATIONS(RandomBlock, CombatAI_Counter2, CombatAI_CriticalCounter, CombatAI_Counter_Multiplayer);
}

// AIMovement overwrites `Blockchance` while the fighter covers up, and needs this copy to restore
// it.
void AICombat::OnStart() {
    bout->Ai_Movment_Script->StartBlockChance = Blockchance;
}

// A busy specials layer counts as guarded, so no new attack is considered until it is idle.
void AICombat::OnFrame() {
    if (Self().Blocking() || !Self().IsIdle(rig::kSpecials))
        DecideBehindGuard();
    else
        DecideInTheOpen();
}

void AICombat::DecideBehindGuard() {
    Boxer& self = Self();
    const Boxer& human = Opponent();
    if (self.Attack() != kNoAttack) self.SetBlocking(false);
    // An injured fighter's guard is set by AIMovement::OnFrame; going on could lower it again.
    if (self.Injured()) return;

    if (human.Blocking() || human.attacks.NoPunchesKnockedOn) LowerGuard();
    if (!human.IsIdle(rig::kPaired)) {
        // The guard has to come down before CombatAI, since ThrowPattern refuses a blocking
        // fighter.
        LowerGuard();
        const float distance = bout->Ai_Movment_Script->Distance;
        // With a starting energy of 100 this needs more than 30.
        const bool fit = self.health.energy > self.health.StartEnergy * kPounceStamina;
        if (distance >= kCloseRange && distance < kPounceRange && fit) CombatAI();
    }
    if (self.facing.Distance > kGuardRange || self.health.energy >= self.health.StartEnergy) {
        LowerGuard();
        // The pause before the next standing attack starts from zero once the guard is down.
        AttackTimer = 0;
    }
}

// The guard is settled before any attack, so a guard raised in this frame also stops DecideAttack
// through FreeToAttack.
void AICombat::DecideInTheOpen() {
    if (MultiplayerBool && Opponent().attacks.aiBlock) RaiseGuard();
    RollPeriodicBlock();
    if (!TutorialBool && !bout->spawnScript->Training) DecideClinch();
    if (GroundBool2)
        DecideOnGround();
    else if (FreeToAttack() && !NoMoreAttack)
        DecideAttack();
}

// `AttackTimer` grows here only while the fighter is free to attack, so time spent blocking does
// not shorten the pause.
void AICombat::DecideAttack() {
    const float distance = bout->Ai_Movment_Script->Distance;
    const bool hasStamina = Self().health.HasStamina();
    AttackTimer += Time().Delta();
    // With `MoreAgressivF` at 0.2 the close pause falls from 0.5 to 0.3 seconds.
    if (AttackTimer > kClosePause - MoreAgressivF && distance < kCloseRange && hasStamina) {
        CombatAI3();
        AttackTimer = 0;
    } else if (AttackTimer > kMiddlePause - MoreAgressivF && distance >= kMiddleFrom && distance < kMiddleRange) {
        // Without stamina the turn is still used up, and a full pause follows.
        if (hasStamina) CombatAI();
        AttackTimer = 0;
    }
}

bool AICombat::FreeToAttack() const {
    return !NoAttacksAIBool2 && !GroundBool2 && !Self().Blocking() && !Self().attacks.NoPunchesKnockedOn;
}

// Asked before the follow-up starts and again after each wait, because the fighter may have been
// disabled, hit or left behind meanwhile.
bool AICombat::CanFollowUp() const {
    const Boxer& self = Self();
    return Enabled() && FreeToAttack() && self.IsIdle(rig::kGuard) && self.anim.GetInteger(rig::kDodge) == 0 &&
           bout->Ai_Movment_Script->Distance < kFollowUpRange;
}

// Returns 1 to `patterns`, which must be at least 2, as 1 would leave an empty range.
int AICombat::RollPattern(int patterns) {
    // The first and the last pattern are half as likely as the others.
    constexpr int kGrain = 1000;
    constexpr int kHalf = 499;
    // For 4 patterns the draw runs from 1499 to 4498: 501 values give 1, 1000 each give 2 and 3,
    // and 499 give 4.
    return Rng().Int(kGrain + kHalf, patterns * kGrain + kHalf) / kGrain;
}

void AICombat::CombatAI3() {
    RandomAttack = RollPattern(kClosePatterns);
    ThrowPattern(ClosePattern(RandomAttack));
}

void AICombat::CombatAI() {
    RandomAttack = RollPattern(kMiddlePatterns);
    // The roll is kept even when a dodge prevents the attack, and Multiplayer_Counter reads it
    // later.
    if (Self().anim.GetInteger(rig::kDodge) == 0) ThrowPattern(MiddlePattern(RandomAttack));
}

// A due super replaces the whole pattern, its follow-up included.
void AICombat::ThrowPattern(const std::optional<AttackPattern>& pattern) {
    if (!pattern || !FreeToAttack() || !Self().IsIdle(rig::kGuard) || !Self().IsIdle(rig::kFalls)) return;
    if (pattern->yieldsToSuper && ThrowSuperIfDue(kPatternSupers)) return;
    Throw(pattern->opener);
    if (pattern->followUp) Start(DoubleAttackAI(*pattern->followUp));
}

// Punches alternate between the hands across all kinds: after a left jab, the next punch of
// whatever kind is a right.
void AICombat::Throw(AiPunch kind) {
    const auto& [punch, interrupts, keepsOnlineGuard] = kOwnPunches[static_cast<int>(kind)];
    Boxer& self = Self();
    if (NoAttacksAIBool2 || (!interrupts && !self.IsIdle(rig::kFalls))) return;
    // If the left version is still playing, the right one is forced, so that the same state is not
    // asked for again.
    if (self.anim.IsInState(rig::kBase.index, punch.leftState)) LastPunchLeftBool = true;
    if (!(keepsOnlineGuard && MultiplayerBool)) self.SetBlocking(false);
    self.SetAttack(LastPunchLeftBool ? punch.right : punch.left);
    LastPunchLeftBool = !LastPunchLeftBool;
}

Routine AICombat::DoubleAttackAI(FollowUp followUp) {
    // Leaves before `NoMoreAttack` is set, so a refused follow-up does not block the patterns.
    if (!Self().IsIdle(rig::kFalls) || !CanFollowUp()) co_return;
    // The hook is stricter: it also needs an idle reactions layer.
    const auto canGoOn = [this, followUp] {
        return CanFollowUp() && (followUp != FollowUp::Hook || Self().IsIdle(rig::kReactions));
    };
    AttackTimer = 0;
    NoMoreAttack = true;
    co_await Seconds(followUp == FollowUp::Uppercut ? kSlowFollowUp : kQuickFollowUp);
    if (canGoOn()) Throw(kSecondPunches[static_cast<int>(followUp)]);
    co_await Seconds(kSlowFollowUp);
    // The finisher is checked on its own and may come even if the second punch was dropped. After
    // a jab the ids 1 to 7 are equally likely; otherwise 1 and 7 are half as likely as the rest.
    if (canGoOn() && Self().IsIdle(rig::kSpecials))
        Self().SetAttack(followUp == FollowUp::Jab ? Rng().Int(1, kLastFinisher + 1) : RollPattern(kLastFinisher));
    NoMoreAttack = false;
}

// Combos go first when both counters are high enough. True means that a super was due, even if the
// called method then refused it, and the caller throws nothing else.
bool AICombat::ThrowSuperIfDue(SuperThresholds thresholds) {
    if (superComboCounter >= thresholds.combo)
        RandomSuperKick();
    else if (superHitCounter >= thresholds.special)
        RandomSuperHit();
    else
        return false;
    return true;
}

void AICombat::RandomSuperHit() {
    ThrowSpecial(kNoAttack);
}

void AICombat::RandomSuperHit_Critical() {
    ThrowSpecial(kTooBigWhileHurt);
}

// With no specials in the list the counter is still cleared and both guard flags are dropped.
void AICombat::ThrowSpecial(int barredAttack) {
    if (NoAttacksAIBool2 || !Self().IsIdle(rig::kFalls)) return;
    if (!SuperPunchesF.empty()) {
        const int special = Rng().Pick(SuperPunchesF);
        // Leaves before the counter is cleared, so the special remains due and another draw can
        // follow.
        if (special == barredAttack) return;
        Self().SetAttack(special);
    }
    Self().SetBlocking(false);
    // While this flag is set, DecideInTheOpen raises the guard in online bouts.
    Opponent().attacks.aiBlock = false;
    superHitCounter = 0;
}

void AICombat::RandomSuperKick() {
    if (NoAttacksAIBool2) return;
    Self().SetBlocking(false);
    Opponent().attacks.aiBlock = false;
    // Cleared before the list is checked; otherwise a fighter without combos would have one due at
    // each attempt and would not get to its punches.
    superComboCounter = 0;
    if (SuperKicksF.empty()) return;
    const int combo = Rng().Pick(SuperKicksF);
    Opponent().health.ComboInt = combo;
    Self().attacks.StartCombo();
    Self().SetAttack(combo);
    LogDebug("Current AI COMBO is {}", combo);
}

void AICombat::Counter(SuperThresholds thresholds, bool withJab) {
    if (ThrowSuperIfDue(thresholds)) return;
    if (withJab)
        Throw(AiPunch::Jab);
    else
        Start(DoubleAttackAI(FollowUp::Uppercut));
}

// A dodge comes in 1/3 x 3/11, one case in 11, and a jab in one of 3. A failed dodge roll falls
// through to the follow-up, which gets the remaining 19 of 33.
void AICombat::CombatAI_Counter2() {
    enum Choice { kMaybeDodge, kJabBack, kFollowUp, kChoices };
    constexpr int kDodgesIn11 = 3;
    if (noCounterAttacks) return;
    const int choice = Rng().Int(0, kChoices);
    if (choice == kMaybeDodge && Rng().Int(0, 11) < kDodgesIn11)
        AI_Dodge(1);
    else
        Counter(kCounterSupers, choice == kJabBack);
}

void AICombat::CombatAI_CriticalCounter() {
    constexpr int kStrikesIn10 = 4;
    if (!noCounterAttacks && Rng().Int(0, 10) < kStrikesIn10) RandomSuperHit_Critical();
}

void AICombat::CombatAI_Counter_Multiplayer() {
    constexpr int kJabsIn5 = 2;
    if (!noCounterAttacks) Counter(kCounterSupers, Rng().Int(0, 5) < kJabsIn5);
}

// Patterns from 18 up are answered with a super or a jab, lower ones with the delayed uppercut and
// no look at the supers.
void AICombat::Multiplayer_Counter() {
    constexpr int kFirstJabPattern = 18;
    if (RandomAttack >= kFirstJabPattern)
        Counter(kPatternSupers, true);
    else
        Start(DoubleAttackAI(FollowUp::Uppercut));
}

}  // namespace game
