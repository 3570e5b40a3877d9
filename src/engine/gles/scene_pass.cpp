/*
 * Renders the items of one view into an offscreen canvas kept per resolution and returns its
 * colour texture. Draw settles the shadow map first, then binds the canvas and walks the items in
 * the order given, changing program, uniforms and blending only where the material changes. Two
 * shadow maps take turns for the first view without a target, while other views share a third.
 * DropUnused closes a frame: it frees idle canvases and advances the counter that tells a shadow
 * map's age, so it has to run once between frames.
 */
#include "engine/gles/scene_pass.h"

#include <cmath>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine::gles {
namespace {

constexpr int kShadowMapSize = 768;
/// Floors are seen at a slant and would blur; a sharper level is far cheaper than anisotropic filtering.
constexpr float kSharpestMipBias = -1.2f;
// A higher limit eases the sharpening: limit 0 gives -1.2, limit 2 gives -1.2 + 2 * 0.5 = -0.2.
constexpr float kMipBiasPerLimit = 0.5f;
// How far light wraps past the edge of the lit side, per channel: red fades out at a cosine of
// -0.4, blue already at -0.1, so the edge turns red.
constexpr Vec3 kSkinScatter{0.4f, 0.16f, 0.1f};
/// The longest step of the game's clock between two frames for which a map of the one still serves the other.
constexpr float kLongestKeptStep = 0.1f;
/// Seconds after which the plan's clock starts again.
constexpr float kClockPeriod = 60.0f;

void SetView(Program& program, const ViewPlan& view, int mipmapLimit, const Mat4& shadowMatrix) {
    program.Set("viewProjection", view.viewProjection);
    program.Set("cameraToWorld", view.cameraToWorld);
    program.Set("mipBias", kSharpestMipBias + kMipBiasPerLimit * static_cast<float>(mipmapLimit));
    program.Set("time", view.time);
    if (view.shadow) program.Set("shadowMatrix", shadowMatrix);

    const Lighting& light = view.lighting;
    program.Set("keyDirection", light.keyDirection);
    program.Set("keyColor", light.keyColor);
    program.Set("fillDirection", light.fillDirection);
    program.Set("fillColor", light.fillColor);
    program.Set("rimColor", light.rimColor);
    program.Set("skyColor", light.skyColor);
    program.Set("groundColor", light.groundColor);
    program.Set("lampPlaces", light.lampPlaces);
    program.Set("lampCones", light.lampCones);
    program.Set("lampColors", light.lampColors);
}

void SetMaterial(Program& program, const Material& material, const FogPlan& fog) {
    program.Set("tint", material.color);
    program.Set("emission", material.emission);
    program.Set("uvTransform", Vec4(material.uvScale, material.uvOffset));
    program.Set("billboard", material.billboard ? 1.0f : 0.0f);
    program.Set("opaque", material.IsTransparent() ? 0.0f : 1.0f);
    program.Set("softEdges", material.softEdges ? 1.0f : 0.0f);
    program.Set("sway", material.sway);
    program.Set("cutoff", material.cutoff);
    // The exponent grows evenly with gloss: 0 gives 2^1 = 2, and 1 gives 2^7.5, about 181.
    program.Set("highlight", Vec2(material.shine, std::exp2(1.0f + 6.5f * material.gloss)));
    program.Set("scatter", material.shading == Shading::Skin ? kSkinScatter : Vec3(0.0f));
    // A missing map gets strength zero, so whatever its texture unit holds cannot tilt the normal
    // or cover the colour.
    program.Set("strengths",
                Vec3(material.normal ? material.normalStrength : 0.0f, material.tattoo ? material.tattooStrength : 0.0f,
                     material.cuts ? material.cutsStrength : 0.0f));
    // Added light fades to nothing in fog, rather than to the fog's colour.
    program.Set("fogColor", material.blend == Blend::Additive ? Color{0.0f, 0.0f, 0.0f} : fog.color);
    // Fog from 10 to 60 gives 0.02, so a vertex at 35 is (35 - 10) * 0.02 = 0.5 of the way in. The
    // floor keeps equal ends from dividing by zero.
    const float perMetre = 1.0f / std::max(fog.end - fog.start, 0.01f);
    program.Set("fogRange", Vec4(fog.start, perMetre, fog.color.a * material.fog, 0.0f));
}

void SetBlending(const Material& material) {
    SetEnabled(GL_CULL_FACE, !material.twoSided && !material.billboard);
    SetEnabled(GL_BLEND, material.IsTransparent());
    glDepthMask(!material.IsTransparent());
    if (material.blend == Blend::Additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has its own factors to keep the canvas premultiplied: over an empty canvas, a
        // surface of alpha 0.5 leaves its colour halved and alpha 0.5. With GL_SRC_ALPHA for both,
        // alpha would come out as 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// A mirrored object's triangles wind the other way.
void SetWinding(const Mat4& transform) {
    glFrontFace(glm::determinant(glm::mat3(transform)) < 0.0f ? GL_CCW : GL_CW);
}

}  // namespace

ScenePass::Canvas::Canvas(glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

ScenePass::ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ScenePass::ScenePass(GpuCache& cache) : cache(cache) {
    glSamplerParameteri(shadowSampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

GLuint ScenePass::Draw(const ViewPlan& view, int mipmapLimit, FrameStats& stats) {
    cache.DecodeAhead(view.items);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, which a transparent last item of the previous view leaves off.
    glDepthMask(true);
    const ShadowMap* shadows = view.shadow ? &ShadowsFor(view, stats) : nullptr;

    Canvas& canvas = canvases.try_emplace({view.resolution.x, view.resolution.y}, view.resolution).first->second;
    canvas.used = true;
    // Bound only now, because drawing shadows and building a canvas both bind framebuffers of
    // their own.
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glViewport(0, 0, view.resolution.x, view.resolution.y);
    const Color sky = view.background;
    glClearColor(sky.r * sky.a, sky.g * sky.a, sky.b * sky.a, sky.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    BindTexture(kShadowUnit, shadows ? GLuint(shadows->depth) : 0u, shadowSampler);
    const Mat4 shadowMatrix = shadows ? shadows->viewProjection : Mat4(1.0f);

    Program* program = nullptr;
    const Material* material = nullptr;
    for (const DrawItem& item : view.items) {
        if (std::exchange(material, item.material) != item.material) {
            const auto features = SurfaceFeatures::Of(*material, view.shadow.has_value());
            if (Program* needed = &ProgramFor(features); needed != program) {
                program = needed;
                program->Use();
                SetView(*program, view, mipmapLimit, shadowMatrix);
            }
            SetMaterial(*program, *material, view.fog);
            SetBlending(*material);
            BindTextures(*material, features);
        }
        program->Set("model", item.transform);
        SetWinding(item.transform);
        cache.Draw(item, stats);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return canvas.color;
}

// A canvas drawn since the last call survives this one and loses its mark, so a size that falls
// out of use is freed at the second call after its last draw.
void ScenePass::DropUnused() {
    std::erase_if(canvases, [](const auto& entry) { return !entry.second.used; });
    for (auto& [size, canvas] : canvases) canvas.used = false;
    screenShadowsDrawn = false;
    ++frame;
}

const ScenePass::ShadowMap& ScenePass::ShadowsFor(const ViewPlan& view, FrameStats& stats) {
    // Only the first view on the screen has a map kept for it.
    if (view.target || std::exchange(screenShadowsDrawn, true)) {
        DrawShadows(*view.shadow, view.time, ownShadows, stats);
        return ownShadows;
    }
    // kept is the index of the map drawn last. With kept at 0, map 0 is tested for reading, map 1
    // is drawn, and kept becomes 1 for the next frame.
    ShadowMap& last = shadowMaps[kept];
    ShadowMap& next = shadowMaps[1 - kept];
    // Drawn first, so that the driver's threads draw it while this one sends the scene.
    DrawShadows(*view.shadow, view.time, next, stats);
    const bool lastServes = Keeps(last, view);
    kept = 1 - kept;
    // The caller has to take the matrix from the map returned, since last was drawn with the
    // matrix of an earlier plan.
    return lastServes ? last : next;
}

bool ScenePass::Keeps(const ShadowMap& map, const ViewPlan& view) const {
    // Adding the period carries the step over the clock's restart: from 59.98 to 0.02 comes out as
    // 0.04, which serves. A clock set back from 5 to 3 comes out as 58, which does not.
    const float step = std::fmod(view.time - map.time + kClockPeriod, kClockPeriod);
    return map.frame == frame - 1 && map.casters == view.shadow->casters.size() && step <= kLongestKeptStep;
}

// Relies on Draw having turned on depth testing and depth writes. The matrix, caster count, time
// and frame are stored with the map because it may be read a frame later.
void ScenePass::DrawShadows(const ShadowPlan& shadow, float time, ShadowMap& map, FrameStats& stats) {
    map.viewProjection = shadow.viewProjection;
    map.casters = shadow.casters.size();
    map.time = time;
    map.frame = frame;
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Far sides cast, which leaves the whole thickness of a limb as a margin against speckles.
    glCullFace(GL_FRONT);
    shadowProgram->Use();
    for (const DrawItem& item : shadow.casters) {
        shadowProgram->Set("transform", shadow.viewProjection * item.transform);
        SetWinding(item.transform);
        cache.Draw(item, stats);
    }
    // SetBlending only turns culling on or off, so the side that is culled has to be put back
    // here.
    glCullFace(GL_BACK);
}

// Compiles on first use. A std::map keeps references valid when it grows, so program outlives the
// insertion of the twin. Compiling changes the program in use, so the caller has to call Use on
// the result.
Program& ScenePass::ProgramFor(SurfaceFeatures features) {
    std::unique_ptr<Program>& program = programs[features];
    if (!program) {
        program = MakeSurfaceProgram(features);
        // A body's first cut or tattoo switches it to its twin, which is compiled with it so the bout never waits.
        if (SurfaceFeatures twin = features; twin.detailed) {
            twin.overlays = !twin.overlays;
            if (std::unique_ptr<Program>& other = programs[twin]; !other) other = MakeSurfaceProgram(twin);
        }
    }
    return *program;
}

void ScenePass::BindTextures(const Material& material, SurfaceFeatures features) {
    const auto bind = [&](TextureUnit unit, const std::shared_ptr<Texture>& texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        BindTexture(unit, cache.TextureOf(texture), surfaceSampler);
    };
    if (features.textured) bind(kAlbedoUnit, material.albedo);
    if (features.emissionMap) bind(kEmissionUnit, material.emissionMap);
    // SurfaceFeatures::Of sets overlays only together with detailed, so leaving here skips no
    // overlay.
    if (!features.detailed) return;
    bind(kNormalUnit, material.normal);
    bind(kSpecularUnit, material.specular);
    if (!features.overlays) return;
    bind(kTattooUnit, material.tattoo);
    bind(kCutsUnit, material.cuts);
}

}  // namespace engine::gles
