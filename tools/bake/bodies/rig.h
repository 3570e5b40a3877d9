#pragma once

#include <string_view>

#include "bake/bodies/design.h"
#include "bake/bodies/human_data.h"

namespace bake {

/// The game's skeleton, and how the body data hangs on it.
class Rig {
public:
    /// `shoulderInset` sets both arms that many metres nearer to the spine.
    Rig(const HumanData& human, const Design& skeleton, float shoulderInset);

    /// By the name after the colon, such as "RightHand". Throws when there is none.
    int Bone(std::string_view name) const;
    Vec3 At(std::string_view bone) const { return places[Bone(bone)]; }
    /// The skeleton as a model file holds it.
    const std::vector<engine::Bone>& Bones() const { return bones; }

    /// The four bones that move the vertex most.
    engine::SkinWeights WeightsOf(const Vertex& vertex) const;
    /// How much of the vertex moves with the bone or with any below it, from 0 to 1.
    float Share(const Anchor& anchor, int bone) const;

    /// Scales a morphed body to the skeleton's height and stretches it until its joints and eyes lie where they should.
    Points Fit(Points body) const;

private:
    std::vector<Vec3> JointErrors(const Points& body) const;
    Vec3 Eyes(const Points& body) const;

    const HumanData& human;
    std::vector<engine::Bone> bones;
    std::vector<Vec3> places;
    std::vector<int> sourceJoints;
    /// For each vertex of the body data, the bones that move it.
    std::vector<std::map<int, float>> weights;
};

}  // namespace bake
