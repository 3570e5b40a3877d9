#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: X right, Y up, Z forward, in metres. Euler angles are degrees, applied about Z, then X, then
/// Y; a positive yaw turns right and a positive pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value) {
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

/// Blends that hold `t` between 0 and 1.
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The unit vector along `v`, or zero when `v` has no length.
Vec3 Normalized(Vec3 v);

/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// `a + b`, held at the ends of `int` instead of wrapping around, as counts that a damaged save feeds in must be.
int SaturatingAdd(int a, int b);

Quat FromEuler(Vec3 degrees);
/// Each angle lies from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose Z axis is `forward`; no rotation when `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat AngleAxis(float degrees, Vec3 axis);

}  // namespace engine
