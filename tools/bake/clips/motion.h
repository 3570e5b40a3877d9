#pragma once

#include <string>
#include <vector>

#include "bake/clips/posture.h"

namespace bake {

/// How the body comes to a key.
enum class Arrival {
    /// Flows through it, and slows down only where it turns back.
    Smooth,
    /// Speeds up all the way: a fist landing, a body hitting the canvas.
    Strike,
    /// Sets off at full speed: the effect of a blow.
    Jolt,
};

struct Key {
    float time = 0.0f;
    Posture posture;
    Arrival arrival = Arrival::Smooth;
};

/// A move across the floor. The body and each foot cover it in a span of time of their own, and a foot is in the air
/// for all of its span, so it cannot slide.
struct Stride {
    Vec3 by{0.0f};
    /// Left at 0, the body moves at an even pace through the whole motion.
    Vec2 body{0.0f};
    std::array<Vec2, 2> feet{};
    float lift = 0.0f;
    /// How high the whole figure jumps, and when.
    float hop = 0.0f;
    Vec2 air{0.0f};
};

/// A wave laid over the keys: breathing, bouncing, swinging arms.
struct Sway {
    Posture size;
    float cycles = 1.0f;
    float phase = 0.0f;
};

struct Mark {
    std::string name;
    float time = 0.0f;
    std::string value;
};

/// One take of a clip, before it is sampled.
struct Motion {
    /// In order of time. The first is at 0, and the last ends the motion.
    std::vector<Key> keys;
    std::vector<Stride> strides;
    std::vector<Sway> sways;
    std::vector<Mark> marks;
    bool loops = false;

    float Seconds() const { return keys.back().time; }
    /// Adds a key. Turns take the short way from the last one, so a spin can end in the pose it began with.
    void Append(Key key);

    Posture At(float time) const;
    Vec3 Travel(float time) const;

private:
    Posture Keyed(float time) const;
    Numbers Slopes(std::size_t key) const;
    Numbers Line(std::size_t fromKey) const;
};

}  // namespace bake
