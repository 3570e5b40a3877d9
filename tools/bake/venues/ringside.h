#pragma once

#include "engine/assets/model_data.h"

namespace bake {

/// One block of standing people, as cards from the "bystanders" sheet, on an arc about the ring. Its meshes are the
/// frames of a loop in which they shift and jump.
engine::ModelData RingsideCrowd();

}  // namespace bake
