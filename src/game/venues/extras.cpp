/*
 * Dresses spectators by chance and keeps extras strolling between path points. The frame step
 * walks an extra to its picked point, the trigger there marks the arrival by copying `index` into
 * `lastRandomNumber`, and a timer asks for the next point. While the two numbers differ a walk is
 * under way, and the timed calls do nothing. The walls take part by having the list of open points
 * rebuilt.
 */
#include "game/venues/extras.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr int kSkinSlot = 0;
constexpr int kShirtSlot = 2;
constexpr int kTrousersSlot = 3;

constexpr int kShortestLinger = 5;
constexpr int kLongestLinger = 7;
constexpr float kStuckSeconds = 15.0f;
constexpr float kArrivalDistance = 0.05f;
constexpr float kTurnRate = 5.0f;
constexpr float kUnblockSeconds = 3.0f;
constexpr float kPathUpdateDelay = 0.1f;

}  // namespace

void Spectator::OnWake() {
    body->OwnMaterial(kSkinSlot).albedo = Rng().Pick(skins);
    body->OwnMaterial(kShirtSlot).color = Rng().Pick(shirts);
    body->OwnMaterial(kTrousersSlot).color = Rng().Pick(trousers);
    Object& hair = *Rng().Pick(head->Children());
    hair.Get<MeshRenderer>()->OwnMaterial().color = Rng().Pick(hairColors);
    hair.Show();
}

void Wonder::OnStart() {
    availablePaths = aiPaths;
    PickFrom(aiPaths);
    // Counts the extra as arrived, so a call from outside may replace the first point before it is
    // reached.
    lastRandomNumber = index;
    body->useGravity = false;
}

void Wonder::OnFrame() {
    const Vec3 way = currentPath->Position() - Owner().Position();
    const bool walking = wandering && glm::length(way) > kArrivalDistance;
    animator->SetFloat("Speed", walking ? speed : 0.0f);
    if (!walking) return;
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(way), kTurnRate * Time().Delta()));
    Owner().SetPosition(MoveTowards(Owner().Position(), currentPath->Position(), speed * Time().Delta()));
}

void Wonder::OnTriggerEnter(Object& other) {
    if (other.tag != "Path" || !currentPath || other.Position() != currentPath->Position()) return;
    lastRandomNumber = index;
    Linger();
    // A second chance: if the draw after the pause gives the same number again, the extra stays
    // put until this call draws once more.
    After(kStuckSeconds, [this] { RandomDestination(); });
}

void Wonder::RandomDestination() {
    if (index == lastRandomNumber) availablePaths.empty() ? Linger() : PickFrom(availablePaths);
}

void Wonder::IsAIWalking() {
    if (index == lastRandomNumber) PickFrom(aiPaths);
}

void Wonder::UpdateAvailablePaths(float waitTime) {
    After(waitTime, [this] {
        availablePaths.clear();
        // `walls[i]` guards `aiPaths[i]`, so the two lists must match in order. A point already
        // being walked to is not given up when it closes.
        for (int i = 0; i < aiPaths.Count(); ++i)
            if (!walls[i]->blocked) availablePaths.push_back(aiPaths[i]);
    });
}

void Wonder::PickFrom(const List<Handle<Object>>& paths) {
    index = Rng().Int(0, paths.Count());
    currentPath = paths[index];
}

void Wonder::Linger() {
    // The draw leaves out its upper end, hence the added one: pauses last 5, 6 or 7 seconds.
    After(static_cast<float>(Rng().Int(kShortestLinger, kLongestLinger + 1)), [this] { RandomDestination(); });
}

void BlockAIPath::OnEnable() {
    After(kUnblockSeconds, [this] { blocked = false; });
}

void BlockAIPath::SetBlocked(bool on) {
    blocked = on;
    if (refAI_WonderS) refAI_WonderS->UpdateAvailablePaths(kPathUpdateDelay);
}

RC_COMPONENT(Spectator) {
    RC_FIELDS(body, skins, shirts, trousers, head, hairColors);
}

RC_COMPONENT(Wonder) {
    RC_FIELDS(aiPaths, walls, animator, body, wandering, speed);
    RC_OPERATIONS(RandomDestination, IsAIWalking, UpdateAvailablePaths);
}

RC_COMPONENT(BlockAIPath) {
    RC_FIELDS(blocked);
    RC_OPTIONAL(refAI_WonderS);
}

}  // namespace game
