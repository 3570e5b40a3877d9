#pragma once

#include "bake/venues/shapes.h"

namespace bake {

/// The nearest surface along parallel rays from one direction, over the middle of a place.
class DepthMap {
public:
    explicit DepthMap(Vec3 towardsLight);

    void Add(const Quad& quad);
    /// From 0 in shadow to 1.
    float Visibility(Vec3 point) const;

    const Vec3 towardsLight;

private:
    /// X and Y in texels, Z in metres along the rays.
    Vec3 Project(Vec3 point) const;
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);

    glm::mat3 toLight;
    std::vector<float> depths;
};

/// Works out the light that falls on scenery: a sun and a sky, which the scenery shades itself from, and lamps.
class LightBaker {
public:
    /// `light` gives `sun` (bearing and height in degrees), `sunlight`, `skylight` and `bounce`.
    explicit LightBaker(const Node& light);

    void AddOccluder(const Quad& quad);
    void AddLamp(const Placed& lamp);

    /// What to multiply a colour by. With `shaded` off, nothing stands in the light's way.
    Vec3 LightAt(Vec3 point, Vec3 normal, bool shaded) const;

private:
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range;
    };

    Vec3 sunlight;
    Vec3 skylight;
    Vec3 bounce;
    DepthMap sun;
    std::vector<DepthMap> sky;
    std::vector<Lamp> lamps;
};

}  // namespace bake
