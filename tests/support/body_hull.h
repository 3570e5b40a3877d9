#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace testing_support {

/// The surface of a dressed person as one capsule a bone, fitted to everything that the person wears at the moment it
/// is made: body, gloves, boots and hair, with the blend shapes of the build. The capsules then follow the bones, so
/// they move, bend and scale as the person does.
class BodyHull {
public:
    struct Capsule {
        std::string bone;
        engine::Vec3 from;
        engine::Vec3 to;
        float radius;
    };

    /// Fits the hull of the skinned meshes at or below `person`.
    explicit BodyHull(const engine::Object& person);

    /// The capsules where the bones are now.
    std::vector<Capsule> Posed() const;
    const std::string& Name() const { return name; }

    /// How far apart two surfaces are, in metres: below 0 when they pass into each other, by that depth.
    struct Gap {
        float metres;
        std::string bones;
    };
    static Gap Between(const BodyHull& one, const BodyHull& other);

private:
    struct Fitted {
        engine::Handle<engine::Object> bone;
        /// In the bone's own space.
        engine::Vec3 from;
        engine::Vec3 to;
        float radius;
    };

    std::string name;
    std::vector<Fitted> capsules;
};

/// The least distance between two segments.
float SegmentsApart(engine::Vec3 from1, engine::Vec3 to1, engine::Vec3 from2, engine::Vec3 to2);

}  // namespace testing_support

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
    std::vector<std::pair<engine::Handle<engine::Object>, BodyHull>> people;
    Worst worst;
};

}  // namespace testing_support
