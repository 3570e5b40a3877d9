// Stand-up hits: the guard, the damage, cuts and the knock-out.

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/combat/ai_combat.h"
#include "game/combat/ai_movement.h"
#include "game/combat/combat_records.h"
#include "game/combat/controller.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/fight/spawn_script.h"
#include "game/fight/start_script.h"
#include "game/moves/load_moves.h"
#include "game/results/ending.h"

namespace game {
namespace {

constexpr int kComboLength = 3;
constexpr float kComboStamina = 30.0f;
constexpr float kComboPerkStamina = 25.0f;
constexpr float kComboBonusSeconds = 3.0f;
constexpr float kTutorialKnockDownValue = 7.0f;

}  // namespace

// Entry point for a stand-up blow, called on the fighter who is struck. The end of the fight
// outranks the guard: a late blow only changes the knock-out pose. The notice goes out before any
// damage is worked out, so listeners hear of the blow first.
void HealthScript::GetLife2() {
    using Outcome = BlowStruck::Outcome;
    ++MultiHitCounter;
    const Outcome outcome = DontCalcITonEndBool ? Outcome::AfterTheEnd
                            : Self().Blocking() ? Outcome::Blocked
                                                : Outcome::Landed;
    Tell(BlowStruck{.side = Side(),
                    .outcome = outcome,
                    .hard = IsHardBlow(KOInt),
                    .comboMissed = Opponent().attacks.ComboMissedBool,
                    .tutorial = TutorialBool});
    if (outcome == Outcome::AfterTheEnd)
        CheckAttackKoInt(KOInteger);
    else if (outcome == Outcome::Blocked)
        BlockHit();
    else
        LandHit();
    // The mark holds for one blow only. KnockOut reads it, so it may be cleared only after the
    // outcome has been handled.
    aimedAt = BodyMark::None;
}

void HealthScript::BlockHit() {
    const SpawnScript& spawn = *bout->spawnScript;
    // The computer's blows weigh what it hits with, not what its record shows.
    energy += BlockStaminaChange(AIBool ? spawn.Script_Prefab_Player1.Power : spawn.PowerP2);
    ++Self().attacks.TotalBlocks;

    // An injured fighter's guard wears down without the breaker animation or a BlowBlocked notice.
    // If the computer's guard gives way here, its movement script is told to stop blocking.
    if (Self().Injured()) {
        if (WearGuard() && AIBool) bout->Ai_Movment_Script->NoMoreBlocks();
        return;
    }
    // Taken before WearGuard, which may set the count back to 0 and would leave the notice with
    // the wrong number.
    const int blocksBefore = BlockCounter2;
    if (WearGuard()) Self().anim.SetBool(rig::kBlockBreaker, true);
    Tell(BlowBlocked{.side = Side(), .blocksBefore = blocksBefore, .tutorial = TutorialBool});
}

// Counts one blocked blow and returns true only when it breaks the guard. With a limit of 5, four
// blows return false and the fifth lowers the guard. Ground blows use the same count.
bool HealthScript::WearGuard() {
    const bool hurt = Self().Injured();
    const bool hurtComputer = hurt && AIBool;
    if (++BlockCounter2 < (hurtComputer ? HurtGuardLimit(MinusBlockToWeak) : GuardLimit(ExtraBlockInt))) return false;

    // The stunned computer's count stays up, which keeps it from covering up again at once.
    if (!hurtComputer) BlockCounter2 = 0;
    if (hurt) blockBroken = true;
    Self().SetBlocking(false);
    // The human's guard is also held by the controller, so it has to be released there as well.
    if (!AIBool) bout->ControllerScript->ResetBlock();
    return true;
}

// The order matters: NoteHit names the attack that later steps read, damage comes before cuts and
// falls, and the knock-out test follows everything that can take the last life. The tutorial skips
// the scoring, instant moves and cuts.
void HealthScript::LandHit() {
    InputScript& attacker = Opponent().attacks;
    ++attacker.RoundHits;
    ++attacker.TotalPunches;
    if (!TutorialBool) NoteHit();

    if (!AIBool)
        RewardComputer();
    else if (!TutorialBool)
        RewardHuman();

    PauseRegen();
    const float damage = TakeDamage();
    Tell(BlowLanded{.side = Side(),
                    .attack = opponentLastAttack,
                    .damage = damage,
                    .hard = IsHardBlow(opponentLastAttack),
                    .tutorial = TutorialBool,
                    .over = gameOver});
    if (!TutorialBool) ApplyInstantMove();
    AdvanceCombo();
    if (!TutorialBool) OpenCuts();
    if (!TutorialBool_Critical) FillCriticalMeter();
    FallIfOverwhelmed();
    // No knock-out is declared while the opponent is himself down, and gameOver keeps it from
    // running twice.
    if (life <= 0 && !gameOver && !Opponent().health.knockedDown) KnockOut();

    life = std::min(life, StartLife);
    TellLife(RecorveryDamage);
    const auto threshold = static_cast<float>(MaxStepsCounter);
    // Comes last because a knock-out empties the meter, so a finished fighter does not enter a
    // critical state. Only one of the two can be in that state by this path.
    if (CriticalCounter >= threshold && !CriticalDamageBool2 && !Opponent().health.CriticalDamageBool2) {
        LogDebug("Body Hurted!");
        Start(BodyHurtedAlot());
    }
}

// Records the attack for the notice and the instant moves, then handles what only a struck
// computer needs. A push-off ends the computer's own attack.
void HealthScript::NoteHit() {
    InputScript& attacker = Opponent().attacks;
    opponentLastAttack = attacker.startedAttack;
    attacker.TellPunchCounts();
    if (const Moves* move = FindMove(bout->loadMoves->All_Moves, opponentLastAttack))
        attacker.ImpulseColor(move->moveColor);
    if (!AIBool) return;
    if (Multiplayerbool) attacker.CountTowardSmartBlock();
    if (opponentLastAttack == kPushOff) {
        Self().attacks.EndOfAttack();
        attacker.ForcePassiv(kPushOff);
    }
}

float HealthScript::TakeDamage() {
    const InputScript& attacker = Opponent().attacks;
    // Every blow of a combo strikes with the whole combo's value.
    if (attacker.ComboBool && FindMove(bout->loadMoves->All_Moves, ComboInt)) LifeFloat2 = attacker.DamageOf(ComboInt);

    const float hit = DefendedHit(LifeFloat2, DefenceValue);
    // The max keeps a multiplier of 0 from wiping out the damage. A boost of 1.5 with a
    // DamageBoostF of 2 passes on 3.
    const float damage = StandUpDamage(hit, std::max(ExtraDamageForSomeTime, 1.0f) * DamageBoostF, Standing());
    life += damage;
    // The lesson's floor keeps the fighter from being knocked out by damage, and recoverable
    // damage is not tracked there.
    if (TutorialBool) life = std::max(life, StartLife * kTutorialLifeFloor);
    if (!TutorialBool) RecorveryDamage = RecoverableAfterHit(RecorveryDamage, hit, StartLife);
    return damage;
}

// Applies moves that skip the usual sums. Training ignores them, and a tryout allows only the
// knock-down, and only against the human.
void HealthScript::ApplyInstantMove() {
    if (AIBool && Multiplayerbool && dodgeActive) bout->AI_CombatScript->AI_Dodge(Rng().Int(1, 10));
    const Moves* move = FindMove(bout->loadMoves->All_Moves, opponentLastAttack);
    if (!move || bout->spawnScript->Training) return;

    const StartScript& driver = *bout->StartScriptS;
    const bool tryout = driver.gameMode == GameMode::Tryout;
    if (move->instantCritical && !tryout && !CriticalDamageBool2) {
        CriticalCounter = static_cast<float>(MaxStepsCounter);
        ShowNewCriticalRegen();
        Start(BodyHurtedAlot());
    }
    // Only life is set here; LandHit's later test declares the knock-out. If the move also carries
    // a knock-down, KnockDown turns back because life is gone.
    if (move->instantKO && !tryout) life = 0;
    if (move->instantKND && !driver.isBrawling && !(tryout && AIBool)) KnockDown();
}

// The struck fighter advances the attacker's combo. Blows 1 and 2 only update the picture; blow 3
// pays 30 stamina, or 55 with the perk, and closes the combo.
void HealthScript::AdvanceCombo() {
    Boxer& attacker = Opponent();
    if (!attacker.attacks.ComboBool) return;
    ++attacker.attacks.ComboCounter;
    attacker.attacks.ShowComboImg2();
    if (attacker.attacks.ComboCounter < kComboLength) return;

    const PerkFlags& perks = attacker.health.perks;
    attacker.health.GetEnergy(kComboStamina + (perks.StaminaBoostOnCombo_Bool ? kComboPerkStamina : 0.0f));
    // Set on the struck fighter, whose damage sums read the multiplier.
    if (perks.ComboBoost_Gives_More_Damage) GetExtraDamageFunc(kComboBonusSeconds);
    attacker.attacks.TunrOFCombo();
}

void HealthScript::OpenCuts() {
    for (int level = 1; level <= kCutLevels; ++level) {
        // The flag is set only once the level is earned, and then bars that level from opening
        // again. One heavy blow can open several levels together.
        if (!EarnsCut(level, life, StartLife) || std::exchange(OnceCutBool[level - 1], true)) continue;
        Tell(CutOpened{.side = Side(), .level = level});
    }
}

// The cap is written back, so FallIfOverwhelmed, which runs next, adds the capped value too. A
// fighter whose opponent is in a critical state gains nothing on the meter.
void HealthScript::FillCriticalMeter() {
    NextPunchKO_Value = std::min(NextPunchKO_Value, kMaxKnockOutValue);
    if (!Opponent().health.CriticalDamageBool2) CriticalCounter += CriticalGain(NextPunchKO_Value, Standing());
    ShowNewCriticalRegen();
}

// Adds up blows taken while injured and drops the fighter at the limit. In a brawl there is no
// count: life goes to 0 and LandHit knocks him out.
void HealthScript::FallIfOverwhelmed() {
    const auto fall = [this] {
        if (bout->StartScriptS->isBrawling)
            life = 0;
        else
            KnockDown();
    };
    const bool hurt = Self().Injured();
    // One blow taken while not injured clears the sum, so blows from separate spells do not add
    // up.
    InjuredKOF = hurt ? InjuredKOF + NextPunchKO_Value : 0.0f;
    if (TutorialBool && AIBool && inCritical) {
        // This comes on top of the sum above. A value of 1 while injured adds 2 per blow, so the
        // fourth blow reaches 8 and passes the limit of 7.
        InjuredKOF += NextPunchKO_Value;
        if (InjuredKOF >= kTutorialKnockDownValue) fall();
    }
    if (gameOver || !hurt || life <= 0 || InjuredKOF < kKnockDownValue || StopKnockDownAgain) return;
    // Holds off a second fall until StartFightAgain clears it after he has risen.
    StopKnockDownAgain = true;
    if (!TutorialBool) fall();
}

void HealthScript::KnockOut() {
    bout->ControllerScript->blockInput = true;
    life = 0;
    gameOver = true;
    inCritical = false;
    // Cleared directly and not through SwitchCritical, so no CriticalEnded notice goes out at a
    // knock-out.
    CriticalDamageBool2 = false;
    bout->EndingS->KO_Bool = true;
    delayCelebration();
    CheckAttackKoInt(KOInteger);
    if (aimedAt == BodyMark::LeftEye) Tell(LeftEyeCut{.side = Side()});
    EndExchange(KOInt);
    for (Boxer& boxer : bout->Both()) boxer.FreeBody();
}

// The common end for stand-up, ground and count-out finishes, run on the loser. It stops both
// fighters before the end scene starts, and the tutorial gets no such scene.
void HealthScript::EndExchange(int lastAttack) {
    CriticalInt = 0;
    CriticalCounter = 0;
    bout->AI_CombatScript->NoAttacksAIBool2 = true;
    bout->CancelAttacks();
    bout->SetHumanInControl(false);
    bout->SetComputerInControl(false);
    bout->SetFacing(false);
    if (AIBool) bout->EndingS->Player1WinsBool = true;
    if (!TutorialBool) {
        bout->StartScriptS->DisableInputScript();
        bout->EndingS->StartEndScene(lastAttack);
    }
    // From here on, blows on this fighter do no damage; both hit handlers test this flag first or
    // before their sums.
    DontCalcITonEndBool = true;
}

// With ComboMissedBool set on the opponent, the ending is given the combo's number in place of the
// single attack's.
int HealthScript::FinishingAttack(int plainAttack) const {
    return Opponent().attacks.ComboMissedBool ? ComboInt : plainAttack;
}

// Moves the capsule to fit the fallen body, then picks the pose. A submission is a paired pose, so
// both animators must be set; other attacks pose only the loser.
void HealthScript::CheckAttackKoInt(int attack) {
    Self().capsule.center = ColldierKOCenter;
    if (attack != kSubmission) {
        Self().anim.SetInteger(rig::kKnockOut, KnockOutPose(attack));
        return;
    }
    Self().anim.SetInteger(rig::kPose, rig::kPoseRelease);
    Opponent().anim.SetInteger(rig::kPose, rig::kPoseStayDown);
}

}  // namespace game
