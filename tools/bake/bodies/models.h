#pragma once

#include "bake/bodies/garments.h"

namespace bake {

/// The sections of heads.yaml.
inline constexpr std::array kHeadPieceKinds{"hair", "beards", "masks", "hats"};

/// Any garment, gear or head piece by its name in the design files, fitted to the figure.
Outfit OutfitNamed(const Workshop& workshop, const Figure& figure, const Design& name);

/// Writes "Bodies/NAME" and its materials for one entry of models.yaml.
void BakeModel(const Workshop& workshop, const std::string& name, const Design& design);

/// Writes the model that holds every hair, beard and mask for one figure, each as a mesh of its name.
void BakeHeadModel(const Workshop& workshop, const std::string& name, const Design& design);

/// Writes the texture and the material of one entry of heads.yaml.
void BakeHeadPieceLook(const Workshop& workshop, const std::string& name, const Design& design);

}  // namespace bake
