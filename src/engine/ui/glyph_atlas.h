#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/text/fonts.h"
#include "engine/ui/box.h"

namespace engine {

class Texture;

/// The one texture that holds every glyph on screen, and a white patch so that plain shapes batch with text.
class GlyphAtlas {
public:
    struct Entry {
        /// In pixels from the pen.
        Box bounds;
        /// `min` is the top left.
        Box uv;
    };

    explicit GlyphAtlas(Fonts& fonts);

    /// Rasterises the glyph on first use. With no room left it gives an empty entry until `MakeRoom` is called.
    Entry Find(GlyphId glyph, int pixelsPerEm, float outline);
    /// If a glyph found no room, empties or enlarges the atlas and returns true: what was painted must be painted anew.
    bool MakeRoom();

    const std::shared_ptr<Texture>& Picture() const { return texture; }
    Vec2 WhiteUv() const;
    /// Where the white patch's corner fades into the clear: a point `toOuter` and `toInner` pixels from a band's two
    /// edges reads a cover of min(toOuter, toInner, 1) through filtering alone, so one band of triangles draws both
    /// soft edges of a stroke. The atlas is read clamped to its edges, so the patch reaches as far as a band needs.
    Vec2 BandUv(float toOuter, float toInner) const;

private:
    void Reset(int side);

    Fonts& fonts;
    std::shared_ptr<Texture> texture;
    std::map<std::tuple<GlyphId, int, float>, Entry> entries;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    bool full = false;
    bool emptiedThisFrame = false;
};

}  // namespace engine
