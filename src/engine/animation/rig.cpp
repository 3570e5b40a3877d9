#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/curve.h"
#include "engine/assets/neck_reach.h"

namespace engine {
namespace {

constexpr float kMaxLookDegrees = 70.0f;
/// Rotations this alike differ by less than a tenth of a degree.
constexpr float kSameRotation = 0.9999996f;

}  // namespace

bool Rig::FindBones(const ClipData& skeleton) {
    if (!bones.empty() && bones.front()) return true;
    const Handle<Object> hips = owner.Find(skeleton.bones.front());
    if (!hips) return false;
    bones = {hips};
    for (std::size_t bone = 1; bone < skeleton.bones.size(); ++bone) bones.push_back(hips->Find(skeleton.bones[bone]));
    return true;
}

void Rig::Show(const ClipData& skeleton, const Pose& pose) {
    if (!FindBones(skeleton)) return;
    bones.front()->SetLocalPosition(pose.hips);
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        if (Object* joint = bones[bone].Get()) joint->SetLocalRotation(pose.rotations[bone]);
}

void Rig::Look(const ClipData& skeleton, Vec3 position, float weight) {
    if (skeleton.lookBones.empty() || !FindBones(skeleton) || !bones[skeleton.lookBones.back()]) return;
    Object& head = *bones[skeleton.lookBones.back()];
    const Vec3 wanted = Normalized(position - head.Position());
    const Vec3 axis = Normalized(glm::cross(head.Forward(), wanted));
    if (axis == Vec3(0.0f)) return;

    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(head.Forward(), wanted), -1.0f, 1.0f)));
    const float each = std::min(degrees, kMaxLookDegrees) * weight / static_cast<float>(skeleton.lookBones.size());
    for (const std::uint8_t bone : skeleton.lookBones)
        if (Object* joint = bones[bone].Get()) joint->SetRotation(AngleAxis(each, axis) * joint->Rotation());

    // The chest takes its share of the turn, but the head may not go further round than a neck lets it: what is
    // beyond that stays unseen, as it would for anyone.
    Object* const chest = bones[skeleton.lookBones.front()].Get();
    if (!chest || chest == &head) return;
    const Quat face = glm::conjugate(chest->Rotation()) * head.Rotation();
    const Quat reached = WithinNeckReach(face);
    if (std::abs(glm::dot(face, reached)) > kSameRotation) return;
    // The bones between chest and head take half of the way back, so that the neck bends with it.
    const Quat back = Slerp(kNoRotation, glm::conjugate(face) * reached, 0.5f);
    for (std::size_t index = 1; index + 1 < skeleton.lookBones.size(); ++index)
        if (Object* joint = bones[skeleton.lookBones[index]].Get()) joint->SetRotation(joint->Rotation() * back);
    head.SetRotation(chest->Rotation() * reached);
}

void Rig::Bend(const ClipData& skeleton, Vec3 axis, float degrees) {
    if (skeleton.lookBones.empty() || !FindBones(skeleton) || !bones[skeleton.lookBones.front()]) return;
    // The chest and the bones between it and the hips, from the hips up.
    std::vector<Object*> spine;
    for (Handle<Object> joint = bones[skeleton.lookBones.front()]; joint && joint != bones.front();
         joint = joint->Parent())
        spine.insert(spine.begin(), joint.Get());
    // Each turns the ones above it as well, so each takes an equal part of the whole.
    const Quat each = AngleAxis(degrees / static_cast<float>(spine.size()), axis);
    for (Object* joint : spine) joint->SetRotation(each * joint->Rotation());
}

void Rig::Lift(const ClipData& skeleton, std::string_view joint, std::string_view end, float metres) {
    if (!FindBones(skeleton)) return;
    // Bones are named as the baker names them, by the end of the name.
    const auto bone = [&](std::string_view name) -> Object* {
        const auto found =
            std::ranges::find_if(skeleton.bones, [&](const std::string& each) { return each.ends_with(name); });
        return found == skeleton.bones.end() ? nullptr : bones[found - skeleton.bones.begin()].Get();
    };
    Object* const root = bone(joint);
    const Object* const tip = bone(end);
    if (!root || !tip) return;
    const Vec3 limb = tip->Position() - root->Position();
    const float length = glm::length(limb);
    const Vec3 axis = Normalized(glm::cross(limb, Vec3(0, 1, 0)));
    if (length <= 0.0f || axis == Vec3(0.0f)) return;
    // Turning about a level axis across the limb raises its end along a circle about the joint.
    const float now = std::asin(std::clamp(limb.y / length, -1.0f, 1.0f));
    const float wanted = std::asin(std::clamp((limb.y + metres) / length, -1.0f, 1.0f));
    root->SetRotation(AngleAxis(glm::degrees(wanted - now), axis) * root->Rotation());
}

void Rig::Show(const Curve& curve, float time, float share) {
    Handle<Object>& subject = subjects[&curve];
    if (!subject) subject = curve.Subject(owner);
    if (subject) curve.Apply(*subject, time, share);
}

}  // namespace engine
