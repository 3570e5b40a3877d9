#pragma once

#include <map>
#include <memory>

#include "engine/gles/gpu_cache.h"
#include "engine/gles/surface_shader.h"

namespace engine::gles {

/// Draws what a camera sees, shadows first, into a picture of its own.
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

    void DrawShadows(const ShadowPlan& shadow, FrameStats& stats);
    Program& ProgramFor(SurfaceFeatures features);
    void BindTextures(const Material& material, SurfaceFeatures features);

    GpuCache& cache;
    std::map<std::pair<int, int>, Canvas> canvases;
    std::map<SurfaceFeatures, std::unique_ptr<Program>> programs;
    std::unique_ptr<Program> shadowProgram = MakeShadowProgram();
    GlTexture shadowMap;
    GlFramebuffer shadowFramebuffer;
    GlSampler shadowSampler = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
    GlSampler surfaceSampler = MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
};

}  // namespace engine::gles
