#pragma once

#include "bake/bodies/workshop.h"

/// Hair, beards and masks, from heads.yaml.
namespace bake {

/// The piece, fitted to the figure's head.
Surface HeadPiece(const Workshop& workshop, const Figure& figure, const Design& design);

/// Its texture. Hair is grey, to be tinted.
engine::ImageData HeadPieceTexture(const Workshop& workshop, const Design& design);

}  // namespace bake
