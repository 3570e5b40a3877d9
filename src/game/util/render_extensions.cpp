/*
 * Camera movement, material and colour changes, and flip-book playback. Camera steps write
 * straight to the camera's owner, so when several run in one frame, each starts from what the last
 * one left. The shake is a routine that spans frames instead, and works from a position saved at
 * its start. Colour functions return new values, while material setters change the material and
 * return it for chaining. A flip book is loaded into a list first and then stepped by time.
 */
#include "game/util/render_extensions.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace game::CameraExtensions {

Routine ShakeCoroutine(Handle<Camera> camera, float duration, float magnitude) {
    // Every jolt is measured from this saved position, so jolts do not add up; moves made by
    // others during the shake are overwritten.
    const Vec3 rest = camera->Owner().Position();
    for (float elapsed = 0.0f; elapsed < duration;) {
        const Vec3 jolt{camera->Rng().Real(-1.0f, 1.0f), camera->Rng().Real(-1.0f, 1.0f), 0.0f};
        camera->Owner().SetPosition(rest + jolt * magnitude);
        elapsed += camera->Time().Delta();
        co_await NextFrame();
    }
    camera->Owner().SetPosition(rest);
}

void Shake(Camera& camera, Component& host, float duration, float magnitude) {
    host.Run(ShakeCoroutine(camera, duration, magnitude));
}

void MoveTo(Camera& camera, Vec3 target, float speed) {
    camera.Owner().SetPosition(MoveTowards(camera.Owner().Position(), target, speed * camera.Time().Delta()));
}

void RotateTo(Camera& camera, Quat target, float speed) {
    const Quat now = camera.Owner().Rotation();
    // Both signs of a quaternion mean the same rotation, hence the absolute value; the clamp keeps
    // rounding from pushing `acos` out of its range.
    const float remaining = glm::degrees(2.0f * std::acos(Clamp01(std::abs(glm::dot(now, target)))));
    const float step = speed * camera.Time().Delta();
    // With 90 degrees left, speed 45 and a delta of 0.1, the step is 4.5 degrees, a fraction of
    // 0.05. A step that covers the rest sets the target itself, so no fraction is taken of a zero
    // angle.
    camera.Owner().SetRotation(remaining <= step ? target : Slerp(now, target, InverseLerp(0.0f, remaining, step)));
}

void Follow(Camera& camera, const Object& target, Vec3 offset) {
    camera.Owner().SetPosition(target.Position() + offset);
}

// Covers a share of the remaining gap, so it slows on approach: speed 5 at a delta of 0.02 closes
// a tenth.
void FollowSmooth(Camera& camera, const Object& target, float speed, Vec3 offset) {
    camera.Owner().SetPosition(
        Lerp(camera.Owner().Position(), target.Position() + offset, speed * camera.Time().Delta()));
}

void ZoomIn(Camera& camera, Vec3 target, float speed, float zoom) {
    MoveTo(camera, target, speed);
    camera.orthographicSize = MoveTowards(camera.orthographicSize, zoom, speed * camera.Time().Delta());
}

void ZoomOut(Camera& camera, Vec3 target, float speed, float zoom) {
    ZoomIn(camera, target, speed, zoom);
}

}  // namespace game::CameraExtensions

namespace game::MaterialExtensions {

Material& SetColor(Material& material, Color color) {
    material.color = color;
    return material;
}

Material& SetMainTexture(Material& material, Asset<Texture> texture) {
    material.albedo = std::move(texture);
    return material;
}

Material& SetTextureOffset(Material& material, Vec2 offset) {
    material.uvOffset = offset;
    return material;
}

Material& SetTextureScale(Material& material, Vec2 scale) {
    material.uvScale = scale;
    return material;
}

Material& SetShader(Material& material, Shading shader) {
    material.shading = shader;
    return material;
}

Material& SetRenderingMode(Material& material, RenderingMode renderingMode) {
    constexpr std::array kBlends{Blend::Opaque, Blend::Cutout, Blend::Alpha, Blend::Alpha};
    // A negative value becomes a huge index here, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(renderingMode);
    if (index >= kBlends.size()) Fail("renderingMode is out of range");
    material.blend = kBlends[index];
    return material;
}

// Alpha moves toward 1 as well: 0.5 with an amount of 0.5 becomes 0.75.
Color Lighten(Color color, float amount) {
    return Mix(color, {1.0f, 1.0f, 1.0f, 1.0f}, amount);
}

Color Darken(Color color, float amount) {
    return Mix(color, {0.0f, 0.0f, 0.0f, 1.0f}, amount);
}

Color Mix(Color color, Color other, float amount) {
    return Lerp(color, other, amount);
}

Color Invert(Color color) {
    return {1.0f - color.r, 1.0f - color.g, 1.0f - color.b, color.a};
}

Color Grayscale(Color color) {
    // The weights add up to 1, so a grey stays as it is.
    const float value = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {value, value, value, color.a};
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace game::MaterialExtensions

namespace game::TextureExtensions {

bool FlipBookRun::Step(float delta, float frameSeconds, const List<Asset<Texture>>& frames, Image* image) {
    if (next >= frames.Count()) return false;
    sinceShown += delta;
    if (sinceShown <= frameSeconds) return true;
    if (image) {
        image->picture = frames[next];
        image->SetEnabled(true);
    }
    ++next;
    sinceShown = 0.0f;
    return true;
}

void LoadFlipBook(Resources& resources, std::string_view folder, List<Asset<Texture>>& frames) {
    constexpr int kMostFrames = 1000;
    if (folder.empty()) return;
    const std::string name = ReplaceAll(std::string(folder), " ", "_");
    for (int n = 0; n < kMostFrames; ++n) {
        const Asset<Texture> frame = resources.Load<Texture>(fmt::format("{}/Seq{}", name, n));
        if (!frame) return;
        frames.push_back(frame);
    }
}

}  // namespace game::TextureExtensions
