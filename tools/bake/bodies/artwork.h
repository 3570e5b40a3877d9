#pragma once

#include "bake/bodies/stencil.h"

namespace bake {

/// A list of marks, each a stencil with a colour or a height, laid out once for a chart and then painted many times.
class Artwork {
public:
    /// Lists within the list are taken in their place, so that marks can be shared.
    Artwork(const Design& marks, const Chart& chart);

    /// A mark's colour is "#rrggbb" or a key of `palette`; a mark whose key is missing there is left out.
    void PaintOn(Canvas& canvas, const Design& palette = {}) const;
    /// The marks' heights, added up for each texel, in metres.
    std::vector<float> Relief() const;

private:
    struct Mark {
        Design design;
        std::vector<std::pair<int, float>> coverage;
    };

    void Add(const Design& marks, const Chart& chart);

    std::vector<Mark> marks;
    std::size_t texelCount;
};

}  // namespace bake
