/*
 * Draws a list of flat triangles, placed in pixels, over the bound framebuffer. The whole list's
 * vertices and indices are uploaded once, and each batch then draws its own range of indices in
 * list order. A batch's brush decides the program, sampler, blending and clip, while the textures
 * come from the shared GpuCache.
 */
#include "engine/gles/flat_pass.h"

#include <cstddef>

namespace engine::gles {
namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertex = R"(
in vec2 position, uv;
in vec4 color;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The bias of -0.4 holds on to the larger level for longer: a computed level of 0.8 reads level 0
// instead of 1.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 result;
void main() {
#if defined(EXACT)
    result = texture(picture, vUv) * vColor;
#elif defined(TEXTURED)
    result = texture(picture, vUv, -0.4) * vColor;
#else
    result = vColor;
#endif
}
)";

// `high` may not fall below `low`, as glScissor rejects a negative size: x from 10 to 5 gives a
// width of 0, which draws nothing.
void SetClip(Vec4 clip, Vec2 screenSize) {
    const glm::ivec2 low(glm::round(glm::clamp(Vec2(clip.x, clip.y), Vec2(0.0f), screenSize)));
    const glm::ivec2 high(glm::round(glm::clamp(Vec2(clip.z, clip.w), Vec2(low), screenSize)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

FlatPass::FlatPass(GpuCache& cache)
    : cache(cache),
      textured("#define TEXTURED\n", kVertex, kFragment),
      exact("#define EXACT\n", kVertex, kFragment),
      plain("", kVertex, kFragment) {}

void FlatPass::Draw(const DrawList& list, glm::ivec2 screenSize, FrameStats& stats) {
    if (list.Batches().empty()) return;
    cache.DecodeAhead(list);
    Upload(GL_ARRAY_BUFFER, vertices, std::span(list.Vertices()), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(list.Corners()), GL_STREAM_DRAW);
    PointAttribute(kPosition, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, position));
    PointAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D), offsetof(Vertex2D, color));
    // GpuCache::Draw leaves this array enabled, and these shaders take no normals.
    glDisableVertexAttribArray(kNormal);

    glViewport(0, 0, screenSize.x, screenSize.y);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (const auto& [brush, firstIndex, indexCount] : list.Batches()) {
        const bool levels = brush.texture && HasLevels(*brush.texture);
        Program& program = !brush.texture ? plain : levels ? textured : exact;
        program.Use();
        program.Set("screenSize", Vec2(screenSize));
        if (brush.texture) BindTexture(0, cache.TextureOf(brush.texture), levels ? sampler : exactSampler);
        // The target's own alpha is kept, whatever the brush.
        glBlendFuncSeparate(GL_SRC_ALPHA, brush.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        SetClip(brush.clip, screenSize);
        DrawTriangles(firstIndex, indexCount);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indexCount / 3);
    }
    // Left on, the last batch's clip would also cut the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gles
