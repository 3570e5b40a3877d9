#pragma once

#include "engine/gles/gpu_cache.h"

namespace engine::gles {

/// Draws a `DrawList` on the bound framebuffer.
class FlatPass {
public:
    explicit FlatPass(GpuCache& cache);

    void Draw(const DrawList& list, glm::ivec2 screenSize, FrameStats& stats);

private:
    GpuCache& cache;
    Program textured;
    Program plain;
    GlBuffer vertices;
    GlBuffer indices;
    GlSampler sampler = MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
};

}  // namespace engine::gles
