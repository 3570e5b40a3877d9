#pragma once

#include "bake/bodies/garments.h"

/// The gear that is modelled from tables of cross-sections, in gear.yaml.
namespace bake {

Outfit Gloves(const Figure& figure, const Design& design);

/// They are modelled on `reference` and then fitted to the figure's calves.
Outfit Boots(const Figure& figure, const Figure& reference, const Design& design);

/// A band around the waist, with any medals on it: the waistband of the trunks, or a title belt.
Outfit Belt(const Figure& figure, const Design& design);

}  // namespace bake
