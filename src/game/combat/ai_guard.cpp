// The computer's guard and dodges. The guard goes up in answer to a blow, by the fighter's `Blockchance` percent,
// and now and then out of the blue; it comes down whenever the computer means to attack or has nothing to fear.

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/fight/spawn_script.h"

namespace game {
namespace {

constexpr float kReactiveBlockRange = 2.65f;
constexpr float kBlockRollPeriod = 2.75f;
constexpr float kSparringBlockRollPeriod = 25.0f;
/// A block out of the blue is this many times rarer than one that answers a blow.
constexpr float kPeriodicBlockRarity = 20.0f;
constexpr float kGuardWeight = 0.85f;
constexpr int kFirstVisibleDodge = 7;
constexpr int kDodgeClips = 6;

}  // namespace

void AICombat::RollPeriodicBlock() {
    canBlockAgainF += Time().Delta();
    const float period = bout->spawnScript->Training ? kSparringBlockRollPeriod : kBlockRollPeriod;
    if (canBlockAgainF <= period || Self().Attack() != kNoAttack) return;
    canBlockAgainF = 0;
    CanBlockAgain = true;
    if (Rng().Real(0, 100) < Blockchance / kPeriodicBlockRarity) RaiseGuard();
}

void AICombat::RaiseGuard() {
    Self().SetBlocking(true);
    Self().anim.SetLayerWeight(rig::kGuard.index, kGuardWeight);
    Self().health.BlockCounter2 = 0;
}

void AICombat::LowerGuard() {
    Self().SetBlocking(false);
    Self().health.BlockCounter2 = 0;
    canBlockAgainF = 0;
    CanBlockAgain = false;
}

void AICombat::RandomBlock() {
    const Boxer& self = Self();
    if (!CanBlockAgain || !self.IsIdle(rig::kGuard) || !self.IsIdle(rig::kPaired)) return;
    if (self.Attack() != kNoAttack || self.Injured() || self.Blocking()) return;
    if (static_cast<float>(Rng().Int(0, 100)) < Blockchance && self.facing.Distance < kReactiveBlockRange) RaiseGuard();
}

void AICombat::Block_Multiplayer() {
    RaiseGuard();
}

void AICombat::AI_Dodge(int DodgeInt) {
    if (Opponent().Attack() > kFirstGroundBlow) return;
    LogDebug("Dodge!");
    if (DodgeInt >= kFirstVisibleDodge) Self().anim.SetTrigger(fmt::format("Dodge{}", Rng().Int(1, kDodgeClips + 1)));
    Self().attacks.SuccesfullDodge = true;
    Self().SetAttack(kNoAttack);
}

}  // namespace game
