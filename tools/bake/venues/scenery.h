#pragma once

#include "bake/venues/surfaces.h"

namespace bake {

/// Builds the place that `file` describes, and writes the model "Scenery/<its name>" and the pictures only it uses.
void BakePlace(const std::filesystem::path& file, const Kit& kit, Surfaces surfaces,
               const std::filesystem::path& output);

}  // namespace bake
