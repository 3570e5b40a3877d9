// Blows taken in a clinch or on the ground.

#include "engine/animation/animator.h"
#include "game/combat/ai_combat.h"
#include "game/combat/combat_records.h"
#include "game/combat/corner_mini_game.h"
#include "game/combat/ground_blows.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/tackle.h"
#include "game/results/ending.h"

namespace game {
namespace {

/// The "Passiv" value of each numbered kind of blow.
constexpr std::array kGroundReactions{130, 131, 132, 132};
constexpr float kSparedLife = 10.0f;
/// A ground special leaves at least this share of life.
constexpr float kSpecialFloor = 0.05f;

}  // namespace

// Called on the fighter who takes the blow. Kinds 1 to 4 choose a reaction and a knock-out number;
// a squeeze or clinch punch leaves both as they were.
void HealthScript::Get_LifeGround(int PassivInt) {
    const int kind = PassivInt;
    if (!AIBool) ++bout->AI_CombatScript->SpecialAttackPunches;
    if (ground_blow::IsPunch(kind) || ground_blow::IsSpecial(kind)) {
        // Kind 3 gives index 2 and so reaction 132. The range test above keeps the index inside
        // the four entries.
        Self().anim.SetInteger(rig::kReaction, kGroundReactions[kind - ground_blow::kFirstPunch]);
        KOInteger = kFirstGroundBlow + kind - ground_blow::kFirstPunch;
    }
    // After the end the reaction still plays, but life, guard and notices stay untouched.
    if (DontCalcITonEndBool) return;

    const CornerMiniGame& bar = *bout->cornerMinigameS;
    // Read before WearGuard can drop the guard, so the notice and the branch below agree on
    // whether this blow was blocked.
    const bool blocked = Self().Blocking();
    if (AIBool && !blocked && !bar.HoldingSubmission()) ChargeGroundButtons();

    PauseRegen();
    const InputScript& attacker = Opponent().attacks;
    const float hit = DefendedGroundHit(LifeFloat2, DefenceValue);
    // Damage is added to life, so a blow that hurts has to come out negative. The multiplier never
    // falls below 1.
    life += GroundDamage(hit, std::max(ExtraDamageForSomeTime, 1.0f), attacker.ComboBool ? attacker.ComboCounter : 0);
    if (TutorialBool) life = std::max(life, StartLife * kTutorialLifeFloor);
    // The exchange runs only when life is gone, so the reprieve is spent by the blow it saves him
    // from and not by an earlier one.
    if (life <= 0 && std::exchange(DoNot_KO_HIM_Now, false)) life = kSparedLife;
    if (!TutorialBool) RecorveryDamage = RecoverableAfterGroundHit(RecorveryDamage, hit, StartLife);

    // The human is covered against every special, the computer only while the flag on its ground
    // component is set. From a start of 200 life the floor is 10, and reaching below it also makes
    // the opponent leave the top position. This stands before the knock-out test, so a covered
    // special cannot finish the fight.
    const bool protectedByFloor = ground_blow::IsSpecial(kind) && (!AIBool || Self().ground.Player1_LAY_On_Ground_Bool);
    if (protectedByFloor && life < StartLife * kSpecialFloor) {
        life = StartLife * kSpecialFloor;
        Opponent().ground.GetOutOfGround_FromTop();
    }

    Tell(GroundBlowTaken{.side = Side(),
                         .blocked = blocked,
                         .inStruggle = kind != ground_blow::kClinchPunch && bar.Running() != Struggle::None});
    if (blocked)
        WearGuard();
    else if (life <= 0)
        GroundKnockOut(kind);
    TellLife(RecorveryDamage);
}

// Sets the verdict before the ending starts. A plain punch gives a TKO, a finish in the clinch a
// KO, and a punch in the clinch sets both. What is neither counts as a submission.
void HealthScript::GroundKnockOut(int kind) {
    Ending& ending = *bout->EndingS;
    const bool inClinch = Self().anim.IsInState(rig::kPaired.index, "ClinchIdleDefnder");
    bout->Human().ground.DeactivateGround();
    if (ground_blow::IsPunch(kind)) ending.TKO_Bool = true;
    if (inClinch) ending.KO_Bool = true;
    ending.WinnerBySubmission = !inClinch && !ground_blow::IsPunch(kind);
    ending.EndingOnGroundBool = true;
    // Drops any overshoot below zero, so the life notice that Get_LifeGround sends afterwards
    // reports exactly 0.
    life = 0;
    EndExchange(FinishingAttack(KOInteger));
}

}  // namespace game
