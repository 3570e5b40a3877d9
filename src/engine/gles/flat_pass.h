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
    /// For pictures without smaller levels, such as the glyphs: one read with no level to work out.
    Program exact;
    Program plain;
    GlBuffer vertices;
    GlBuffer indices;
    GlSampler sampler = MakeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    GlSampler exactSampler = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
};

}  // namespace engine::gles
