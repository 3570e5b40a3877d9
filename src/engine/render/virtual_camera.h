#pragma once

#include "engine/render/listed.h"

namespace engine {

/// A smooth curve through points in its object's space.
class DollyPath : public Component {
public:
    List<Vec3> points;
    bool looped = false;

    /// In the world, for `progress` from 0 at the first point to 1 at the last (or back at the first, when looped).
    Vec3 PointAt(float progress) const;
};

/// Moves and aims its object as a camera operator would. On an object with a `Camera` that is all it does; on any
/// other it is a shot that a `CameraBrain` may take.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    /// Brains take the running shot of greatest priority, and among equals the one enabled last.
    int priority = 0;
    /// For the brain's camera.
    float fieldOfView = 45.0f;

    /// It keeps `followOffset`, in world axes, from this object.
    Handle<Object> follow;
    Vec3 followOffset{0.0f};
    /// It rides this path, from the start each time it is enabled, taking `pathSeconds`.
    Handle<DollyPath> path;
    float pathSeconds = 5.0f;
    Ease pathEase = Ease::InOutSine;

    /// It aims at this object plus `lookOffset`; without one, at `lookOffset` in the world if that is given.
    Handle<Object> lookAt;
    std::optional<Vec3> lookOffset;
    /// Degrees of sway in its aim, as of a camera on a shoulder.
    float handheld = 0.0f;

    /// Puts the object where the shot is now.
    void Place();

    void OnEnable() override;
    void OnLateFrame() override { Place(); }

private:
    double enabledAt = 0.0;
};

/// Makes the `Camera` of its object show the live `VirtualCamera`, blending when another takes over.
class CameraBrain : public Component {
public:
    enum class Style { Cut, Linear, EaseInOut };

    Style blendStyle = Style::Cut;
    float blendSeconds = 2.0f;

    /// Empty when no shot is running.
    Handle<VirtualCamera> LiveShot() const;

    void OnEnable() override { live = nullptr; }
    void OnLateFrame() override;

private:
    struct Pose {
        Vec3 position{0.0f};
        Quat rotation = kNoRotation;
        float fieldOfView = 0.0f;
    };

    Handle<VirtualCamera> live;
    Pose blendFrom;
    /// From 0 to 1.
    float blend = 1.0f;
};

}  // namespace engine
