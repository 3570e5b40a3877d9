#include "game/presentation/camera_script.h"

#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "engine/render/post_effects.h"
#include "game/presentation/camera_room.h"
#include "game/presentation/smooth_damp.h"
#include "game/util/math_extensions.h"

namespace game {
namespace {

constexpr float kNearest = 1.650344f;
constexpr float kFarthest = 4.0f;
constexpr float kRageAngle = 110.0f;
constexpr float kFollowSeconds = 0.45f;

constexpr float kEaseBackSeconds = 1.5f;
constexpr float kEaseBackFollowSeconds = 0.3f;
constexpr float kEaseBackAim = 1.0f / 1.15f;

/// Beyond the ropes, which stand 4 m from the middle of every ring (content/scenery/kit/ring.yaml), the camera
/// climbs and looks down over them: at the height of the fight it would film the top rope from a hand's breadth.
constexpr float kRopes = 4.0f;
constexpr float kFarRopes = 4.09f;
constexpr Vec3 kOutsideOffset{0.0f, 2.05f, 0.0f};

/// How far the aim sinks for a fight on the ground, in metres and metres a second.
constexpr float kGroundStoop = 0.75f;
constexpr float kStoopSpeed = 1.2f;

constexpr float kRollDegreesPerSecond = 16.0f;
constexpr float kShakeDegrees = 1.1f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kTrembleDegrees = 0.35f;
constexpr float kZoomStepSeconds = 0.1f;
constexpr float kDrainSeconds = 0.25f;

/// In a corner or on the ropes the camera turns about the fighters, or comes closer, to stay within the ropes. It
/// keeps this far from a fighter's side, and takes about this long to turn.
constexpr float kFighterRadius = 0.45f;
constexpr float kFighterRoom = 0.55f;
constexpr float kTurnSeconds = 0.4f;

bool IsOverTheRing(Vec3 position) {
    return std::abs(position.x) <= kRopes && position.z >= -kRopes && position.z <= kFarRopes;
}

}  // namespace

RC_COMPONENT(CameraScript) {
    RC_FIELDS(Player1, Player2, HeadPlayer1, HeadPlayer2, AdjustOffset, CameraAngle, backAngle, sideAngle, standOff);
    RC_FIELDS(groundAngle);
    RC_FIELDS(lift, lens, colourDrain, bystanders);
    RC_FIELDS(KnockDownBool, Player1WinsBool, RotateCamBool, GroundBool, CamRotatePlayer1);
    RC_OPERATIONS(StartSingleShake, CameraAngleFunc, UseSideView);
    RC_OPERATIONS(GroundTONormal_Cam);
}

void CameraScript::OnEnable() {
    velocity = Vec3(0.0f);
    roll = stoop = 0.0f;
    dodge = dodgeVelocity = Vec3(0.0f);
    Orbit();
    KeepInTheRing(true);
    Owner().SetPosition(TargetPoint());
    Aim(MiddlePoint + kUp * Offset.y);
}

void CameraScript::OnLateFrame() {
    const float delta = Time().Delta();
    const auto follow = [&](float seconds) {
        Owner().SetPosition(SmoothDamp(Owner().Position(), TargetPoint(), velocity, seconds, delta));
    };
    if (CamShakeLoop) lens->Shake(kTrembleDegrees, kShakeSeconds);

    if (KnockDownBool) {
        follow(kFollowSeconds);
        StayClear();
        Aim((Player1WinsBool ? HeadPlayer1 : HeadPlayer2)->Position());
    } else if (RotateCamBool) {
        roll -= kRollDegreesPerSecond * delta;
        Aim(Owner().Position() + Owner().Forward());
    } else {
        roll = MoveTowards(roll, 0.0f, kRollDegreesPerSecond * delta);
        easeBackLeft = std::max(easeBackLeft - delta, 0.0f);
        const bool easing = easeBackLeft > 0.0f;
        Orbit();
        KeepInTheRing(false);
        const bool inside = IsOverTheRing(Owner().Position());
        if (!inside) Offset = kOutsideOffset;
        follow(easing ? kEaseBackFollowSeconds : kFollowSeconds);
        StayClear();
        stoop = MoveTowards(stoop, GroundBool ? kGroundStoop : 0.0f, kStoopSpeed * delta);
        Aim(MiddlePoint + kUp * (Offset.y * (easing ? kEaseBackAim : inside ? 1.0f : 0.5f) - stoop));
    }
}

void CameraScript::Orbit() {
    const Vec3 first = Player1->Position();
    const Vec3 second = Player2->Position();
    const float yaw = GroundBool ? groundAngle : CamRotatePlayer1 ? kRageAngle : CameraAngle;
    MiddlePoint = (first + second) * 0.5f;
    // On the ground the bodies lie well away from where the fighters stood.
    const Vec3 toHeads = (HeadPlayer1->Position() + HeadPlayer2->Position()) * 0.5f - MiddlePoint;
    MiddlePoint += Vec3(toHeads.x, 0.0f, toHeads.z) * (stoop / kGroundStoop);
    dir1 = AngleAxis(-yaw, kUp) * -Player1->Forward();
    distance = std::clamp(glm::distance(first, second), kNearest, kFarthest) + standOff;
    Offset = AdjustOffset;
}

Vec3 CameraScript::TargetPoint() const {
    return MiddlePoint + Normalized(dir1) * (distance - dodge.y) + Offset + kUp * (lift + dodge.z);
}

List<Handle<Object>> CameraScript::People() const {
    List<Handle<Object>> people{Player1, Player2};
    for (const Handle<Object>& other : bystanders)
        if (other && other->Active()) people.push_back(other);
    return people;
}

float CameraScript::RingClearance() const {
    return camera_room::Clearance(*lens);
}

bool CameraScript::ClearOfFighters(Vec3 spot) const {
    for (const Handle<Object>& fighter : People()) {
        const Vec3 gap = spot - fighter->Position();
        if (glm::length(Vec2(gap.x, gap.z)) < kFighterRadius + kFighterRoom) return false;
    }
    return true;
}

void CameraScript::KeepInTheRing(bool atOnce) {
    using namespace camera_room;
    const float behind = HeadingOf(-Player1->Forward());
    const float wanted = HeadingOf(dir1);
    const float turned = MathExtensions::ShortestDifference(behind, wanted);
    const camera_room::Orbit orbit{MiddlePoint, distance, Offset.y + lift};
    const float clearance = RingClearance();
    const std::optional<OrbitChoice> choice =
        ChooseOrbit(orbit, {.heading = wanted, .mirrored = behind - turned, .line = behind, .last = wanted + dodge.x},
                    [&](Vec3 spot) { return IsWithinRopes(spot, clearance) && ClearOfFighters(spot); });
    // Where nothing is clear, the fighters are pressed together in a corner: keep the view and let the camera be
    // held within the ropes.
    Vec3 wish(0.0f);
    if (choice) {
        wish = {MathExtensions::ShortestDifference(wanted, choice->heading), distance - choice->distance,
                choice->height - orbit.height};
        // Turning the long way round would pass through the fighters.
        wish.x = dodge.x + MathExtensions::ShortestDifference(dodge.x, wish.x);
    }
    dodge = atOnce ? wish : SmoothDamp(dodge, wish, dodgeVelocity, kTurnSeconds, Time().Delta());
    dir1 = camera_room::DirectionOf(wanted + dodge.x);
    // On its way round, the camera comes in rather than be pressed against the ropes.
    const auto spot = [&](float nearer) {
        return camera_room::Orbit{MiddlePoint, distance - nearer, orbit.height + dodge.z}.SpotAt(wanted + dodge.x);
    };
    for (int step = 0; step < 6 && !IsWithinRopes(spot(dodge.y), clearance); ++step) {
        const float nearer = dodge.y + (distance - dodge.y) * 0.1f;
        if (!ClearOfFighters(spot(nearer))) break;
        dodge.y = nearer;
    }
}

void CameraScript::StayClear() {
    const float clearance = RingClearance();
    Vec3 spot = camera_room::WithinRopes(Owner().Position(), clearance);
    for (const Handle<Object>& fighter : People()) {
        Vec3 gap = spot - fighter->Position();
        gap.y = 0.0f;
        const float room = kFighterRadius + kFighterRoom;
        if (glm::length(gap) < room && glm::length(gap) > 1e-4f) spot += Normalized(gap) * (room - glm::length(gap));
    }
    Owner().SetPosition(camera_room::WithinRopes(spot, clearance));
}

void CameraScript::Aim(Vec3 point) {
    Owner().SetRotation(LookRotation(point - Owner().Position()) * AngleAxis(roll, kForward));
}

void CameraScript::StartSingleShake() {
    lens->Shake(kShakeDegrees, kShakeSeconds);
}

void CameraScript::PunchZoom() {
    zoom.Cancel();
    zoom = Run(Zoom());
}

Routine CameraScript::Zoom() {
    for (float fieldOfView : {55.0f, 60.0f, 58.0f}) {
        Tween(lens->fieldOfView, fieldOfView, kZoomStepSeconds, [this](float value) { lens->fieldOfView = value; });
        co_await Seconds(kZoomStepSeconds);
    }
}

void CameraScript::Colorize(bool on) {
    colourDrain->SetEnabled(true);
    drain.Cancel();
    drain = Tween(colourDrain->weight, on ? 1.0f : 0.0f, kDrainSeconds,
                  [this](float weight) { colourDrain->weight = weight; });
}

void CameraScript::GroundTONormal_Cam() {
    easeBackLeft = kEaseBackSeconds;
}

void CameraScript::UseSideView(bool side) {
    CameraAngle = side ? sideAngle : backAngle;
}

void CameraScript::CameraAngleFunc(float anglevalue) {
    CameraAngle = anglevalue * 180.0f;
}

RC_COMPONENT(GettingUpCam) {
    RC_FIELDS(HeadPlayer1GO, HeadPlayer2GO);
    RC_OPERATIONS(InstantRotation);
}

void GettingUpCam::InstantRotation(bool Player1Bool) {
    LookAtPlayer1Bool = Player1Bool;
    OnLateFrame();
}

void GettingUpCam::OnLateFrame() {
    Owner().LookAt((LookAtPlayer1Bool ? HeadPlayer1GO : HeadPlayer2GO)->Position());
}

}  // namespace game
