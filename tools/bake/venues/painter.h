#pragma once

#include <span>

#include "bake/venues/kit.h"
#include "engine/assets/image_data.h"

namespace bake {

/// Paints strokes in order on a transparent picture. `area` is its left, bottom, right and top in the strokes' units.
engine::ImageData Paint(std::span<const Placed> strokes, glm::ivec2 size, Vec4 area);

/// Smooth noise from 0 to 1 that repeats after `period` cells, with finer layers on top.
float Noise(Vec2 at, glm::ivec2 period, int seed, int layers = 4);

}  // namespace bake
