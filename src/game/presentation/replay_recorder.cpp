#include "game/presentation/replay_recorder.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "game/presentation/smooth_damp.h"

namespace game {
namespace {

constexpr float kAimBelowHeads = 0.3f;

}  // namespace

RC_COMPONENT(ReplayRecorder) {
    RC_FIELDS(subjects, secondsKept);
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
    RC_FIELDS(Player1Head, Player2Head, angle, drift, distance, height, bounds, SpeedOfCam);
}

void ReplayCams::OnLateFrame() {
    const Vec3 first = Player1Head->Position();
    const Vec3 second = Player2Head->Position();
    const Vec3 middle = (first + second) * 0.5f;
    if (!std::exchange(placed, true)) {
        yaw = ToEuler(LookRotation(first - second)).y - angle;
        focus = middle;
    }
    yaw += drift * Time().Delta();
    focus = SmoothDamp(focus, middle, velocity, SpeedOfCam, Time().Delta());

    const Vec3 spot = glm::clamp(focus + AngleAxis(yaw, kUp) * kForward * distance, -bounds, bounds);
    Owner().SetPosition({spot.x, height, spot.z});
    Owner().LookAt(focus - kUp * kAimBelowHeads);
}

}  // namespace game
