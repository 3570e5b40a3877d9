/*
 * Turns a camera's settings and its object's pose into matrices, pixel rectangles and point
 * conversions, and decides which cameras reach the screen. CameraToWorld adds the current shake to
 * the pose, and the projections and conversions build on it, so they all jolt together. HalfExtent
 * gives them one common picture shape, taken from PixelRect.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/declare.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr double kShakeSpeed = 48.0;

}  // namespace

Vec3 Wobble(double time) {
    const auto wave = [time](double pace) {
        // The weights add up to 1, which keeps each wave within -1 to 1.
        return 0.65 * std::sin(time * pace) + 0.35 * std::sin(time * pace * 2.3 + 1);
    };
    return {wave(1.0), wave(0.73), 0.5 * wave(0.57)};
}

List<Camera*> Camera::OnScreen(World& world) {
    List<Camera*> cameras = All(world);
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    std::ranges::stable_sort(cameras, {}, &Camera::priority);
    const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::CoversScreen));
    // The search runs from the top down, and base() points one past the camera found, so stepping
    // back keeps that camera and drops only those beneath it.
    if (cover != cameras.rend()) cameras.erase(cameras.begin(), std::prev(cover.base()));
    return cameras;
}

Handle<Camera> Camera::Main(World& world) {
    const List<Camera*> cameras = OnScreen(world);
    return cameras.empty() ? nullptr : cameras.front();
}

// A new shake replaces one still running; nothing adds up.
void Camera::Shake(float degrees, float seconds) {
    shakeDegrees = degrees;
    shakeSeconds = seconds;
    shakeStart = Time().Now();
}

glm::ivec4 Camera::PixelRect() const {
    if (target) return {0, 0, target->Width(), target->Height()};
    const Vec2 screen = Service<Screen>().Size();
    // A width and height of at least 1 keep HalfExtent from dividing by zero when the viewport is
    // tiny.
    return glm::max(glm::ivec4(glm::round(viewport * Vec4(screen, screen))), {-100000, -100000, 1, 1});
}

Mat4 Camera::CameraToWorld() const {
    const double elapsed = Time().Now() - shakeStart;
    // Falls from 1 at the start to 0 at the end: 0.5 s into a 2 s shake, 0.75 of the jolt is left.
    const float left = InverseLerp(shakeSeconds, 0.0f, static_cast<float>(elapsed));
    const Quat jolt = FromEuler(Wobble(elapsed * kShakeSpeed) * shakeDegrees * left);
    // Multiplying the jolt on the right turns the view about the camera's own axes and leaves its
    // position alone.
    return glm::translate(Mat4(1.0f), Owner().Position()) * glm::mat4_cast(Owner().Rotation() * jolt);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent(nearPlane);
    const Mat4 projection =
        orthographicSize > 0.0f
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
            : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearPlane, farPlane);
    return projection * glm::inverse(CameraToWorld());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::inverse(CameraToWorld()) * Vec4(point, 1.0f);
    // A point level with the camera would divide by zero in perspective, so the near plane's
    // extent stands in. Z is still returned as 0.
    return {Vec2(local) / HalfExtent(local.z == 0.0f ? nearPlane : local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 share = WorldToViewport(point);
    const Vec4 rect = PixelRect();
    return {rect.x + share.x * rect.z, rect.y + share.y * rect.w, share.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return CameraToWorld() * Vec4((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z, 1.0f);
}

bool Camera::CoversScreen() const {
    return background.a >= 1.0f && viewport == Vec4(0.0f, 0.0f, 1.0f, 1.0f);
}

Vec2 Camera::HalfExtent(float depth) const {
    const Vec4 rect = PixelRect();
    // An orthographic picture is equally large at every depth; a perspective one grows with it,
    // and at 60° is about 0.58 m to each side of the middle at 1 m.
    const float height = orthographicSize > 0.0f ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    return {height * rect.z / rect.w, height};
}

RC_COMPONENT(Camera) {
    RC_FIELDS(fieldOfView, orthographicSize, nearPlane, farPlane, priority, background, viewport, layers, postEffects);
    RC_OPTIONAL(subject);
    RC_OPERATIONS(Shake);
}

}  // namespace engine
