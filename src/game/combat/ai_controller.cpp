/*
 * Moves the referee once per physics step. He turns to the point midway between the fighters, and
 * his walk is the sum of two directions: one keeps his distance, the other takes him out of the
 * camera's view. Walk turns that sum into a velocity and the animator's direction flags.
 */
#include "game/combat/ai_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

// Drops the height, so that turning and distances depend on the floor plan alone.
Vec3 Level(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

RC_COMPONENT(AIController) {
    RC_FIELDS(player, opponent, camera, rb, followDistance, fleeDistance, moveSpeed);
}

void AIController::OnPhysicsStep() {
    const Vec3 middle = (player->Position() + opponent->Position()) / 2.0f;
    Owner().SetRotation(LookRotation(Level(middle - Owner().Position())));
    Walk(Heading() + OutOfShot(middle));
}

void AIController::OnDisable() {
    // Without this the body would keep its last velocity and the walking animation would go on.
    if (rb) Walk(Vec3{0.0f});
}

// Following looks at the player alone, stepping away at both fighters. With the defaults he stands
// still when the player is 2 to 5 m away and the opponent at least 2 m.
Vec3 AIController::Heading() const {
    const Vec3 fromPlayer = Level(Owner().Position() - player->Position());
    const Vec3 fromOpponent = Level(Owner().Position() - opponent->Position());
    if (glm::length(fromPlayer) > followDistance) return -Normalized(fromPlayer);
    if (std::min(glm::length(fromPlayer), glm::length(fromOpponent)) >= fleeDistance) return Vec3{0.0f};
    // Not normalised: between the fighters the two parts cancel out, beside them they add up to
    // almost double speed.
    return Normalized(fromPlayer) + Normalized(fromOpponent);
}

Vec3 AIController::OutOfShot(Vec3 middle) const {
    constexpr float kCameraSide = 0.3f;
    constexpr float kHurry = 2.0f;
    const Vec3 toCamera = Normalized(Level(camera->Position() - middle));
    const Vec3 place = Level(Owner().Position() - middle);
    const Vec3 outward = Normalized(place);
    // Within about 73 degrees of the camera's direction he has to move. The hurried step, of
    // length 2, outweighs a following step of length 1.
    if (glm::dot(outward, toCamera) < kCameraSide) return Vec3{0.0f};
    // Round the fighters, the shorter way to their far side.
    return Normalized(outward * glm::dot(outward, toCamera) - toCamera) * kHurry;
}

// The length of `direction` scales the speed. On a diagonal two flags can be set together, since
// each part is about 0.71.
void AIController::Walk(Vec3 direction) {
    constexpr float kMoving = 0.1f;
    constexpr float kAlong = 0.5f;
    rb->velocity = direction * moveSpeed;
    const Handle<Animator> animator = Owner().GetInChildren<Animator>();
    if (!animator) return;
    const float ahead = glm::dot(direction, Owner().Forward());
    const float aside = glm::dot(direction, Owner().Right());
    animator->SetBool("Forward", ahead > kAlong);
    animator->SetBool("Backward", ahead < -kAlong);
    animator->SetBool("Left", aside < -kAlong);
    animator->SetBool("Right", aside > kAlong);
    animator->SetBool("Idle", glm::length(direction) <= kMoving);
}

}  // namespace game
