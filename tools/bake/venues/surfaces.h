#pragma once

#include <optional>

#include "bake/venues/kit.h"

namespace bake {

/// Baked colours are stored this much darker and their materials brighten them again, so that light can exceed white.
inline constexpr float kLightHeadroom = 1.5f;

/// What a shape needs to know of the material that it is covered with.
struct Surface {
    /// Resource name.
    std::string material;
    /// Metres that one repeat of the picture covers. Without it the picture is fitted to each face.
    std::optional<Vec2> tile;
    /// Stretches the repeats so that whole ones fit a face, as windows must.
    bool whole = false;
    /// When above 0, the picture holds this many strips, and each shape shows one of them from a random start.
    int strips = 0;
    bool opaque = true;
    bool twoSided = false;
};

using Surfaces = std::map<std::string, Surface>;

/// Paints and writes each surface of the map `designs` under the resource folder `folder`, and adds it to `surfaces`.
void BakeSurfaces(const Node& designs, const Kit& kit, const std::string& folder, const std::filesystem::path& output,
                  Surfaces& surfaces);

}  // namespace bake
