#include "game/combat/look_at_script.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/combat/attack_table.h"
#include "game/combat/fighter_params.h"
#include "game/combat/punches.h"

namespace game {
namespace {

constexpr int kStepsPerMeasure = 3;
constexpr int kRefereeStepsPerMeasure = 8;
/// The easing turns fully after the first of these seconds, and ends after the second.
constexpr float kEaseSeconds = 1.5f;
constexpr float kPhaseSeconds = 2.0f;
/// The distance that the animator is told while the opponent is hurt.
constexpr float kStalkingDistance = 1.85f;
/// How far short of the face a head blow stops on a raised guard, for a figure of the standard height. A hook comes
/// round the side, where the gloves cover the temple, and would otherwise slip between glove and head.
constexpr float kGuardDepth = 0.1f;
constexpr float kHookGuardDepth = 0.18f;
/// Nearer than this, for a figure of the standard height, a blow is cramped already: aiming it shorter would only make
/// the boxer back away from the guard that he should meet.
constexpr float kCrampedWithin = 1.15f;
/// How quickly the waist bends into a blow and straightens after it: most of the way by the time a jab lands.
constexpr float kBendSeconds = 0.06f;

float GuardDepth(int attack) {
    return attack == kHook.left || attack == kHook.right ? kHookGuardDepth : kGuardDepth;
}

}  // namespace

RC_COMPONENT(LookAtScript) {
    RC_FIELDS(OtherOpponent, isRef, TimerFloat, FacingSmmoth, Distance);
    RC_OPTIONAL(PlayerAnimator);
    RC_OPERATIONS(InstantRotation, ResetSmooth, Z_Pain, Z_Angry);
}

void LookAtScript::OnEnable() {
    Distance = glm::distance(Owner().Position(), OtherOpponent->Position());
}

void LookAtScript::OnDisable() {
    // Nothing eases the bend out while this is off: a knock-out leaves the winner standing straight.
    if (PlayerAnimator) {
        PlayerAnimator->bend = 0;
        PlayerAnimator->armLift = {};
    }
}

void LookAtScript::OnPhysicsStep() {
    if (++noteachFrame < (isRef ? kRefereeStepsPerMeasure : kStepsPerMeasure)) return;
    noteachFrame = 0;
    Measure();
    if (!FacingSmmoth) return;
    T += Time().Delta();
    TimerFloat = T / kEaseSeconds;
    if (T < kPhaseSeconds) return;
    FacingSmmoth = false;
    T = 0;
    TimerFloat = 1;
}

void LookAtScript::OnFrame() {
    // `TimerFloat` is a share for each measuring step. Spread over the frames, the turn does not judder.
    const float measures = Time().Delta() / (kPhysicsStepSeconds * (isRef ? 1 : kStepsPerMeasure));
    if (measures > 0) Turn(1.0f - std::pow(1.0f - Clamp01(TimerFloat), measures));
    if (!isRef && PlayerAnimator) Bend(Time().Delta());
}

void LookAtScript::Measure() {
    Distance = glm::distance(Owner().Position(), OtherOpponent->Position());
    if (isRef || !PlayerAnimator) return;
    const Handle<Animator> other = OtherOpponent->Get<Animator>();
    PlayerAnimator->SetFloat("MovementDistance", other && other->GetBool(rig::kInjured) ? kStalkingDistance : Distance);
    AimAtTheHeight(PlayerAnimator->GetInteger(rig::kAttack));
    AimAtTheGuard(other.Get());
}

/// A blow to the head stops on the gloves of a raised guard, not on the face behind them. The aim is taken once for
/// each blow, from where it set off: the blow's own steps change the distance on the way.
void LookAtScript::AimAtTheGuard(const Animator* other) {
    const int attack = PlayerAnimator->GetInteger(rig::kAttack);
    if (attack != aimedAttack) {
        aimedAttack = attack;
        setOffDistance = Distance;
    }
    const bool guarded = other && other->GetBool(rig::kBlockUp) && IsHeadBlow(attack);
    const float room = std::max(0.0f, setOffDistance - kCrampedWithin * Owner().Scale().z);
    const float onTheGuard = guarded ? std::min(GuardDepth(attack) * OtherOpponent->Scale().z, room) : 0.0f;
    // A jab that leans back loses a little reach, which the lunge gives back by itself.
    PlayerAnimator->standOff = onTheGuard + std::max(0.0f, heightBend.reachGained) * Owner().Scale().z;
}

/// Blows are made for an opponent of one's own height. Against a shorter one the boxer bends into the blow, so that it
/// lands on the face and not over it. Against a taller one only the jab and the cross, which travel level, lean back to
/// reach up: leaning back carries a hook or an uppercut away from the face, so these lift the arm at the shoulder
/// instead, and a combination thrown leaning back falls short.
void LookAtScript::AimAtTheHeight(int attack) {
    // Combinations and specials may mix blows to the head and the body; the head's point serves for them all.
    const float aim = IsBodyBlow(attack) ? kBodyAim : kHeadAim;
    const float own = Owner().Position().y + aim * Owner().Scale().y;
    const float others = OtherOpponent->Position().y + aim * OtherOpponent->Scale().y;
    heightBend = FindAttack(attack) ? BendToMeet((own - others) / Owner().Scale().y, aim) : HeightBend{};
    const bool level = attack == kJab.left || attack == kJab.right;
    if (heightBend.degrees < 0 && !level) heightBend = {};

    armLift = {};
    const float rise = std::max(0.0f, others - own);
    for (const Punch& punch : {kHook, kUppercut}) {
        if (attack == punch.left) armLift[0] = rise;
        if (attack == punch.right) armLift[1] = rise;
    }
}

void LookAtScript::Bend(float seconds) {
    const float wanted = PlayerAnimator->GetBool(rig::kStriking) ? heightBend.degrees : 0.0f;
    float& bend = PlayerAnimator->bend;
    const float share = 1.0f - std::exp(-seconds / kBendSeconds);
    bend += (wanted - bend) * share;
    for (std::size_t side = 0; side < armLift.size(); ++side) {
        const float lift = PlayerAnimator->GetBool(rig::kStriking) ? armLift[side] : 0.0f;
        PlayerAnimator->armLift[side] += (lift - PlayerAnimator->armLift[side]) * share;
    }
}

void LookAtScript::Turn(float share) {
    const Vec3 toward = OtherOpponent->Position() - Owner().Position();
    const Vec3 level = Normalized({toward.x, 0.0f, toward.z});
    if (share > 0 && level != Vec3{0.0f}) Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(level), share));
}

void LookAtScript::InstantRotation() {
    Turn(1);
}

void LookAtScript::ResetSmooth() {
    TimerFloat = 1;
    FacingSmmoth = true;
}

void LookAtScript::HoldStill() {
    TimerFloat = 0;
    FacingSmmoth = false;
}

void LookAtScript::FaceAtOnce() {
    TimerFloat = 1;
    FacingSmmoth = false;
}

void LookAtScript::Z_Pain() {
    if (!isRef) MakeFace("Pain");
}

void LookAtScript::Z_Angry() {
    MakeFace("Angry");
}

void LookAtScript::MakeFace(std::string_view state) {
    // Beards follow the face's shapes by themselves.
    if (MeshAnimator) MeshAnimator->Play(state);
}

}  // namespace game
