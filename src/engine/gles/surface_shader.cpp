/*
 * Holds the surface shader as one vertex and one fragment text with optional parts, and compiles
 * the variant that a material needs. SurfaceFeatures::Of reduces the material to flags,
 * MakeSurfaceProgram writes them as defines, and the #if blocks keep or drop the matching work.
 * The vertex stage hands on fog, ambient light and shadow coordinates, which the fragment stage
 * combines with the maps, the main lights and the shadow test. A separate small program fills the
 * shadow maps.
 */
#include "engine/gles/surface_shader.h"

#include <fmt/format.h>

#include "engine/render/frame_plan.h"
#include "engine/render/material.h"

namespace engine::gles {
namespace {

// Whatever varies slowly (ambient light, lamps, fog) is worked out per vertex: without a GPU, pixels are dear.
constexpr const char* kSurfaceVertex = R"(
in vec3 position, normal;
in vec2 uv;
in vec4 color;
uniform mat4 model, viewProjection, cameraToWorld, shadowMatrix;
uniform vec4 uvTransform, tint, fogRange;
uniform float billboard, softEdges, sway, time;
out vec3 vUvFog;
out vec4 vColor;
#if SHADOWED
out vec3 vShadow;
#endif
#if LIT
uniform vec3 skyColor, groundColor, lampColors[LAMPS];
uniform vec4 lampPlaces[LAMPS], lampCones[LAMPS];
out vec3 vNormal, vToEye, vAmbient;

vec3 Ambient(vec3 world, vec3 n) {
    vec3 light = mix(groundColor, skyColor, n.y * 0.5 + 0.5);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - world;
        float distance = max(length(toLamp), 0.01);
        toLamp /= distance;
        float reach = clamp(1.0 - distance * lampPlaces[i].w, 0.0, 1.0);
        float cone = clamp((dot(-toLamp, lampCones[i].xyz) - lampCones[i].w) * 12.0, 0.0, 1.0);
        light += lampColors[i] * (reach * reach * cone * max(dot(n, toLamp), 0.0));
    }
    return light;
}
#endif

void main() {
    vec3 world = (model * vec4(position, 1.0)).xyz;
#if MOVING
    float beat = dot(position, vec3(12.3, 0.0, 7.1));
    world.y += sway * sin(time * 6.2832 + beat) * sin(time * 1.0472 + beat * 0.37);
    world += billboard * (cameraToWorld[0].xyz * normal.x + cameraToWorld[1].xyz * normal.y);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 toEye = cameraToWorld[3].xyz - world;
    float fog = clamp((length(toEye) - fogRange.x) * fogRange.y, 0.0, 1.0) * fogRange.z;
    vUvFog = vec3(uv * uvTransform.xy + uvTransform.zw, fog);
    vColor = color * tint;
#if MOVING
    float facing = dot(mat3(model) * normal, toEye) / max(length(toEye), 6.0);
    vColor.a *= mix(1.0, facing * max(facing, 0.0), softEdges);
#endif
#if LIT
    vNormal = normalize(mat3(model) * normal);
    vToEye = toEye;
    vAmbient = Ambient(world, vNormal);
    world += vNormal * 0.025;  // Keeps a body from speckling with its own shadow.
#endif
#if SHADOWED
    vShadow = (shadowMatrix * vec4(world, 1.0)).xyz * 0.5 + 0.5;
#endif
}
)";

// Lighting squares colours on the way in and takes the root on the way out, which is near enough to sRGB.
constexpr const char* kSurfaceFragment = R"(
in vec3 vUvFog;
in vec4 vColor;
uniform sampler2D albedoMap, emissionMap;
uniform vec4 emission, fogColor;
uniform float cutoff, opaque, mipBias;
out vec4 result;

#if SHADOWED
in vec3 vShadow;
uniform sampler2DShadow shadowMap;
float Sunlight() { return texture(shadowMap, vec3(vShadow.xy, min(vShadow.z, 0.999))); }
#else
float Sunlight() { return 1.0; }
#endif

#if DETAILED
uniform sampler2D normalMap, specularMap;
uniform vec3 strengths;
#endif

#if OVERLAYS
uniform sampler2D tattooMap, cutsMap;

vec3 Overlay(vec3 base, sampler2D map, float strength) {
    vec4 layer = texture(map, vUvFog.xy, mipBias);
    return mix(base, layer.rgb, layer.a * strength);
}
#endif

#if DETAILED

vec3 Bumped(vec3 n, vec3 world) {
    vec2 slope = (texture(normalMap, vUvFog.xy, mipBias).xy * 2.0 - 1.0) * strengths.x;
    vec3 acrossY = cross(dFdy(world), n), acrossX = cross(n, dFdx(world));
    vec2 du = dFdx(vUvFog.xy), dv = dFdy(vUvFog.xy);
    vec3 right = acrossY * du.x + acrossX * dv.x, down = acrossY * du.y + acrossX * dv.y;
    float scale = inversesqrt(max(max(dot(right, right), dot(down, down)), 1e-30)) * sign(dot(dFdx(world), acrossY));
    return normalize(n + (right * slope.x - down * slope.y) * scale);
}
#endif

#if LIT
in vec3 vNormal, vToEye, vAmbient;
uniform vec3 keyDirection, keyColor, fillDirection, fillColor, rimColor, scatter;
uniform vec2 highlight;

float Glint(vec3 n, vec3 eye, vec3 light) {
    float facing = max(dot(n, normalize(eye + light)), 0.0);
    facing /= highlight.y - highlight.y * facing + facing;
    return facing * facing;
}

vec3 Shade(vec3 surface) {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal), eye = normalize(vToEye);
    float edge = 1.0 - max(dot(n, eye), 0.0);
    float shine = highlight.x;
#if DETAILED
    n = Bumped(n, -vToEye);
    shine *= texture(specularMap, vUvFog.xy, mipBias).r;
#endif
    float key = dot(n, keyDirection), sun = Sunlight();
    // Light that has travelled under the skin wraps further round, and comes out red.
    vec3 light = keyColor * max((key + scatter) / (1.0 + scatter), 0.0) * mix(scatter * 0.3, vec3(1.0), sun);
    light += fillColor * max(dot(n, fillDirection) * 0.8 + 0.2, 0.0) + vAmbient;

    vec3 glints = keyColor * (Glint(n, eye, keyDirection) * sun * clamp(key * 4.0, 0.0, 1.0));
    glints += fillColor * Glint(n, eye, fillDirection) * 1.5;
    vec3 albedo = surface * surface;
    // The rim outlines a figure against whatever stands behind it, so it is brighter than the fill that it edges.
    vec3 rim = rimColor * (edge * edge * edge * clamp(n.y + 0.65, 0.0, 1.0) * 1.8) * (albedo + 0.15 + shine * 0.5);
    vec3 lit = albedo * (light + emission.rgb) + glints * shine + rim;
    return sqrt(lit * inversesqrt(1.0 + lit * lit * 0.9));
}
#else
vec3 Shade(vec3 surface) {
    vec3 lit = surface * mix(vec3(0.5, 0.52, 0.6), vec3(1.0), Sunlight());
#if EMISSION_MAP
    return lit + texture(emissionMap, vUvFog.xy, mipBias).rgb * emission.rgb;
#else
    return lit + surface * emission.rgb;
#endif
}
#endif

void main() {
#if TEXTURED
    vec4 surface = texture(albedoMap, vUvFog.xy, mipBias) * vColor;
#else
    vec4 surface = vColor;
#endif
#if CUTOUT
    if (surface.a < cutoff) discard;
#endif
#if OVERLAYS
    surface.rgb = Overlay(Overlay(surface.rgb, tattooMap, strengths.y), cutsMap, strengths.z);
#endif
    result = vec4(mix(Shade(surface.rgb), fogColor.rgb, vUvFog.z), max(surface.a, opaque));
}
)";

// The matrix goes straight from the model to the light's clip space, so the caller multiplies the
// light's matrix by the model's for each caster.
constexpr const char* kShadowVertex = R"(
in vec3 position;
uniform mat4 transform;
void main() { gl_Position = transform * vec4(position, 1.0); }
)";

}  // namespace

// Equal results share one program, so the flags record whether a material has something, never how
// much of it. Materials that differ only in tint or gloss get the same set, and uniforms carry the
// amounts.
SurfaceFeatures SurfaceFeatures::Of(const Material& material, bool viewHasShadows) {
    const bool lit = material.shading != Shading::Unlit;
    const bool hasMaps = material.normal || material.specular || material.tattoo || material.cuts;
    // Skin counts as detailed even without maps, so its first tattoo or cut changes overlays and
    // nothing else, and the new set is the twin that ScenePass::ProgramFor compiled ahead. Other
    // lit materials without maps turn detailed with their first cut.
    const bool detailed = material.shading == Shading::Skin || (lit && hasMaps);
    // The fragment text counts on two rules kept here: overlays implies detailed, whose block
    // declares the strengths that Overlay is given, and detailed implies lit. The emission map is
    // for unlit surfaces, as the lit branch of Shade never reads one. Clearing moving changes no
    // picture: with sway, billboard and softEdges at zero, that block would shift nothing and
    // multiply alpha by 1.
    return {.lit = lit,
            .textured = material.albedo != nullptr,
            .detailed = detailed,
            .overlays = detailed && (material.tattoo || material.cuts),
            .cutout = material.blend == Blend::Cutout,
            .shadowed = viewHasShadows && (lit || material.takesShadows),
            .emissionMap = !lit && material.emissionMap,
            .moving = material.sway != 0.0f || material.billboard || material.softEdges};
}

std::unique_ptr<Program> MakeSurfaceProgram(SurfaceFeatures features) {
    // {:d} prints a bool as 0 or 1, which #if can test. The arguments follow the names in the
    // text, not the order of the struct's fields; the flags are all bools, so a swapped pair would
    // still compile and switch the wrong parts.
    const std::string defines = fmt::format(
        "#define LAMPS {}\n#define LIT {:d}\n#define DETAILED {:d}\n#define CUTOUT {:d}\n#define SHADOWED {:d}\n"
        "#define EMISSION_MAP {:d}\n#define OVERLAYS {:d}\n#define MOVING {:d}\n#define TEXTURED {:d}\n",
        Lighting::kLamps, features.lit, features.detailed, features.cutout, features.shadowed, features.emissionMap,
        features.overlays, features.moving, features.textured);
    auto program = std::make_unique<Program>(defines, kSurfaceVertex, kSurfaceFragment);
    // Uniforms go to the program in use, so it has to be current before the samplers are set.
    program->Use();
    // The names stand in the order of TextureUnit: albedoMap gets 0, emissionMap 5 and shadowMap
    // 6, so a new unit needs the same place in both lists. Left at the default of 0, shadowMap
    // would share a unit with albedoMap, and GL refuses to draw with two sampler types on one
    // unit.
    for (int unit = kAlbedoUnit; const char* sampler : {"albedoMap", "normalMap", "specularMap", "tattooMap", "cutsMap",
                                                        "emissionMap", "shadowMap"})
        program->Set(sampler, unit++);
    return program;
}

// The fragment stage can be empty because a fragment's depth is written without any output from
// the shader.
std::unique_ptr<Program> MakeShadowProgram() {
    return std::make_unique<Program>("", kShadowVertex, "void main() {}");
}

}  // namespace engine::gles
