/*
 * Copies a view's finished picture to the bound framebuffer, grading its colours on the way. One
 * of three programs, built in advance from the same source with different defines, reads the
 * picture: plainly, with smoothed edges or distorted. All of them then apply the same saturation,
 * tint, contrast and vignette. The caller must bind the framebuffer before Draw, which sets the
 * viewport, blending and texture units itself.
 */
#include "engine/gles/post_pass.h"

namespace engine::gles {
namespace {

// One triangle covers the viewport without any vertex buffer: indices 0, 1 and 2 give the corners
// (-1, -1), (3, -1) and (-1, 3), and what lies outside is clipped away.
constexpr const char* kVertex = R"(
uniform float flip;
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    vUv = vec2(corner.x, mix(corner.y, 1.0 - corner.y, flip));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colours arrive multiplied by their alpha, so the contrast's grey and the vignette's colour are
// scaled by alpha as well. `straighten` divides it out at the end, with a floor of 0.004 against
// division by zero. At full strength the vignette is 0.45 in the middle of an edge (0.25 * 2.8 -
// 0.25) and reaches 1 in the corners. In SMOOTH, a level edge with brightness 0 on one side and 1
// on the other gives `along` = (2, 0), divided by 0.5 to (4, 0) and clamped to 1.25 pixels
// sideways.
constexpr const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D picture, exactPicture;
uniform vec2 texel;
uniform vec4 tint, vignetteColor;
uniform float contrast, saturation, vignette, aberration, glitch, time, straighten;
out vec4 result;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);

#if defined(SMOOTH)
// Whole texels, read without a sampler's filtering, which is the cheapest read there is without a GPU.
float Brightness(ivec2 at) {
    vec4 pixel = texelFetch(exactPicture, at, 0);
    return pixel.g + pixel.r * 0.5 + pixel.a;
}

// Blurs along whatever edge runs through the pixel, and never across it. An edge that runs near a row or a column
// steps only every few pixels, so the blur reaches further along it, up to 1.25 pixels each way.
vec4 Fetch() {
    ivec2 low = max(ivec2(vUv / texel) - 1, 0), high = min(low + 2, textureSize(exactPicture, 0) - 1);
    float a = Brightness(low), b = Brightness(ivec2(high.x, low.y));
    float c = Brightness(ivec2(low.x, high.y)), d = Brightness(high);
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    float strength = length(along);
    along /= min(abs(along.x), abs(along.y)) + max(strength * 0.25, 0.02);
    along = clamp(along, -1.25, 1.25) * texel * smoothstep(0.06, 0.3, strength);
    return (texture(picture, vUv + along) + texture(picture, vUv - along)) * 0.5;
}
#elif defined(DISTORT)
float Noise(float seed) { return fract(sin(seed * 91.7 + floor(time * 20.0) * 17.3) * 437.5); }

vec4 Fetch() {
    float tear = Noise(floor(vUv.y * 28.0)) - 0.5;
    vec2 uv = vUv + vec2(tear * tear * tear * glitch * 0.6, 0.0);
    vec2 fringe = (uv - 0.5) * length(uv - 0.5) * aberration * 0.03 + vec2(glitch * 0.012, 0.0);
    vec4 middle = texture(picture, uv);
    vec3 split = vec3(texture(picture, uv - fringe).r, middle.g, texture(picture, uv + fringe).b);
    return vec4(split * (1.0 - glitch * 0.3 * step(0.5, fract(vUv.y * 120.0))), middle.a);
}
#else
vec4 Fetch() { return texture(picture, vUv); }
#endif

void main() {
    vec4 pixel = Fetch();
    vec3 rgb = mix(vec3(dot(pixel.rgb, kLuma)), pixel.rgb, saturation) * tint.rgb;
    rgb = mix(vec3(0.4 * pixel.a), rgb, contrast);
    vec2 fromMiddle = vUv - 0.5;
    rgb = mix(rgb, vignetteColor.rgb * pixel.a, clamp((dot(fromMiddle, fromMiddle) * 2.8 - 0.25) * vignette, 0.0, 1.0));
    result = vec4(rgb / mix(1.0, max(pixel.a, 0.004), straighten), pixel.a);
}
)";

}  // namespace

PostPass::PostPass() {
    // Built in place, because a Program can be neither copied nor moved.
    programs.try_emplace(Filter::Plain, "", kVertex, kFragment);
    programs.try_emplace(Filter::Smooth, "#define SMOOTH\n", kVertex, kFragment);
    programs.try_emplace(Filter::Distort, "#define DISTORT\n", kVertex, kFragment);
}

void PostPass::Draw(const ViewPlan& view, GLuint picture, FrameStats& stats) {
    const PostSettings& post = view.post;
    const bool distorted = post.aberration > 0.0f || post.glitch > 0.0f;
    // Distortion wins over smoothing: a view that asks for both is not smoothed.
    Program& program = programs.at(distorted ? Filter::Distort : view.smoothEdges ? Filter::Smooth : Filter::Plain);
    program.Use();
    // A texture keeps its top row first and its alpha straight, like one read from a file.
    const float toTexture = view.target ? 1.0f : 0.0f;
    program.Set("flip", toTexture);
    program.Set("straighten", toTexture);
    // `picture` is never set and so keeps its initial value, unit 0. Uniforms that the chosen
    // filter does not use are ignored, so one list serves all three.
    program.Set("exactPicture", 1);
    // The size of one pixel in texture coordinates: 1 / 800 = 0.00125 across for a width of 800.
    program.Set("texel", 1.0f / Vec2(view.resolution));
    program.Set("tint", post.tint);
    program.Set("contrast", post.contrast);
    program.Set("saturation", post.saturation);
    program.Set("vignette", post.vignette);
    program.Set("vignetteColor", post.vignetteColor);
    program.Set("aberration", post.aberration);
    program.Set("glitch", post.glitch);
    program.Set("time", view.time);

    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    // Only a see-through view on the screen mixes with what is already there; a texture takes the
    // picture's colour and alpha as they are.
    SetEnabled(GL_BLEND, !view.target && view.background.a < 1.0f);
    // The source factor is GL_ONE because the colour already carries its alpha, and GL_SRC_ALPHA
    // would apply it twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    BindTexture(0, picture, sampler);
    // The same picture again, for the texelFetch reads of the smoothing.
    BindTexture(1, picture, exactSampler);
    // The corners come from gl_VertexID alone, so arrays left enabled by earlier mesh draws are
    // turned off.
    for (const Attribute attribute : {kPosition, kNormal, kUv, kColor}) glDisableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

}  // namespace engine::gles
