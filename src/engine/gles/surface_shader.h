#pragma once

#include <compare>
#include <memory>

#include "engine/gles/gl_objects.h"

namespace engine {
struct Material;
}

namespace engine::gles {

/// Which parts of the surface shader a material needs. Each distinct set is compiled once, so there are few.
struct SurfaceFeatures {
    bool lit = false;
    /// Has a colour map; without one the surface is its vertices' colour, and skips the read.
    bool textured = false;
    /// Normal and specular maps.
    bool detailed = false;
    /// The tattoo and the cuts, laid over a detailed surface's colour. A body shows them only once it has either.
    bool overlays = false;
    bool cutout = false;
    bool shadowed = false;
    bool emissionMap = false;
    /// Swaying, turned to the camera or fading at its edges: vertex work that most surfaces go without.
    bool moving = false;

    static SurfaceFeatures Of(const Material& material, bool viewHasShadows);
    auto operator<=>(const SurfaceFeatures&) const = default;
};

enum TextureUnit : GLuint {
    kAlbedoUnit,
    kNormalUnit,
    kSpecularUnit,
    kTattooUnit,
    kCutsUnit,
    kEmissionUnit,
    kShadowUnit
};

std::unique_ptr<Program> MakeSurfaceProgram(SurfaceFeatures features);
/// Writes depth alone.
std::unique_ptr<Program> MakeShadowProgram();

}  // namespace engine::gles
