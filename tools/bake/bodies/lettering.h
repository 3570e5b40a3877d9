#pragma once

#include <string>

#include "engine/assets/image_data.h"

namespace bake {

/// The distance that the alpha of a lettering spans from 0 to 1, as a share of its height.
inline constexpr float kLetteringRange = 0.1f;

/// A line of capitals in the heading typeface, as a distance field: alpha is one half along the letters' edges.
engine::ImageData Lettering(const std::string& text);

}  // namespace bake
