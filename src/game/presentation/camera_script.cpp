#include "game/presentation/camera_script.h"

#include <algorithm>
#include <array>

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
/// A fighter whose head is lower than this over the canvas is down, knocked out in a round that goes on to the next,
/// and the aim sinks toward him as it does for a fight on the ground, or he would lie below the picture.
constexpr float kDownHead = 0.8f;
/// How long the camera takes to go from the fighters' feet to their heads, as one falls or rises.
constexpr float kLyingSeconds = 0.25f;
/// A head this far from its feet along the floor belongs to a fighter who falls.
constexpr float kThrownHead = 0.7f;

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
/// Nearer than this to a fighter's feet or head, along the floor, the camera films little but him; it steps back from
/// him by this much of its distance at a time.
constexpr float kArmsReach = 1.35f;
constexpr float kStepBack = 1.1f;
/// Where the fighters stand farther apart than this as seen from the camera, in degrees, the narrowest picture takes
/// in only one of them.
constexpr float kWidestSpan = 70.0f;
/// A head that lies near the camera and one that stands farther off, farther apart than this up and down as seen from
/// the camera, in degrees, would both be at the edges of the picture.
constexpr float kTallestSpan = 32.0f;
/// A wished heading that moves farther than this in a frame is a new view, not the fighters turning.
constexpr float kLargestCarry = 6.0f;

/// A clear heading this far from the one chosen before is taken only once it has stayed the choice for a while: in a
/// corner two views on either side of the fighters may each come and go with a fighter's sway, and a camera that
/// went after each in turn would hang between them, out over the ropes, and be pressed in against the pair. A view
/// held so is let go at once only when the fighters turn until it comes as near the line through them as a choice may
/// (camera_room::kOffTheLine), or their heads, close together as in a clinch, hide each other in it: let go any sooner,
/// a view chosen at the edge of what is clear, along the ropes or deep in a corner, would be given up for the one on
/// the other side of the pair at every sway, and gone back to at the next, and the camera would hang on the line
/// between them with one fighter behind the other.
constexpr float kFarChoice = 60.0f;
constexpr float kChoiceSettleSeconds = 0.3f;

/// Turns longer than this are checked for a clear way round.
constexpr float kHeadingStepToCheck = 20.0f;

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
    roll = stoop = lying = 0.0f;
    dodge = circleVelocity = Vec3(0.0f);
    chosen.reset();
    leftBehind.reset();
    farChoiceFor = 0.0f;
    Orbit();
    // A cut starts the view afresh: choosing it, the camera pays nothing for leaving where it stood before the cut,
    // or it might take a far view on that side and then swing round the ring to the side it wants.
    circle.x = camera_room::HeadingOf(dir1);
    centre = MiddlePoint + Offset;
    KeepInTheRing();
    Follow(0.0f, true);
    Aim(MiddlePoint + kUp * Offset.y);
}

void CameraScript::OnLateFrame() {
    const float delta = Time().Delta();
    if (CamShakeLoop) lens->Shake(kTrembleDegrees, kShakeSeconds);
    // Kept up through the roll after a knock-out too, so that the camera finds the fallen fighter where he lands.
    lying = MoveTowards(lying, !GroundBool && SomeoneLies() ? 1.0f : 0.0f, delta / kLyingSeconds);

    if (KnockDownBool) {
        Follow(kFollowSeconds);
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
        KeepInTheRing();
        const bool inside = IsOverTheRing(Owner().Position());
        if (!inside) Offset = kOutsideOffset;
        Follow(easing ? kEaseBackFollowSeconds : kFollowSeconds);
        StayClear();
        stoop = MoveTowards(stoop, GroundBool ? kGroundStoop : DownStoop(), kStoopSpeed * delta);
        Aim(MiddlePoint + kUp * (Offset.y * (easing ? kEaseBackAim : inside ? 1.0f : 0.5f) - stoop));
    }
}

bool CameraScript::SomeoneLies() const {
    const float feet = std::min(Player1->Position().y, Player2->Position().y);
    if (std::min(HeadPlayer1->Position().y, HeadPlayer2->Position().y) - feet < kDownHead) return true;
    // Or is on his way there, thrown back by the blow.
    const auto thrown = [](const Object& body, const Object& head) {
        const Vec3 lean = head.Position() - body.Position();
        return glm::length(Vec2(lean.x, lean.z)) > kThrownHead;
    };
    return thrown(*Player1, *HeadPlayer1) || thrown(*Player2, *HeadPlayer2);
}

float CameraScript::DownStoop() const {
    if (!SomeoneLies()) return 0.0f;
    // Between the head that stands and the one on the canvas: the picture is tall enough for both.
    const float feet = std::min(Player1->Position().y, Player2->Position().y);
    const float heads = (HeadPlayer1->Position().y + HeadPlayer2->Position().y) * 0.5f;
    return std::clamp(feet + AdjustOffset.y - heads, 0.0f, kGroundStoop);
}

void CameraScript::Orbit() {
    const Vec3 first = Player1->Position();
    const Vec3 second = Player2->Position();
    const float yaw = GroundBool ? groundAngle : CamRotatePlayer1 ? kRageAngle : CameraAngle;
    MiddlePoint = (first + second) * 0.5f;
    // On the ground, or while a fighter falls or lies, the bodies lie well away from where the fighters stood: the
    // camera circles the heads rather than the feet, and stands back as far as the heads are apart, if that is farther.
    const Vec3 toHeads = (HeadPlayer1->Position() + HeadPlayer2->Position()) * 0.5f - MiddlePoint;
    const float towardHeads = std::max(stoop / kGroundStoop, lying);
    MiddlePoint += Vec3(toHeads.x, 0.0f, toHeads.z) * towardHeads;
    dir1 = AngleAxis(-yaw, kUp) * -Player1->Forward();
    const float feetApart = glm::distance(first, second);
    const Vec3 heads = HeadPlayer1->Position() - HeadPlayer2->Position();
    const float apart = feetApart + lying * std::max(glm::length(Vec2(heads.x, heads.z)) - feetApart, 0.0f);
    distance = std::clamp(apart, kNearest, kFarthest) + standOff;
    Offset = AdjustOffset;
}

void CameraScript::Follow(float seconds, bool atOnce) {
    using namespace camera_room;
    const float delta = Time().Delta();
    const Vec3 middle = MiddlePoint + Offset;
    const Vec3 wished{HeadingOf(dir1), distance - dodge.y, lift + dodge.z};
    const float turned = MathExtensions::ShortestDifference(std::exchange(lastWished, wished.x), wished.x);
    const float clearance = RingClearance();
    if (atOnce) {
        centre = middle;
        circle = wished;
        velocity = circleVelocity = Vec3(0.0f);
    } else {
        centre = SmoothDamp(centre, middle, velocity, seconds, delta);
        // As the fighters circle each other the view that the camera wants goes round with them, and the camera with
        // it, or it would soon look along the line from one to the other. It eases only into a new view.
        if (std::abs(turned) < kLargestCarry) circle.x += turned;
        float turn = MathExtensions::ShortestDifference(circle.x, wished.x);
        // The short way round may pass over the ropes in a corner, where the camera would be pressed onto a fighter:
        // it goes the way on which it stands clear the longer. A referee on the short way is no reason to go the
        // long way, over the line through the fighters: the camera steps round him, and he moves on.
        constexpr int kSamples = 12;
        const auto headingsOn = [&](float way) {
            std::array<float, kSamples> headings{};
            for (int sample = 1; sample <= kSamples; ++sample)
                headings[sample - 1] = circle.x + way * static_cast<float>(sample) / kSamples;
            return headings;
        };
        const auto blockedOn = [&](float way) {
            return std::ranges::count_if(headingsOn(way), [&](float heading) {
                return !IsClear(camera_room::Orbit{centre, circle.y, circle.z}.SpotAt(heading), false);
            });
        };
        // With the pair far apart the circle crosses the ropes nearly all round, and the long way, clear in places,
        // may pass between a fighter and the ropes behind him, or come in so near the pair that it cannot take both
        // in. What counts there is where the camera stands once it has come in from the ropes: it takes the long way
        // only if it is cramped there no more often than on the short way.
        const auto crampedOn = [&](float way) {
            return std::ranges::count_if(headingsOn(way), [&](float heading) {
                const Vec3 spot = camera_room::WithinRopes(
                    camera_room::Orbit{centre, ReachAt(heading, clearance), circle.z}.SpotAt(heading), clearance);
                return Cramped(spot);
            });
        };
        if (std::abs(turn) > kHeadingStepToCheck) {
            const float longWay = turn - std::copysign(360.0f, turn);
            if (blockedOn(longWay) < blockedOn(turn) && crampedOn(longWay) <= crampedOn(turn)) turn = longWay;
        }
        circle = SmoothDamp(circle, {circle.x + turn, wished.y, wished.z}, circleVelocity, seconds, delta);
        circle.x = MathExtensions::ShortestDifference(0.0f, circle.x);
    }
    Owner().SetPosition(camera_room::Orbit{centre, ReachAt(circle.x, clearance), circle.z}.SpotAt(circle.x));
}

float CameraScript::ReachAt(float heading, float clearance) const {
    const auto spotAt = [&](float reach) { return camera_room::Orbit{centre, reach, circle.z}.SpotAt(heading); };
    // On its way round, the camera comes in rather than be pressed against the ropes.
    float reach = circle.y;
    for (int step = 0; step < 6 && !camera_room::IsWithinRopes(spotAt(reach), clearance); ++step) {
        const float nearer = reach * 0.9f;
        if (!ClearOfFighters(spotAt(nearer))) break;
        reach = nearer;
    }
    // The point it circles trails the fighters as they walk, so the one in front may come within arm's reach, and
    // his back would fill the picture: where the ropes leave room, the camera stands back from him, as it does from
    // a fighter who has fallen so near it that the picture would only just take in his head and the other's.
    for (int step = 0; step < 3 && (!KeepsOff(spotAt(reach), kArmsReach, false) || TooTall(spotAt(reach))) &&
                       camera_room::IsWithinRopes(spotAt(reach * kStepBack), clearance);
         ++step)
        reach *= kStepBack;
    return reach;
}

bool CameraScript::IsClear(Vec3 spot, bool ofBystanders) const {
    return camera_room::IsWithinRopes(spot, RingClearance()) && ClearOfFighters(spot, ofBystanders);
}

List<Vec3> CameraScript::People(bool withBystanders) const {
    // A fighter who staggers or leans carries his head far from his feet.
    List<Vec3> people{Player1->Position(), Player2->Position(), HeadPlayer1->Position(), HeadPlayer2->Position()};
    if (!withBystanders) return people;
    for (const Handle<Object>& other : bystanders)
        if (other && other->Active()) people.push_back(other->Position());
    return people;
}

float CameraScript::RingClearance() const {
    return camera_room::Clearance(*lens);
}

bool CameraScript::ClearOfFighters(Vec3 spot, bool ofBystanders) const {
    return KeepsOff(spot, kFighterRadius + kFighterRoom, ofBystanders);
}

bool CameraScript::Cramped(Vec3 spot) const {
    if (!KeepsOff(spot, kArmsReach, false)) return true;
    const auto toward = [&](const Object& fighter) {
        const Vec3 way = fighter.Position() - spot;
        return Normalized(Vec3(way.x, 0.0f, way.z));
    };
    return glm::dot(toward(*Player1), toward(*Player2)) < std::cos(glm::radians(kWidestSpan));
}

bool CameraScript::TooTall(Vec3 spot) const {
    const auto rise = [&](const Object& head) {
        const Vec3 way = head.Position() - spot;
        return glm::degrees(std::atan2(way.y, glm::length(Vec2(way.x, way.z))));
    };
    return std::abs(rise(*HeadPlayer1) - rise(*HeadPlayer2)) > kTallestSpan;
}

bool CameraScript::KeepsOff(Vec3 spot, float room, bool ofBystanders) const {
    for (const Vec3 person : People(ofBystanders)) {
        const Vec3 gap = spot - person;
        if (glm::length(Vec2(gap.x, gap.z)) < room) return false;
    }
    return true;
}

void CameraScript::KeepInTheRing() {
    using namespace camera_room;
    const float behind = HeadingOf(-Player1->Forward());
    const float wanted = HeadingOf(dir1);
    const float turned = MathExtensions::ShortestDifference(behind, wanted);
    const camera_room::Orbit orbit{MiddlePoint, distance, Offset.y + lift};
    const float line = HeadingOf(Player1->Position() - Player2->Position());
    // Heads close together hide each other while both fighters stand, as in a clinch.
    const Vec3 heads = HeadPlayer1->Position() - HeadPlayer2->Position();
    std::optional<OrbitWish::Heads> standing;
    if (lying == 0.0f) {
        Vec3 circled = centre - (HeadPlayer1->Position() + HeadPlayer2->Position()) * 0.5f;
        circled.y = 0.0f;
        standing = OrbitWish::Heads{HeadingOf(heads), glm::length(Vec2(heads.x, heads.z)), circled};
    }
    // A fighter who falls or lies is seen from where the camera is, or nearby, however close it must come: swinging
    // far round him, it would pass over him as he lands and lose his head out of the picture.
    std::optional<float> keepNear;
    if (lying > 0.0f) keepNear = kFarChoice;
    const std::optional<OrbitChoice> choice = ChooseOrbit(orbit,
                                                          {.heading = wanted,
                                                           .mirrored = behind - turned,
                                                           .line = line,
                                                           .heads = standing,
                                                           .last = circle.x,
                                                           .before = chosen,
                                                           .keepNear = keepNear},
                                                          [&](Vec3 spot) { return IsClear(spot); });
    // Where nothing is clear, as with the fighters pressed together in a corner, the camera holds where it is on its
    // circle, and is held within the ropes.
    Vec3 wish{MathExtensions::ShortestDifference(wanted, circle.x), dodge.y, dodge.z};
    if (choice) {
        wish = {MathExtensions::ShortestDifference(wanted, choice->heading), distance - choice->distance,
                choice->height - orbit.height};
        // Turning the long way round would pass through the fighters.
        wish.x = dodge.x + MathExtensions::ShortestDifference(dodge.x, wish.x);
        const float heading = wanted + wish.x;
        const auto offTheLine = [&](float seen) {
            const float along = std::abs(MathExtensions::ShortestDifference(line, seen));
            return std::min(along, 180.0f - along) >= camera_room::kOffTheLine &&
                   !(standing && HideEachOther(orbit, seen, *standing));
        };
        const auto farFrom = [&](float other) {
            return std::abs(MathExtensions::ShortestDifference(other, heading)) > kFarChoice;
        };
        const bool far = chosen && farFrom(*chosen);
        // A far view taken at once, for the view held was let go, may come and go in a frame as a fighter sways: if
        // the choice comes straight back, the camera goes back at once too, and does not hold on to that view as to
        // one it had settled on.
        if (far && leftBehind && !farFrom(*leftBehind)) {
            chosen = heading;
            farChoiceFor = 0.0f;
            leftBehind.reset();
        } else if (far && offTheLine(*chosen) && (farChoiceFor += Time().Delta()) < kChoiceSettleSeconds) {
            wish = {dodge.x + MathExtensions::ShortestDifference(dodge.x,
                                                                 MathExtensions::ShortestDifference(wanted, *chosen)),
                    dodge.y, dodge.z};
        } else {
            if (far && farChoiceFor < kChoiceSettleSeconds) {
                leftBehind = chosen;
                leftFor = 0.0f;
            }
            chosen = heading;
            farChoiceFor = 0.0f;
        }
    }
    if (leftBehind && (leftFor += Time().Delta()) >= kChoiceSettleSeconds) leftBehind.reset();
    dodge = wish;
    dir1 = camera_room::DirectionOf(wanted + dodge.x);
}

void CameraScript::StayClear() {
    const float clearance = RingClearance();
    Vec3 spot = camera_room::WithinRopes(Owner().Position(), clearance);
    // The fighters come last, so that stepping round the referee never presses the camera onto one of them.
    const List<Vec3> people = People();
    for (auto person = people.rbegin(); person != people.rend(); ++person) {
        Vec3 gap = spot - *person;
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
