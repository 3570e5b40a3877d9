#pragma once

#include "bake/bodies/rig.h"

namespace bake {

/// One build of body, fitted to the skeleton, with the blend shapes that it offers.
class Figure {
public:
    struct Shape {
        std::string name;
        Points offsets;
    };

    /// `name` is an entry of `figures`, the content of figures.yaml.
    Figure(const HumanData& human, const Design& skeleton, const Design& figures, const std::string& name);

    /// The whole skin, or the close-fitting suit, of this body.
    Surface Skin() const { return Placed(human.skin); }
    Surface Tights() const { return Placed(human.tights); }
    /// Fits a surface whose positions are offsets from its anchors.
    Surface Placed(Surface surface) const;
    /// Moves a surface that was made for `other` onto this body.
    Surface Refitted(Surface surface, const Figure& other) const;
    /// Anchors each vertex to the skin nearest to it, within the region.
    void Attach(Surface& surface, const Field& region = {}) const;

    const HumanData& human;
    Rig rig;
    Points points;
    std::vector<Shape> shapes;
};

}  // namespace bake
