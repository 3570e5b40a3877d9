/*
 * Turns a model's bone list into nested child objects, and finds a bone's object again by
 * retracing its chain of parent names down from the skeleton's own object.
 */
#include "engine/render/skeleton.h"

#include "engine/core/declare.h"
#include "engine/render/model.h"

namespace engine {
namespace {

Handle<Object> BoneObject(Object& root, const std::vector<Bone>& bones, const Bone& bone) {
    const Handle<Object> parent = bone.parent < 0 ? root : BoneObject(root, bones, bones[bone.parent]);
    return parent ? parent->Child(bone.name) : nullptr;
}

}  // namespace

Handle<Object> Skeleton::FindBone(std::string_view name) const {
    if (!model) return nullptr;
    const auto bone = std::ranges::find(model->bones, name, &Bone::name);
    return bone == model->bones.end() ? nullptr : BoneObject(Owner(), model->bones, *bone);
}

void Skeleton::OnBuild() {
    if (!model) return;
    List<Handle<Object>> made;
    // A parent has to come before its children in the list, since `made` holds only the bones
    // already passed: bone 3 may name parent 0, 1 or 2.
    for (const Bone& bone : model->bones) {
        const Handle<Object> parent = bone.parent < 0 ? Owner() : made[bone.parent];
        Handle<Object> joint = parent->Child(bone.name);
        // A joint that already exists keeps its current pose.
        if (!joint) {
            joint = GetWorld().CreateObject(bone.name, parent);
            joint->SetLocalPosition(bone.position);
            joint->SetLocalRotation(bone.rotation);
        }
        made.push_back(joint);
    }
}

RC_COMPONENT(Skeleton) {
    RC_FIELDS(model);
}

}  // namespace engine
