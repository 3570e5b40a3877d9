#pragma once

#include "engine/render/bounds.h"
#include "engine/render/listed.h"

namespace engine {

class Texture;

/// Looks along its object's Z axis. Of the cameras on the screen, those of greater `priority` are drawn on top, and
/// among equals the one enabled last; a camera that is wholly covered costs nothing.
class Camera : public Listed<Camera> {
public:
    /// The camera whose picture fills the screen; empty when there is none.
    static Handle<Camera> Main(World& world);
    /// Those that reach the screen, from the bottom up.
    static List<Camera*> OnScreen(World& world);

    /// Degrees from the bottom of the picture to the top.
    float fieldOfView = 60.0f;
    /// Half the picture's height in metres; 0 for a perspective view.
    float orthographicSize = 0.0f;
    float nearPlane = 0.1f;
    float farPlane = 600.0f;
    int priority = 0;
    /// Where its alpha is below 1, what lies under the camera shows through.
    Color background{0.02f, 0.03f, 0.06f, 1.0f};
    /// Left, bottom, width and height, as shares of the screen.
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// One bit for each object layer that it sees.
    int layers = -1;
    /// When set, it sees only this object and what is below it, lights included.
    Handle<Object> subject;
    bool postEffects = true;
    /// When set, it draws into this render target instead of on the screen.
    Asset<Texture> target;

    /// Jolts the picture by up to `degrees`, dying away over `seconds`. The object does not move.
    void Shake(float degrees, float seconds);

    /// In pixels.
    glm::ivec4 PixelRect() const;
    Mat4 CameraToWorld() const;
    Mat4 ViewProjection() const;
    /// X and Y run from 0 to 1 from the bottom left; Z is metres ahead of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same with X and Y in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    bool Sees(const Bounds& box) const { return Frustum(ViewProjection()).Touches(box); }

private:
    bool CoversScreen() const;
    /// Half the picture's width and height at that distance ahead.
    Vec2 HalfExtent(float depth) const;

    float shakeDegrees = 0.0f;
    float shakeSeconds = 0.0f;
    double shakeStart = 0.0;
};

/// Smooth wandering on three axes, each from -1 to 1, changing about once for each unit of `time`.
Vec3 Wobble(double time);

}  // namespace engine
