#pragma once

#include "bake/bodies/workshop.h"

namespace bake {

/// Something worn, fitted to one figure.
struct Outfit {
    Surface surface;
    /// The skin that it hides, which need not be drawn. Empty when it hides none.
    Field covers;
};

/// Cloth cut from the figure's own surface and draped over it, by an entry of garments.yaml.
Outfit Garment(const Figure& figure, const Design& design);

/// A garment that comes ready-made with the body data.
Outfit ReadyMade(const Figure& figure, const Design& design);

/// The skin without the eye sockets and the inside of the mouth.
Surface OuterSkin(const Figure& figure);

}  // namespace bake
