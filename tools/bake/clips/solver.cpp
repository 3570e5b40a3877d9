/*
 * Works out where the bones lie for a posture and hands back their rotations relative to their
 * parents. Trunk comes first: it lowers the hips and lays the spine, neck and head, and the arms
 * and legs hang from the result. Each limb is solved backwards from its fist or ankle by
 * BendBetween, and Carried turns the directions found into rotations. Until the end of Solve,
 * rotations are in the figure's space and count from the rest pose, in which no bone is turned.
 * Bones must be placed from parent to child, because Place reads the parent.
 */
#include "bake/clips/solver.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/neck_reach.h"

namespace bake {
namespace {

using engine::AngleAxis;
using engine::Clamp01;
using engine::kForward;
using engine::kUp;
using engine::Normalized;

constexpr int kHips = 0;
constexpr Vec3 kAcross = engine::kRight;
// Shares of the whole bend, not steps: a twist of 40 degrees turns the three bones by 12, 26 and
// 40.
constexpr std::array kSpineShares{0.3f, 0.65f, 1.0f};
constexpr float kNeckShare = 0.45f;
constexpr Vec3 kHeadCentre{0.0f, 0.05f, 0.02f};
constexpr float kWristToFist = 0.1f;
/// How far a fist, an elbow, a knee or a dangling ankle stays above the floor.
constexpr float kLimbRadius = 0.065f;
constexpr Vec3 kAnkleToHeel{0.0f, -0.095f, -0.06f};
constexpr float kDanglingFootPitch = 28.0f;
constexpr float kMaxToeBend = 60.0f;
constexpr float kMaxSink = 0.2f;
/// A limb never locks, where the slightest move of its end would jerk the joint.
constexpr float kMaxStretch = 0.995f;

/// Tips the vertical forward and to the right by the two angles.
Quat Tipped(Vec2 degrees) {
    const float angle = glm::length(degrees);
    // A single turn about a level axis: 3 forward and 4 to the right tip by 5 degrees. At 0 there
    // is no axis to divide out.
    return angle > 0.0f ? AngleAxis(angle, Vec3(degrees.x, 0.0f, -degrees.y) / angle) : engine::kNoRotation;
}

Quat Turned(float right, float down) {
    return AngleAxis(right, kUp) * AngleAxis(down, kAcross);
}

/// The rotation that lays a bone, and the hinge at its end, in new directions.
Quat Carried(Vec3 restBone, Vec3 restHinge, Vec3 bone, Vec3 hinge) {
    return engine::LookRotation(bone, hinge) * glm::conjugate(engine::LookRotation(restBone, restHinge));
}

struct Bend {
    Vec3 upper;
    Vec3 lower;
    Vec3 hinge;
};

/// Two bones from `start` to `end` whose joint points to `pole`, or as near to that as the floor allows. `outward`
/// tells which way round the joint escapes when it points straight down.
Bend BendBetween(Vec3 start, Vec3 end, float upper, float lower, Vec3 pole, float outward) {
    constexpr float kSwivelStep = 1.0f;
    constexpr float kEscapeBias = 0.3f;
    constexpr float kMinFold = 0.3f;

    const Vec3 along = Normalized(end - start);
    // An end outside these bounds is missed: the limb still points at it, but stops short of it or
    // goes past it.
    const float span = std::clamp(glm::distance(start, end), (upper + lower) * kMinFold, (upper + lower) * kMaxStretch);
    // By the law of cosines, two bones of 0.4 over a span of 0.64 put the joint 0.32 along the
    // line and 0.24 to its side.
    const float ahead = (span * span + upper * upper - lower * lower) / (2.0f * span);
    const float aside = std::sqrt(std::max(0.0f, upper * upper - ahead * ahead));
    pole = Normalized(pole - along * glm::dot(pole, along));

    // The sign picks the way round that raises the joint. From straight down both ways rise alike,
    // so there `outward` decides.
    const Quat swivel = AngleAxis(std::copysign(kSwivelStep, glm::cross(along, pole).y + kEscapeBias * outward), along);
    // Gives up after a quarter turn, even if the joint is still too low.
    for (int step = 0; step < 90 && (start + along * ahead + pole * aside).y < kLimbRadius; ++step)
        pole = swivel * pole;

    const Vec3 joint = along * ahead + pole * aside;
    return {Normalized(joint), Normalized(along * span - joint), glm::cross(pole, along)};
}

}  // namespace

Solver::Solver(const engine::Node& skeleton) {
    // Find sees only the joints added so far, so a parent must be listed before its children, and
    // the hips first of all.
    for (const engine::Node& bone : skeleton.Required("bones").Items())
        joints.push_back(
            {bone["name"].Text(), bone["parent"] ? Find(bone["parent"].Text()) : -1, bone["at"].As<Vec3>()});
    spine = {Find("Spine"), Find("Spine1"), Find("Spine2")};
    neck = Find("Neck");
    head = Find("Head");
    for (const Side side : {kLeft, kRight}) {
        const auto find = [&](const char* part) { return Find(std::string(side == kLeft ? "Left" : "Right") + part); };
        arms[side] = {find("Shoulder"), find("Arm"), find("ForeArm"), find("Hand")};
        legs[side] = {find("UpLeg"), find("Leg"), find("Foot"), find("ToeBase")};
    }
}

int Solver::Find(std::string_view name) const {
    // Matches the end of a name, so bones may carry a prefix, and the first match wins. Asking for
    // "LeftArm" does not find "LeftForeArm".
    const auto found = std::ranges::find_if(joints, [&](const Joint& joint) { return joint.name.ends_with(name); });
    if (found == joints.end()) engine::Fail("the skeleton has no bone \"{}\"", name);
    return static_cast<int>(found - joints.begin());
}

std::vector<std::string> Solver::BoneNames() const {
    std::vector<std::string> names;
    names.reserve(joints.size());
    for (const Joint& joint : joints) names.push_back(joint.name);
    return names;
}

std::vector<std::uint8_t> Solver::LookBones() const {
    return {static_cast<std::uint8_t>(spine.back()), static_cast<std::uint8_t>(neck), static_cast<std::uint8_t>(head)};
}

Solver::Solution Solver::Solve(const Posture& posture) const {
    Figure figure = Trunk(posture);
    for (const Side side : {kLeft, kRight}) {
        SolveArm(figure, posture.arms[side], side);
        SolveLeg(figure, posture.legs[side], side);
    }
    Solution solution{figure.positions[kHips], figure.rotations};
    for (std::size_t bone = 1; bone < joints.size(); ++bone)
        solution.rotations[bone] = glm::conjugate(figure.rotations[joints[bone].parent]) * figure.rotations[bone];
    return solution;
}

void Solver::Settle(Posture& posture) const {
    const Figure figure = Trunk(posture);
    const Quat chest = figure.rotations[spine.back()];
    for (Posture::Arm& arm : posture.arms) {
        // Afterwards both members name the same point, so the fist stays there whatever the value
        // of `pin`.
        if (arm.pin > 0.0f)
            arm.hand = glm::conjugate(chest) * (arm.grip - Collar(figure));
        else
            arm.grip = Collar(figure) + chest * arm.hand;
    }
}

Vec3 Solver::HeadCentre(const Posture& posture) const {
    const Figure figure = Trunk(posture);
    return figure.positions[head] + figure.rotations[head] * kHeadCentre;
}

Vec3 Solver::Shoulder(const Posture& posture, Side side) const {
    Figure figure = Trunk(posture);
    // The arm has to be solved as well, because the reach of the fist moves the shoulder.
    SolveArm(figure, posture.arms[side], side);
    return figure.positions[arms[side][1]];
}

float Solver::ArmLength() const {
    return glm::length(Offset(arms[kLeft][2])) + glm::length(Offset(arms[kLeft][3])) + kWristToFist;
}

Vec3 Solver::JointOf(const Figure& figure, int bone) const {
    const int parent = joints[bone].parent;
    return figure.positions[parent] + figure.rotations[parent] * Offset(bone);
}

void Solver::Place(Figure& figure, int bone, Quat rotation) const {
    figure.positions[bone] = JointOf(figure, bone);
    figure.rotations[bone] = rotation;
}

Solver::Figure Solver::Trunk(const Posture& posture) const {
    Figure figure{std::vector<Vec3>(joints.size()), std::vector<Quat>(joints.size(), engine::kNoRotation)};
    const Quat tilt = Tipped(posture.tilt);
    figure.rotations[kHips] = tilt * Turned(posture.turn, 0.0f);
    figure.positions[kHips] = posture.hips - kUp * Sink(posture, figure.rotations[kHips]);
    for (std::size_t index = 0; const float share : kSpineShares)
        Place(figure, spine[index++],
              Tipped(posture.lean * share) * tilt * Turned(posture.turn + posture.twist * share, posture.curl * share));

    const Quat chest = figure.rotations[spine.back()];
    const Quat face = Turned(posture.head.x, posture.head.y) * AngleAxis(-posture.head.z, kForward);
    // The limits of the neck are applied relative to the chest, so the wanted rotation is taken
    // into the chest's space and back.
    const Quat skull =
        chest * engine::WithinNeckReach(glm::conjugate(chest) * engine::Slerp(chest * face, face, posture.gaze));
    Place(figure, neck, engine::Slerp(chest, skull, kNeckShare));
    Place(figure, head, skull);
    return figure;
}

Vec3 Solver::Collar(const Figure& figure) const {
    // Taken from the rest pose and carried by the top spine bone alone, so a shrug does not shift
    // the point that hands are measured from.
    const Vec3 rest = (joints[arms[kLeft][1]].rest + joints[arms[kRight][1]].rest) / 2.0f;
    return figure.positions[spine.back()] + figure.rotations[spine.back()] * (rest - joints[spine.back()].rest);
}

Vec3 Solver::Ankle(const Posture::Leg& leg, Side side) const {
    const int toes = legs[side][3];
    const Quat foot = Turned(leg.toe, leg.heel);
    // The toe joint keeps its rest height above `foot`, so a lifted heel pivots about the front of
    // the foot and raises the ankle.
    Vec3 planted = leg.foot + kUp * joints[toes].rest.y - foot * Offset(toes);
    // Lifting the toes pushes the heel down. If it ends 0.02 m under the floor, the ankle goes up
    // by as much.
    planted.y -= std::min(0.0f, (planted + foot * kAnkleToHeel).y);
    return glm::mix(planted, leg.foot + kUp * kLimbRadius, Clamp01(leg.limp));
}

float Solver::Sink(const Posture& posture, Quat pelvis) const {
    float sink = 0.0f;
    for (const Side side : {kLeft, kRight}) {
        const auto& [thigh, shin, foot, toes] = legs[side];
        const float length = (glm::length(Offset(shin)) + glm::length(Offset(foot))) * kMaxStretch;
        const Vec3 gap = posture.hips + pelvis * Offset(thigh) - Ankle(posture.legs[side], side);
        // The greatest height of the hip above the ankle that the leg can span. With a length of
        // 0.8 and a foot 0.48 away across the floor it is 0.64, so a hip at 0.7 has to sink by
        // 0.06.
        const float highest = std::sqrt(std::max(0.0f, length * length - gap.x * gap.x - gap.z * gap.z));
        sink = std::max(sink, (gap.y - highest) * (1.0f - Clamp01(posture.legs[side].limp)));
    }
    return std::min(sink, kMaxSink);
}

void Solver::SolveArm(Figure& figure, const Posture::Arm& arm, Side side) const {
    // The shoulder follows a fist that reaches far forward or up, in degrees a metre.
    constexpr float kReachRoll = 45.0f;
    constexpr float kReachLift = 40.0f;
    constexpr float kEasyReach = 0.2f;

    const auto& [blade, upperArm, forearm, hand] = arms[side];
    const float out = Outward(side);
    const Quat chest = figure.rotations[spine.back()];
    Vec3 fist = glm::mix(Collar(figure) + chest * arm.hand, arm.grip, Clamp01(arm.pin));
    fist.y = std::max(fist.y, kLimbRadius);

    const Vec3 reach = glm::conjugate(chest) * (fist - Collar(figure));
    // A fist 0.6 m ahead of the collar is 0.4 m past the easy reach and rolls the shoulder by 18
    // degrees.
    const float roll = kReachRoll * std::max(0.0f, reach.z - kEasyReach);
    const float lift = kReachLift * std::max(0.0f, reach.y - kEasyReach) + arm.shrug;
    // The blade has to be placed before the shoulder is read, since it carries that joint along.
    Place(figure, blade, chest * AngleAxis(-out * roll, kUp) * AngleAxis(out * lift, kForward));

    // The elbow hangs below an arm held forward, and swings with the arm from there.
    const Vec3 shoulder = JointOf(figure, upperArm);
    const Vec3 along = Normalized(glm::conjugate(chest) * (fist - shoulder));
    // Down is turned the way the arm is turned from straight ahead, so the elbow of a hanging arm
    // points back.
    const Vec3 pole = chest * AngleAxis(out * arm.elbow, along) * Quat(kForward, along) * -kUp;
    const Bend bend =
        BendBetween(shoulder, fist, glm::length(Offset(forearm)), glm::length(Offset(hand)) + kWristToFist, pole, out);

    // The rest pose must have its arms slightly bent, as two bones in one line define no hinge.
    const Vec3 restHinge = Normalized(glm::cross(Offset(forearm), Offset(hand)));
    const Quat lower = Carried(Offset(hand), restHinge, bend.lower, bend.hinge);
    const Quat palmDown = AngleAxis(out * arm.fist, bend.lower);
    Place(figure, upperArm, Carried(Offset(forearm), restHinge, bend.upper, bend.hinge));
    // The forearm takes half of the fist's turn, which spreads the twist of the skin over both joints.
    Place(figure, forearm, AngleAxis(out * arm.fist / 2.0f, bend.lower) * lower);
    // The wrist bends first and the turn of the fist is applied over it, so the bend goes towards
    // the palm however far the fist is turned.
    Place(figure, hand, palmDown * AngleAxis(out * arm.wrist, glm::cross(bend.lower, bend.hinge)) * lower);
}

void Solver::SolveLeg(Figure& figure, const Posture::Leg& leg, Side side) const {
    constexpr float kFootSteering = 2.0f;
    constexpr float kToeClearance = 0.08f;

    const auto& [thigh, shin, foot, toes] = legs[side];
    const float limp = Clamp01(leg.limp);
    const Vec3 hip = JointOf(figure, thigh);
    const Vec3 ankle = Ankle(leg, side);
    const Vec3 along = Normalized(ankle - hip);
    // The foot's heading counts twice as much as the pelvis's, so the knee follows the toes. A
    // dangling foot has no say.
    const Vec3 across =
        figure.rotations[kHips] * kAcross + Turned(leg.toe, 0.0f) * kAcross * (kFootSteering * (1.0f - limp));
    const Vec3 pole = AngleAxis(-Outward(side) * leg.knee, along) * glm::cross(along, across);
    const Bend bend =
        BendBetween(hip, ankle, glm::length(Offset(shin)), glm::length(Offset(foot)), pole, -Outward(side));

    Place(figure, thigh, Carried(Offset(shin), kAcross, bend.upper, bend.hinge));
    Place(figure, shin, Carried(Offset(foot), kAcross, bend.lower, bend.hinge));
    const Quat dangling = figure.rotations[shin] * Turned(0.0f, kDanglingFootPitch);
    Place(figure, foot, engine::Slerp(Turned(leg.toe, leg.heel), dangling, limp));
    // Toes bend back by the angle of the heel to stay flat on the floor. With the foot 0.04 m up
    // they bend half as far, and from 0.08 m not at all.
    const float grounded = (1.0f - Clamp01(leg.foot.y / kToeClearance)) * (1.0f - limp);
    Place(figure, toes, figure.rotations[foot] * Turned(0.0f, -std::clamp(leg.heel, 0.0f, kMaxToeBend) * grounded));
}

}  // namespace bake
