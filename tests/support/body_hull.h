#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/body_hull.h"

namespace testing_support {

/// Watches every person of the scene, frame by frame, and keeps the deepest that any two pass into each other. People
/// are fitted when first seen shown, and whoever is hidden is left out.
class ContactWatch {
public:
    explicit ContactWatch(engine::World& world) : world(world) {}

    void Sample();

    struct Worst {
        /// Below 0 when two surfaces pass into each other.
        float gap = std::numeric_limits<float>::max();
        std::string who;
        std::string bones;
    };
    const Worst& Deepest() const { return worst; }

private:
    engine::World& world;
    std::vector<std::pair<engine::Handle<engine::Object>, engine::BodyHull>> people;
    Worst worst;
};

/// Where the skin that follows `bone` lies now, one world point a vertex: each vertex of the shown skinned meshes at or
/// below `person` whose strongest weight is that bone, with the blend shapes as they stand, carried rigidly by the
/// bone. For the head that is the face with the beard and the hair on it.
std::vector<engine::Vec3> SkinOf(const engine::Object& person, std::string_view bone);

}  // namespace testing_support
