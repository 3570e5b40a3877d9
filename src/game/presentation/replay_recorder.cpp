#include "game/presentation/replay_recorder.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/render/camera.h"
#include "game/combat/combat_records.h"
#include "game/core/notices.h"
#include "game/presentation/camera_room.h"
#include "game/presentation/smooth_damp.h"
#include "game/util/math_extensions.h"

namespace game {
namespace {

constexpr float kAimBelowHeads = 0.3f;
/// Above the middle of a head to its top, and below it to the shoulders.
constexpr float kHeadTop = 0.2f;
constexpr float kShoulders = 0.35f;
/// Kept free at the top and the bottom of the picture, in radians.
constexpr float kFrameMargin = 0.03f;
/// Bodies farther out than this from the middle are in the stands, beyond any replay camera.
constexpr float kBodiesReach = 7.0f;
/// A camera that has to turn aside from a body or the ropes takes about this long.
constexpr float kTurnSeconds = 0.35f;
/// The point between the heads moving farther than this in a frame is the replay starting over, where the camera cuts
/// rather than sweep across the ring after the pair and show it empty.
constexpr float kCut = 0.5f;

}  // namespace

RC_COMPONENT(ReplayRecorder) {
    RC_FIELDS(subjects, secondsKept);
}

void ReplayRecorder::OnWake() {
    Notices<RoundBegun>::Of(GetWorld()).Listen(*this, [this](const RoundBegun&) {
        if (IsReplaying()) return;
        frames.clear();
        recording = true;
    });
}

void ReplayRecorder::OnLateFrame() {
    if (IsReplaying())
        Replay();
    else if (recording && Time().Delta() > 0.0f)
        Record();
}

void ReplayRecorder::FindJoints() {
    joints.clear();
    frames.clear();
    for (const Handle<Object>& subject : subjects) {
        subject->Visit([&](Object& part) {
            if (&part == subject.Get() || part.name.starts_with("mixamorig:")) joints.push_back(part);
        });
    }
}

void ReplayRecorder::Record() {
    // A fighter who is given a new body starts a new recording.
    if (joints.empty() || joints.Contains(Handle<Object>())) FindJoints();

    Frame frame{.time = Time().Now()};
    frame.placements.reserve(joints.size());
    for (const Handle<Object>& joint : joints)
        frame.placements.push_back({joint->LocalPosition(), joint->LocalRotation()});
    for (const Handle<Object>& subject : subjects) frame.shown.push_back(subject->ActiveSelf());
    frames.push_back(std::move(frame));
    while (frames.front().time < Time().Now() - secondsKept) frames.pop_front();
}

void ReplayRecorder::StartPlayback(float speed) {
    recording = false;
    if (frames.size() < 2) return;
    playbackSpeed = speed;
    playhead = frames.front().time;
    SetAnimatorsLive(false);
}

void ReplayRecorder::StopPlayback() {
    if (std::exchange(playbackSpeed, 0.0f) > 0.0f) SetAnimatorsLive(true);
}

void ReplayRecorder::SetAnimatorsLive(bool live) {
    for (const Handle<Object>& subject : subjects) subject->Get<Animator>()->SetEnabled(live);
}

void ReplayRecorder::Replay() {
    playhead += Time().Delta() * playbackSpeed;
    if (playhead >= frames.back().time) playhead = frames.front().time;

    const auto after = std::ranges::upper_bound(frames, playhead, {}, &Frame::time);
    const Frame& before = *std::prev(after);
    const float blend = static_cast<float>((playhead - before.time) / (after->time - before.time));
    for (int i = 0; i < joints.Count(); ++i) {
        joints[i]->SetLocalPosition(Lerp(before.placements[i].position, after->placements[i].position, blend));
        joints[i]->SetLocalRotation(Slerp(before.placements[i].rotation, after->placements[i].rotation, blend));
    }
    for (int i = 0; i < subjects.Count(); ++i) subjects[i]->SetActive(before.shown[i]);
}

RC_COMPONENT(ReplayCams) {
    RC_FIELDS(Player1Head, Player2Head, angle, drift, distance, height, SpeedOfCam);
}

void ReplayCams::OnLateFrame() {
    using namespace camera_room;
    const Vec3 first = Player1Head->Position();
    const Vec3 second = Player2Head->Position();
    const Vec3 middle = (first + second) * 0.5f;
    if (glm::distance(middle, std::exchange(lastMiddle, middle)) > kCut) placed = false;
    const bool snap = !std::exchange(placed, true);
    if (snap) {
        yaw = ToEuler(LookRotation(first - second)).y - angle;
        focus = middle;
        turnVelocity = climb = 0.0f;
        reach = distance;
    }
    if (snap || bodies.Stale()) bodies.Gather(GetWorld().Scene(), kBodiesReach);
    // The drift turns back before it brings the camera round behind one fighter, where he would hide the other.
    const float line = HeadingOf(first - second);
    const auto offLine = [line](float heading) {
        const float along = std::abs(MathExtensions::ShortestDifference(line, heading));
        return std::min(along, 180.0f - along);
    };
    const float drifted = yaw + drift * Time().Delta();
    if (offLine(drifted) < kOffTheLine && offLine(drifted) < offLine(yaw)) drift = -drift;
    yaw += drift * Time().Delta();
    focus = SmoothDamp(focus, middle, velocity, SpeedOfCam, Time().Delta());

    // The pair may stand anywhere: the camera circles to where it has room, within the ropes and off every body.
    const float clearance = Clearance(*Owner().Get<Camera>());
    // One fighter standing over the other needs a longer view to keep both heads in the picture.
    const float half = std::tan(glm::radians(Owner().Get<Camera>()->fieldOfView) * 0.5f);
    const float spread = std::abs(first.y - second.y) + kHeadTop + kShoulders;
    const float needed = spread / (2.0f * half) + glm::distance(first, second) * 0.5f;
    const Orbit orbit{{focus.x, height, focus.z}, std::max(distance, needed), 0.0f};
    const auto isClear = [&](Vec3 spot) { return IsWithinRopes(spot, clearance) && bodies.Gap(spot) >= clearance; };
    if (const std::optional<OrbitChoice> choice =
            ChooseOrbit(orbit, {.heading = yaw, .line = line, .last = yaw}, isClear)) {
        const float turn = MathExtensions::ShortestDifference(yaw, choice->heading);
        yaw = snap ? choice->heading : yaw + turn - SmoothDampTurn(turn);
        reach = choice->distance;
        climb = choice->height;
    }
    Vec3 spot = Orbit{{focus.x, height, focus.z}, reach, climb}.SpotAt(yaw);
    spot = WithinRopes(bodies.Clear(WithinRopes(spot, clearance), clearance), clearance);
    Owner().SetPosition(spot);
    Owner().LookAt(Aim(spot, first, second));
}

Vec3 ReplayCams::Aim(Vec3 spot, Vec3 first, Vec3 second) const {
    // Just below the heads, tilted up or down as far as it takes to keep the higher head's top and the lower one's
    // shoulders in the picture, as when one fighter stands over the other; midway where both cannot be.
    const Vec3 aim = focus - kUp * kAimBelowHeads;
    const float across = glm::length(Vec2(aim.x - spot.x, aim.z - spot.z));
    if (across < 0.01f) return aim;
    const float half = glm::radians(Owner().Get<Camera>()->fieldOfView) * 0.5f - kFrameMargin;
    const auto pitchTo = [&](float height) { return std::atan2(height - spot.y, across); };
    const float lowest = pitchTo(std::max(first.y, second.y) + kHeadTop) - half;
    const float highest = pitchTo(std::min(first.y, second.y) - kShoulders) + half;
    const float pitch = lowest > highest ? (lowest + highest) * 0.5f : std::clamp(pitchTo(aim.y), lowest, highest);
    return {aim.x, spot.y + across * std::tan(pitch), aim.z};
}

float ReplayCams::SmoothDampTurn(float turn) {
    // What is left of `turn` after this frame's share of a critically damped approach.
    Vec3 speed{turnVelocity, 0.0f, 0.0f};
    const float left = SmoothDamp(Vec3{turn, 0.0f, 0.0f}, Vec3{0.0f}, speed, kTurnSeconds, Time().Delta()).x;
    turnVelocity = speed.x;
    return left;
}

}  // namespace game
