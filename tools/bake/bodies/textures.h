#pragma once

#include "bake/bodies/workshop.h"

namespace bake {

/// Skins, their normal and specular maps, and the tattoos and cuts that lie over them.
void BakeSkins(const Workshop& workshop);
void BakeSkinRelief(const Workshop& workshop);
void BakeSkinOverlays(const Workshop& workshop);
void BakeEyes(const Workshop& workshop);

/// One texture for each colourway of one entry of the `sheets` in textures.yaml.
void BakeSheet(const Workshop& workshop, const Design& sheet);

void BakeFlags(const Workshop& workshop);

}  // namespace bake
