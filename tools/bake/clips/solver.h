#pragma once

#include <string>
#include <vector>

#include "bake/clips/posture.h"
#include "engine/core/node.h"

namespace bake {

/// Turns postures into bone rotations for the skeleton of content/bodies/skeleton.yaml. Limbs only ever bend the way
/// that real ones do, the hips sink until planted feet are in reach, and nothing is put under the floor.
class Solver {
public:
    struct Solution {
        Vec3 hips;
        /// Local, in the skeleton's order.
        std::vector<Quat> rotations;
    };

    explicit Solver(const engine::Node& skeleton);

    std::vector<std::string> BoneNames() const;
    std::vector<std::uint8_t> LookBones() const;

    Solution Solve(const Posture& posture) const;

    /// Makes each arm's `hand` and `grip` agree: a pinned arm keeps its grip, a free one its hand.
    void Settle(Posture& posture) const;
    Vec3 HeadCentre(const Posture& posture) const;
    Vec3 Shoulder(const Posture& posture, Side side) const;
    /// From the shoulder to the middle of the fist.
    float ArmLength() const;

private:
    struct Joint {
        std::string name;
        int parent;
        Vec3 rest;
    };

    /// Shoulder blade, upper arm, forearm and hand; or thigh, shin, foot and toes.
    using Limb = std::array<int, 4>;

    /// Every bone in the figure's space.
    struct Figure {
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;
    };

    int Find(std::string_view name) const;
    Vec3 Offset(int bone) const { return joints[bone].rest - joints[joints[bone].parent].rest; }
    Vec3 JointOf(const Figure& figure, int bone) const;
    void Place(Figure& figure, int bone, Quat rotation) const;

    Figure Trunk(const Posture& posture) const;
    Vec3 Collar(const Figure& figure) const;
    Vec3 Ankle(const Posture::Leg& leg, Side side) const;
    float Sink(const Posture& posture, Quat pelvis) const;
    void SolveArm(Figure& figure, const Posture::Arm& arm, Side side) const;
    void SolveLeg(Figure& figure, const Posture::Leg& leg, Side side) const;

    std::vector<Joint> joints;
    std::array<int, 3> spine;
    int neck;
    int head;
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
};

}  // namespace bake
