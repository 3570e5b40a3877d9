#pragma once

#include "engine/core/handle.h"

namespace engine {
class Texture;
}

namespace game::CutTexture {

/// A new texture of `aTop` laid over `aBottom`. It reads every pixel, so keep it out of frame steps. Textures of
/// different sizes are a step error.
engine::Asset<engine::Texture> AlphaBlend(const engine::Texture& aBottom, const engine::Texture& aTop);

}  // namespace game::CutTexture
