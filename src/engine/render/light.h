#pragma once

#include "engine/render/listed.h"

namespace engine {

/// Shines along its object's Z axis. The brightest directional light is the key, and only the key casts shadows; of the
/// other kinds, the four that matter most to the view are used. A view with no directional light gets a studio key
/// that turns with the camera.
class Light : public Listed<Light> {
public:
    enum class Kind { Directional, Point, Spot };

    Kind kind = Kind::Directional;
    Color color;
    float intensity = 1.0f;
    /// Metres; not for directional lights.
    float range = 10.0f;
    /// Degrees across a spot's cone.
    float spotAngle = 40.0f;
    bool shadows = false;
};

/// The light that is not the key's. Fill and rim turn with the camera, so that figures read from every side. The one
/// enabled last counts; without one, these defaults do.
class Ambience : public Listed<Ambience> {
public:
    struct Colors {
        Color sky{0.4f, 0.42f, 0.5f};
        /// What the floor throws back up.
        Color ground{0.33f, 0.3f, 0.29f};
        Color fill{0.56f, 0.55f, 0.58f};
        Color rim{0.85f, 0.95f, 1.15f};
    };

    Colors colors;
};

/// The scene has fog while one of these is enabled. The alpha of `color` is the most that it covers.
class Fog : public Listed<Fog> {
public:
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    /// Metres from the camera.
    float start = 10.0f;
    float end = 100.0f;
};

}  // namespace engine
