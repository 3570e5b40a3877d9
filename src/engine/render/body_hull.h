#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The surface of a dressed person as one capsule a bone, fitted to everything that the person wears at the moment it
/// is made: body, gloves, boots and hair, with the blend shapes of the build. The capsules then follow the bones, so
/// they move, bend and scale as the person does.
class BodyHull {
public:
    struct Capsule {
        std::string bone;
        Vec3 from;
        Vec3 to;
        float radius;
    };

    /// Fits the hull of the skinned meshes at or below `person`.
    explicit BodyHull(const Object& person);

    /// The capsules where the bones are now.
    std::vector<Capsule> Posed() const;
    const std::string& Name() const { return name; }

    /// How far apart two surfaces are, in metres: below 0 when they pass into each other, by that depth.
    struct Gap {
        float metres;
        std::string bones;
    };
    static Gap Between(const BodyHull& one, const BodyHull& other);

    struct Fitted {
        Handle<Object> bone;
        /// In the bone's own space.
        Vec3 from;
        Vec3 to;
        float radius;
    };
    const std::vector<Fitted>& Fit() const { return capsules; }

    /// Where a capsule lies now, in the world.
    struct Placed {
        Vec3 from;
        Vec3 to;
        float radius;
    };
    static Placed Place(const Fitted& fitted);

private:
    std::string name;
    std::vector<Fitted> capsules;
};

/// The least distance between two segments.
float SegmentsApart(Vec3 from1, Vec3 to1, Vec3 from2, Vec3 to2);

/// The closest points of two segments, the first on the first.
std::pair<Vec3, Vec3> ClosestPoints(Vec3 from1, Vec3 to1, Vec3 from2, Vec3 to2);

}  // namespace engine
