#pragma once

#include "bake/bodies/figure.h"

namespace bake {

/// The surface of one material slot.
struct Slot {
    std::string material;
    Surface surface;
};

/// A skinned mesh with levels of detail and with those of the figure's shapes that move it. With `keepAllShapes`, the
/// others stay too, so that each has its usual index.
engine::MeshData BuildMesh(const std::string& name, const std::vector<Slot>& slots, const Figure& figure,
                           bool keepAllShapes);

}  // namespace bake
