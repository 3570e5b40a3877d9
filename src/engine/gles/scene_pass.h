#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/gles/gpu_cache.h"
#include "engine/gles/surface_shader.h"

namespace engine::gles {

/// Draws what a camera sees, shadows first, into a picture of its own.
///
/// A scene cannot be shaded with a shadow map that is still being drawn: the driver would wait for that map before it
/// took the first shadowed surface. So a view on the screen is shaded with the map drawn for it one frame earlier,
/// while this frame's map is drawn beside it, for the next. Only a map of the frame just before, with the same casters,
/// stands in; after a pause or a change of casters, and for pictures, the map is drawn and used at once.
class ScenePass {
public:
    explicit ScenePass(GpuCache& cache);

    /// The texture that holds the picture, with premultiplied alpha, until the next view of that size is drawn.
    GLuint Draw(const ViewPlan& view, int mipmapLimit, FrameStats& stats);
    /// Frees the pictures of sizes that no view has had since the last call.
    void DropUnused();

private:
    struct Canvas {
        explicit Canvas(glm::ivec2 size);

        GlTexture color;
        GlRenderbuffer depth;
        GlFramebuffer framebuffer;
        bool used = true;
    };

    struct ShadowMap {
        ShadowMap();

        GlTexture depth;
        GlFramebuffer framebuffer;
        /// What the map was drawn with, for the views that read it later.
        Mat4 viewProjection{1.0f};
        std::size_t casters = 0;
        float time = 0.0f;
        /// The frame it was drawn in; none yet when negative.
        long frame = -1;
    };

    /// The map that the view reads: the one drawn for the screen the frame before, if that still holds, or a new one.
    const ShadowMap& ShadowsFor(const ViewPlan& view, FrameStats& stats);
    bool Keeps(const ShadowMap& map, const ViewPlan& view) const;
    void DrawShadows(const ShadowPlan& shadow, float time, ShadowMap& map, FrameStats& stats);
    Program& ProgramFor(SurfaceFeatures features);
    void BindTextures(const Material& material, SurfaceFeatures features);

    GpuCache& cache;
    std::map<std::pair<int, int>, Canvas> canvases;
    std::map<SurfaceFeatures, std::unique_ptr<Program>> programs;
    std::unique_ptr<Program> shadowProgram = MakeShadowProgram();
    /// The screen's map of the last frame, and the one that this frame draws.
    std::array<ShadowMap, 2> shadowMaps;
    int kept = 0;
    bool screenShadowsDrawn = false;
    /// For pictures and any further view on the screen, drawn and read at once.
    ShadowMap ownShadows;
    long frame = 0;
    GlSampler shadowSampler = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
    GlSampler surfaceSampler = MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
};

}  // namespace engine::gles
