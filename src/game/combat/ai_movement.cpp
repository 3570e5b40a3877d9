/*
 * Decides the computer's footwork by setting step flags on its animator. A decision falls due
 * after a pause that depends on energy, and the distance to the human then selects a group of
 * moves from which a weighted draw picks one. Old step flags are cleared before a new one is set.
 * The class also measures the distance that AICombat attacks by, changes AICombat's block chance
 * while the fighter covers up, and controls the guard of an injured fighter.
 */
#include "game/combat/ai_movement.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/combat/ai_combat.h"
#include "game/combat/health_script.h"
#include "game/combat/input_script.h"
#include "game/combat/look_at_script.h"

namespace game {
namespace {

constexpr int kFramesPerThought = 5;
// At or below this energy DecideTired takes over from DecideFresh.
constexpr float kTiredEnergy = 30.0f;

// Seconds between decisions
constexpr float kFreshPause = 0.65f;
constexpr float kTiredPause = 0.25f;
constexpr float kCoverUpPause = 2.0f;
constexpr float kNoBlockSeconds = 3.0f;

// Ranges in metres
constexpr float kLeapInRange = 2.5f;
constexpr float kTiredLeapInRange = 2.35f;
constexpr float kStepInRange = 2.05f;
constexpr float kWaryRange = 2.0f;
constexpr float kCirclingRange = 1.05f;
/// Within this distance of the ring's centre there is room to back away.
constexpr float kOpenRing = 2.55f;
// Gives up to 0.44 m of extra distance, as the draw excludes its upper end.
constexpr int kWarinessCentimetres = 45;

constexpr int kCoverUpPerMille = 801;
constexpr float kAlwaysBlocks = 100.0f;

/// An index drawn in proportion to `weights`.
int DrawWeighted(Random& random, std::initializer_list<int> weights) {
    // With weights 12, 6, 3, 1, 1, 1 the draw is 0 to 23. A draw of 13 leaves 1 after the first
    // weight and falls below zero at the second, so the index is 1.
    int draw = random.Int(0, std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    for (const int weight : weights) {
        draw -= weight;
        if (draw < 0) break;
        ++index;
    }
    return index;
}

}  // namespace

RC_COMPONENT(AIMovement) {
    RC_FIELDS(bout, RingMiddle, Distance, DefensivBool, ToWeakToBlockMoreInt);
    RC_FIELDS(StartBlockChance, StepCounter, MediumDefensiv);
    RC_OPERATIONS(ResetMovement, DefensiveMovement2);
    RC_OPERATIONS(DefensiveMovement, NoMoreBlocks);
}

void AIMovement::OnFrame() {
    Boxer& self = Self();
    // During an attack nothing below runs: the timer stands still and `Distance` keeps its last
    // value.
    if (++notEveryFrame % kFramesPerThought != 0 || self.Attack() != kNoAttack) return;
    // The current frame's time stands in for all five frames since the last thought.
    Timer += kFramesPerThought * Time().Delta();
    Distance = glm::distance(self.object.Position(), Opponent().object.Position());

    if (self.health.energy > kTiredEnergy) {
        // After a cover-up the wait is 2 + 0.65 seconds.
        if (Timer > Add_ExtraTime + kFreshPause) DecideFresh();
    } else if (!Stunned() && Timer > kTiredPause) {
        DecideTired();
    }
    // Set again at each thought, so the guard drops as soon as the blocks reach the limit or
    // NoMoreBlocks forbids them.
    if (self.Injured())
        self.SetBlocking(!NoMoreBlocksBool && self.health.BlockCounter2 < HurtGuardLimit(ToWeakToBlockMoreInt));
}

void AIMovement::DecideFresh() {
    Timer = 0;
    ResetMovement();
    if (DefensivBool) RandomDistance = static_cast<float>(Rng().Int(0, kWarinessCentimetres)) / 100.0f;
    // With a `RandomDistance` of 0.2, up to 2.25 m is near and above 2.7 m is far; between them
    // the fighter takes a small step forward.
    const bool far = Distance > RandomDistance + kLeapInRange;
    const bool near = Distance <= RandomDistance + kStepInRange;
    // A stunned fighter takes no step; it only decides whether to cover up.
    if (Stunned()) {
        const bool covers = CoverUp();
        if (near || (far && covers)) Add_ExtraTime = kCoverUpPause;
        return;
    }
    // Undoes the certain block that an earlier cover-up may have set.
    bout->AI_CombatScript->Blockchance = StartBlockChance;
    if (!far) Add_ExtraTime = 0;
    if (near)
        MoveRandom2();
    else
        Step(far ? rig::kBigStepForward : rig::kStepForward);
}

// A tired fighter closes in only from afar or on a stunned human; otherwise it retreats, or steps
// right when the ring leaves no room.
void AIMovement::DecideTired() {
    Timer = 0;
    Add_ExtraTime = 0;
    ResetMovement();
    if (Distance > kTiredLeapInRange || HumanStunned())
        Step(rig::kBigStepForward);
    else
        Step(HasRoomBehind() ? rig::kBigStepBackward : rig::kStepRight);
}

bool AIMovement::CoverUp() {
    // The chance shrinks as `StepCounter` grows: at 101 it is 700 in 1000.
    const bool covers = Rng().Int(0, 1000) < kCoverUpPerMille - StepCounter;
    Self().anim.SetBool(rig::kInjured, true);
    bout->AI_CombatScript->Blockchance = covers ? kAlwaysBlocks : StartBlockChance;
    return covers;
}

// Of 24 parts, pressing has 12, escaping 6, defending 3 and the last three moves 1 each. Pressing
// turns into circling within 1.05 m.
void AIMovement::MoveRandom2() {
    enum Move { kPress, kEscape, kDefend, kRight, kLeft, kBackOff };
    switch (DrawWeighted(Rng(), {12, 6, 3, 1, 1, 1})) {
        case kPress: return Self().facing.Distance > kCirclingRange ? Step(rig::kStepForward) : RotationMovement();
        case kEscape: return Escape();
        case kDefend: return DefensiveMovement();
        case kRight: return Step(rig::kStepRight);
        case kLeft: return Step(rig::kStepLeft);
        case kBackOff: return BackOffOr(rig::kStepRight);
    }
}

void AIMovement::DefensiveMovement() {
    enum Move { kLeft, kBackOrLeft, kBackOrRight };
    // Needed here because this method can also be called from outside DecideFresh, which has
    // already dealt with a stun.
    if (Stunned()) return;
    switch (DrawWeighted(Rng(), {4, 4, 1})) {
        case kLeft: return Step(rig::kStepLeft);
        case kBackOrLeft: return BackOffOr(rig::kStepLeft);
        case kBackOrRight: return BackOffOr(rig::kStepRight);
    }
}

void AIMovement::Escape() {
    enum Move { kLeapBack, kRight, kLeft };
    // A stunned human is no threat, so the escape becomes a leap forward.
    if (HumanStunned()) return Step(rig::kBigStepForward);
    switch (DrawWeighted(Rng(), {2, 2, 1})) {
        case kLeapBack: return Step(HasRoomBehind() ? rig::kBigStepBackward : rig::kStepLeft);
        case kRight: return Step(rig::kStepRight);
        case kLeft: return Step(rig::kStepLeft);
    }
}

void AIMovement::RotationMovement() {
    enum Move { kRight, kLeft, kBackOff };
    switch (DrawWeighted(Rng(), {6, 7, 2})) {
        case kRight: return Step(rig::kStepRight);
        case kLeft: return Step(rig::kStepLeft);
        case kBackOff: return BackOffOr(rig::kStepLeft);
    }
}

void AIMovement::DefensiveMovement2() {
    if (Stunned()) return;
    // An outside call may find an earlier step flag still set.
    ResetMovement();
    Step(Distance > kWaryRange ? rig::kStepForward : rig::kBigStepBackward);
}

// Takes `sideStep` when the ring leaves no room behind. With room, a stunned human draws the
// fighter forward instead of back.
void AIMovement::BackOffOr(const char* sideStep) {
    if (!HasRoomBehind()) return Step(sideStep);
    Step(HumanStunned() ? rig::kStepForward : rig::kStepBackward);
}

// The flag stays set until ResetMovement clears it.
void AIMovement::Step(const char* step) {
    Self().anim.SetBool(step, true);
}

void AIMovement::ResetMovement() {
    Self().StopStepping();
}

// For three seconds OnFrame cannot raise an injured fighter's guard. The block counter then
// restarts at zero, so the whole limit is available again.
void AIMovement::NoMoreBlocks() {
    NoMoreBlocksBool = true;
    Self().SetBlocking(false);
    Later(kNoBlockSeconds, [this] {
        NoMoreBlocksBool = false;
        Self().health.BlockCounter2 = 0;
    });
}

bool AIMovement::HasRoomBehind() const {
    return glm::distance(Owner().Position(), RingMiddle->Position()) < kOpenRing;
}

bool AIMovement::Stunned() const {
    return Self().attacks.NoPunchesKnockedOn;
}

bool AIMovement::HumanStunned() const {
    return Opponent().attacks.NoPunchesKnockedOn;
}

}  // namespace game
