#pragma once

#include <map>

#include "engine/gles/gl_objects.h"
#include "engine/render/frame_plan.h"

namespace engine::gles {

/// Puts a camera's picture in its viewport on the bound framebuffer: stretched, smoothed and graded in one pass.
class PostPass {
public:
    PostPass();

    void Draw(const ViewPlan& view, GLuint picture, FrameStats& stats);

private:
    enum class Filter { Plain, Smooth, Distort };

    /// All are compiled at the start, so that slow motion never waits for one.
    std::map<Filter, Program> programs;
    GlSampler sampler = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
    GlSampler exactSampler = MakeSampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
};

}  // namespace engine::gles
