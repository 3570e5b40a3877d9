#pragma once

#include <string_view>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

/// The moving operations make one step, and are meant to be called once a frame.
namespace game::CameraExtensions {

using namespace engine;

/// Jitters the camera across the world's X and Y, and puts it back.
Routine ShakeCoroutine(Handle<Camera> camera, float duration, float magnitude);
void Shake(Camera& camera, Component& host, float duration, float magnitude);
void MoveTo(Camera& camera, Vec3 target, float speed);
/// `speed` is in degrees a second.
void RotateTo(Camera& camera, Quat target, float speed);
void Follow(Camera& camera, const Object& target, Vec3 offset = Vec3(0.0f));
void FollowSmooth(Camera& camera, const Object& target, float speed, Vec3 offset = Vec3(0.0f));
/// Both move toward `target` and bring the orthographic size toward `zoom`, whichever way that lies.
void ZoomIn(Camera& camera, Vec3 target, float speed, float zoom);
void ZoomOut(Camera& camera, Vec3 target, float speed, float zoom);

}  // namespace game::CameraExtensions

namespace game::MaterialExtensions {

using namespace engine;

enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

Material& SetColor(Material& material, Color color);
Material& SetMainTexture(Material& material, Asset<Texture> texture);
Material& SetTextureOffset(Material& material, Vec2 offset);
Material& SetTextureScale(Material& material, Vec2 scale);
Material& SetShader(Material& material, Shading shader);
/// Fade and Transparent both blend by alpha. Any value outside the four is a step error.
Material& SetRenderingMode(Material& material, RenderingMode renderingMode);

/// Toward opaque white, and toward opaque black.
Color Lighten(Color color, float amount);
Color Darken(Color color, float amount);
Color Mix(Color color, Color other, float amount);
Color Invert(Color color);
Color Grayscale(Color color);
Color SetAlpha(Color color, float alpha);

}  // namespace game::MaterialExtensions

namespace engine {
class Image;
}  // namespace engine

namespace game::TextureExtensions {

using namespace engine;

/// Where a flip book stands as it plays: the frame to show next, and the time since the last one was shown.
struct FlipBookRun {
    int next = 0;
    float sinceShown = 0.0f;

    void Restart() {
        next = 0;
        sinceShown = 0.0f;
    }
    /// Shows the next of `frames` on `image`, where there is one, once more than `frameSeconds` have passed since the
    /// last; false once every frame has been shown.
    bool Step(float delta, float frameSeconds, const List<Asset<Texture>>& frames, Image* image);
};

/// Appends a flip book's frames to `frames`: the textures Seq0, Seq1 and so on of `folder` (spaces read as
/// underscores), up to the first that is missing.
void LoadFlipBook(Resources& resources, std::string_view folder, List<Asset<Texture>>& frames);

}  // namespace game::TextureExtensions
