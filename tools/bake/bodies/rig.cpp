/*
 * Ties the body data to the game's skeleton: source joints are mapped to bones, and bodies are
 * then fitted and skinned through that map. The constructor keeps each bone's absolute place
 * beside its parent-relative position, and turns the joint influences of each vertex into bone
 * weights that add up to 1. Fit uses those weights to spread the joints' corrections over a body,
 * while WeightsOf and Share read them for anchored vertices. Parents must come before their
 * children in the list, because name lookup, Share and JointErrors lean on that order.
 */
#include "bake/bodies/rig.h"

#include <algorithm>

namespace bake {
namespace {

/// Every face has its eyes here, so that markings, masks and cameras suit them all.
constexpr Vec3 kEyes{0.0f, 1.69f, 0.13f};
/// Bare feet stand on the soles of their shoes.
constexpr float kSoleThickness = 0.02f;

/// The spine's bones are placed for bending; those of the limbs must lie in the joints.
bool IsLimb(std::string_view bone) {
    return std::ranges::any_of(std::array{"Arm", "Hand", "Leg", "Foot"},
                               [&](const char* ending) { return bone.ends_with(ending); });
}

}  // namespace

// Keeps a reference to the body data, which must outlive the rig.
Rig::Rig(const HumanData& human, const Design& skeleton, float shoulderInset) : human(human) {
    for (const Design& entry : skeleton["bones"].Items()) {
        engine::Bone bone{.name = entry["name"].Text(), .position = entry.Required("at").As<Vec3>()};
        // The sign follows the side: with an inset of 0.02, x = 0.20 becomes 0.18 and x = -0.20
        // becomes -0.18. This comes before the place is stored, so Fit aims at the inset arms too.
        if (bone.name.ends_with("Arm") || bone.name.ends_with("Hand"))
            bone.position.x -= std::copysign(shoulderInset, bone.position.x);
        places.push_back(bone.position);
        if (entry["parent"]) {
            // Searches the bones read so far, so a parent listed after its child throws.
            bone.parent = Bone(entry["parent"].Text());
            bone.position -= places[bone.parent];
        }
        bones.push_back(bone);
        sourceJoints.push_back(human.JointIndex(entry["source"].Text()));
    }

    // A joint that no bone names as its source hands its weight to the nearest ancestor that is
    // one. Each influencing joint needs such an ancestor, or the climb would run past the root.
    // When two bones share a source, the first in the list gets the weight.
    const auto boneOf = [&](int joint) {
        while (std::ranges::count(sourceJoints, joint) == 0) joint = human.joints[joint].parent;
        return static_cast<int>(std::ranges::find(sourceJoints, joint) - sourceJoints.begin());
    };
    for (const HumanData::Influences& influences : human.influences) {
        float total = 0.0f;
        for (const auto& [joint, weight] : influences) total += weight;
        weights.emplace_back();
        for (const auto& [joint, weight] : influences) weights.back()[boneOf(joint)] += weight / total;
    }
}

int Rig::Bone(std::string_view name) const {
    // A name without a colon matches whole, since npos + 1 wraps to 0.
    const auto found = std::ranges::find_if(bones, [&](const engine::Bone& bone) {
        return bone.name == name || std::string_view(bone.name).substr(bone.name.find(':') + 1) == name;
    });
    if (found == bones.end()) throw std::runtime_error("the skeleton has no bone " + std::string(name));
    return static_cast<int>(found - bones.begin());
}

engine::SkinWeights Rig::WeightsOf(const Vertex& vertex) const {
    if (vertex.skin) return *vertex.skin;
    std::vector<std::pair<float, int>> ranked(bones.size());
    for (const auto& [index, share] : vertex.anchor.shares)
        for (const auto& [bone, weight] : weights[index]) ranked[bone] = {ranked[bone].first + weight * share, bone};
    std::ranges::sort(ranked, std::greater());

    engine::SkinWeights skin;
    // Dropping the weaker bones loses some weight, so the rest is scaled back to 1: 0.5, 0.3, 0.1
    // and 0.06 add up to 0.96, and the first becomes 0.52. The skeleton needs at least four bones,
    // with indices that fit in a byte.
    for (int k = 0; k < 4; ++k) {
        skin.bones[k] = static_cast<std::uint8_t>(ranked[k].second);
        skin.weights[k] = std::max(ranked[k].first, 0.0f);
    }
    skin.weights /= glm::dot(skin.weights, engine::Vec4(1.0f));
    return skin;
}

float Rig::Share(const Anchor& anchor, int bone) const {
    float total = 0.0f;
    for (const auto& [index, share] : anchor.shares) {
        for (auto [mover, weight] : weights[index]) {
            // Parents have lower indices, so the climb may stop at the first index not above the
            // bone's. If 7 hangs on 5 and 5 on 2, mover 7 counts for bone 2, but for bone 3 the
            // climb ends at 2 and adds nothing.
            int ancestor = mover;
            while (ancestor > bone) ancestor = bones[ancestor].parent;
            if (ancestor == bone) total += weight * share;
        }
    }
    return total;
}

Points Rig::Fit(Points body) const {
    float lowest = 0.0f;
    for (const Vertex& vertex : human.skin.vertices) lowest = std::min(lowest, vertex.anchor.Of(body).y);
    // Sets the eye height above the soles. With the lowest point at -0.8 and the eyes at 0.7, the
    // scale is 1.67 / 1.5 = 1.113, which puts the eyes at 1.69.
    const float scale = (kEyes.y - kSoleThickness) / (Eyes(body).y - lowest);
    for (Vec3& point : body) point = (point - engine::kUp * lowest) * scale + engine::kUp * kSoleThickness;

    // Measured after scaling, so that the stretch corrects just what the scale leaves over.
    const std::vector<Vec3> errors = JointErrors(body);
    std::vector<int> next(bones.size(), -1);
    // Counting down leaves each bone with its lowest-numbered child as its far end; a bone without
    // children keeps -1 and shifts by its own error alone.
    for (int bone = static_cast<int>(bones.size()) - 1; bone > 0; --bone) next[bones[bone].parent] = bone;

    for (std::size_t i = 0; i < body.size(); ++i) {
        Vec3 shift(0.0f);
        for (const auto& [bone, weight] : weights[i]) {
            const int end = next[bone] < 0 ? bone : next[bone];
            // Subtracting the error gives the bone's place in the unstretched body, which for a
            // limb is the joint itself.
            const Vec3 start = places[bone] - errors[bone];
            const Vec3 span = places[end] - errors[end] - start;
            const float along = end == bone ? 0.0f : glm::dot(body[i] - start, span) / glm::dot(span, span);
            // The correction changes gradually along the bone: with errors of 0.02 and 0.04 at its
            // ends, a point halfway shifts by 0.03.
            shift += engine::Lerp(errors[bone], errors[end], along) * weight;
        }
        body[i] += shift;
    }
    return body;
}

std::vector<Vec3> Rig::JointErrors(const Points& body) const {
    std::vector<Vec3> errors(bones.size(), Vec3(0.0f));
    for (std::size_t bone = 1; bone < bones.size(); ++bone) {
        const Vec3 joint = human.joints[sourceJoints[bone]].anchor.Of(body);
        // Bones outside the limbs take over their parent's error, which is ready because the
        // parent has a lower index. The root's stays zero.
        errors[bone] = IsLimb(bones[bone].name) ? places[bone] - joint : errors[bones[bone].parent];
    }
    // The head is lined up by the eyes instead of its joint, so this replaces what the loop gave
    // it.
    errors[Bone("Head")] = kEyes - Eyes(body);
    return errors;
}

Vec3 Rig::Eyes(const Points& body) const {
    const auto eye = [&](const char* joint) { return human.joints[human.JointIndex(joint)].anchor.Of(body); };
    return (eye("eye.L") + eye("eye.R")) / 2.0f;
}

}  // namespace bake
