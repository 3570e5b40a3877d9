#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/object.h"

namespace engine {

class Curve;

/// The objects below an animator that it moves. They are looked for by name whenever they are missing, so a body may
/// be attached or replaced at any time.
class Rig {
public:
    explicit Rig(Object& owner) : owner(owner) {}

    void Show(const ClipData& skeleton, const Pose& pose);
    /// Turns the posed skeleton's chest and head towards a point of the world.
    void Look(const ClipData& skeleton, Vec3 position, float weight);
    /// Bends the posed spine below the chest about `axis`, a direction of the world, by `degrees` in all.
    void Bend(const ClipData& skeleton, Vec3 axis, float degrees);
    /// Turns the posed bone `joint` so that `end`, a bone below it, rises by `metres`, or as far as the limb reaches.
    void Lift(const ClipData& skeleton, std::string_view joint, std::string_view end, float metres);
    void Show(const Curve& curve, float time, float share);

private:
    bool FindBones(const ClipData& skeleton);

    Object& owner;
    std::vector<Handle<Object>> bones;
    std::unordered_map<const Curve*, Handle<Object>> subjects;
};

}  // namespace engine
