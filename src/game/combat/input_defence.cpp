// What the defender makes of an attack: a dodge, a block or a reaction.

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/combat/ai_combat.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"
#include "game/multiplayer/online_bout_records.h"

namespace game {
namespace {

constexpr float kDodgeRange = 1.7f;
constexpr float kDodgeLockSeconds = 0.4f;
constexpr float kDodgeWeight = 0.35f;
constexpr int kDodgeClips = 3;
/// The share of a light blow's reaction that shows on a fighter who is busy.
constexpr float kFlinchWeight = 0.5f;

constexpr int kLastStageWithoutSmartBlock = 24;
constexpr int kHitsPerSmartBlock = 6;
constexpr float kSmartBlockSeconds = 5.0f;

}  // namespace

void InputScript::SendDodge(int DodgeInt) {
    // Each call uses up one count, refused or not: from 3, two attempts are refused and the third
    // may pass.
    NoDodgeCounter = std::max(NoDodgeCounter - 1, 0);
    if (NoDodgeCounter > 0 || NotSoMuchDodges || !DummyDodgeActive) return;
    if (Self().facing.Distance >= kDodgeRange) {
        SuccesfullDodge = false;
        return;
    }
    Boxer& dodger = Opponent();
    // A fighter in the middle of a hard blow of its own cannot slip away.
    if (IsHardBlow(dodger.Attack())) return;

    LogDebug("DODGE");
    dodger.anim.SetLayerWeight(rig::kReactions.index, kDodgeWeight);
    if (DodgeInt >= 1 && DodgeInt <= kDodgeClips) dodger.anim.SetTrigger(fmt::format("Dodge{}", DodgeInt));
    // Set even when `DodgeInt` has no clip. PerformAttack reads it to keep a head blow from arming
    // a limb, and AttackFunction then clears it, so the dodge has to be sent before that call.
    SuccesfullDodge = true;
    NotMoreDodges();
}

void InputScript::NotMoreDodges() {
    NotSoMuchDodges = true;
    Later(kDodgeLockSeconds, [this] { NotSoMuchDodges = false; });
}

void InputScript::CancledDodge() {
    Self().anim.SetInteger(rig::kDodge, 0);
}

void InputScript::PassivFunction() {
    Boxer& defender = Opponent();
    const bool standing = defender.IsIdle(rig::kBase) || defender.anim.IsInState(rig::kBase.index, "Switch");
    // The reaction shows in full on a fighter standing free, or under a hard blow whatever the
    // fighter is doing; otherwise it is mixed in at half weight.
    const bool full = (standing && defender.Attack() == kNoAttack) || IsHardBlow(startedAttack);
    defender.anim.SetLayerWeight(rig::kReactions.index, full ? 1.0f : kFlinchWeight);
    // The push-off has forced a reaction of its own.
    if (defender.anim.GetInteger(rig::kReaction) != kPushOff) ForcePassiv(AttackInt_Passiv);
}

void InputScript::ForcePassiv(int passiv) {
    constexpr int kAlias = 250;
    constexpr int kAliased = 53;
    // Replaced before the check, so IsReaction judges 53 and not 250.
    if (passiv == kAlias) passiv = kAliased;
    if (IsReaction(passiv)) Opponent().anim.SetInteger(rig::kReaction, passiv);
}

void InputScript::HeadBlockBool() {
    // Works from the human's component and calls on the computer; on the computer's own component
    // it does nothing.
    if (!AI_Bool) bout->AI_CombatScript->RandomBlock();
}

void InputScript::BodyBlockBool() {
    HeadBlockBool();
}

void InputScript::MultiplayerBlock() {
    if (Multiplayerbool) HeadBlockBool();
}

void InputScript::BlockBreaker() {
    Self().anim.SetBool(rig::kBlockBreaker, false);
}

void InputScript::HardBreakFalse() {
    Self().anim.SetBool("HardBreak", false);
}

void InputScript::CountTowardSmartBlock() {
    // The stage is tested first, so hits count only from stage 25 on; the sixth then raises
    // `aiBlock` for five seconds.
    if (kOnlineStage(Stores()).Get() <= kLastStageWithoutSmartBlock || ++mp_AISmartBlock < kHitsPerSmartBlock) return;
    mp_AISmartBlock = 0;
    aiBlock = true;
    Later(kSmartBlockSeconds, [this] { aiBlock = false; });
}

}  // namespace game
