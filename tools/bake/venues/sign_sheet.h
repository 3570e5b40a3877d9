#pragma once

#include "bake/venues/kit.h"
#include "engine/assets/image_data.h"

namespace bake {

/// One picture that holds all the lettering of a place, so that its signs are drawn together.
class SignSheet {
public:
    /// The left, top, right and bottom texture coordinates of the sign, which is painted if it is new.
    Vec4 Add(const Node& design);

    bool IsEmpty() const { return places.empty(); }
    const engine::ImageData& Picture() const { return picture; }

private:
    static constexpr int kSide = 1024;

    engine::ImageData picture{kSide, kSide};
    std::map<std::string, Vec4> places;
    glm::ivec2 cursor{0};
};

}  // namespace bake
