#include "game/training/drill_pieces.h"

#include "engine/core/declare.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/training/training_system.h"

namespace game {
namespace {

/// How far past the wrist bone the fist closes on a bar, along the forearm.
constexpr float kGripReach = 0.08f;

}  // namespace

RC_COMPONENT(DrillView) {
    RC_FIELDS(clockText, bar, pointsText, shown);
    RC_OPTIONAL(blockBar, streakText, streakPanel, streakWord, pointSlots);
}

void DrillView::ShowBar(float fill) {
    bar->fill = fill;
}

void DrillView::ShowPoints(int points) {
    pointsText->SetText(std::to_string(points));
}

void DrillView::ShowStreak(int streak) {
    if (streakText) streakText->SetText(std::to_string(streak));
}

RC_COMPONENT(SlidingMarker) {
    RC_FIELDS(marker, zone, zoneEdge, speed, travelled, matchZone, crunchCounter);
}

void SlidingMarker::PlaceZone(float edge) {
    zoneEdge = edge;
    zone->Get<Rect>()->anchor.x = edge;
}

void SlidingMarker::OnFrame() {
    travelled += Time().Delta() * speed / track.sweepSeconds;
    const float centre = MarkerCentre(travelled);
    marker->Get<Rect>()->anchor.x = centre;
    matchZone = MarkerCovers(track, centre, zoneEdge);
}

RC_COMPONENT(HeldInBothHands) {
    RC_FIELDS(gripHeight);
}

void HeldInBothHands::Hold(Handle<Object> holder) {
    leftHand = holder ? holder->Find("mixamorig:LeftHand") : Handle<Object>{};
    rightHand = holder ? holder->Find("mixamorig:RightHand") : Handle<Object>{};
}

void HeldInBothHands::OnLateFrame() {
    if (!leftHand || !rightHand) return;
    // A wrist bone lies along its forearm at rest, so the fist closes that way from it.
    const auto fist = [](const Object& hand) { return hand.ToWorld(Normalized(hand.LocalPosition()) * kGripReach); };
    const Vec3 left = fist(*leftHand);
    const Vec3 right = fist(*rightHand);
    const Vec3 across = right - left;
    if (glm::length(across) < 1e-4f) return;
    // X along the grip, Y as near the holder's up as the grip allows.
    const Vec3 up = leftHand->Root().Up();
    const Quat rotation = LookRotation(glm::cross(across, up), up);
    Owner().SetRotation(rotation);
    Owner().SetPosition((left + right) * 0.5f - rotation * Vec3{0.0f, gripHeight, 0.0f});
}

RC_COMPONENT(BagContact) {
    RC_FIELDS(training);
}

void BagContact::OnTriggerEnter(Object& other) {
    // Only a fist's or a knee's trigger is a sphere; it is switched on while its blow is thrown.
    if (other.Get<SphereCollider>()) training->BagStruck(other);
}

}  // namespace game
