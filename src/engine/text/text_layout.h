#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace engine {

struct TextStyle {
    Font font = Font::Body;
    float size = 22.0f;
    /// Extra room after each letter, in ems.
    float tracking = 0.0f;
    bool markup = true;
    bool operator==(const TextStyle&) const = default;
};

/// A glyph at its pen position on the baseline, measured from the centre of the text's box, Y up.
struct PlacedGlyph {
    GlyphId id;
    Vec2 pen;
    float size;
    std::optional<Color> color;
    bool italic;
};

/// A text shaped once, which can then be broken into lines for boxes of any size.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style);

    /// The room that the text takes at its full size when no line may be wider than `width`.
    Vec2 Measure(float width) const;
    /// The largest share of its full size at which the text stays inside `box`. A paragraph wraps first; a caption
    /// shrinks first, and takes a second line only if it would otherwise get much smaller.
    float FittingScale(Vec2 box, bool paragraph) const;
    /// `align` runs from (0, 0), the bottom left, to (1, 1).
    std::vector<PlacedGlyph> Place(Vec2 box, Vec2 align, float scale) const;
    /// Whether some character is in none of the fonts.
    bool LacksGlyphs() const;

private:
    /// Lengths are in canvas units at the full size.
    struct Glyph {
        ShapedGlyph shape;
        float size;
        float advance;
        std::optional<Color> color;
        bool italic;
    };
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0.0f, size = 0.0f;
    };

    std::vector<Line> Break(float width) const;
    Line MakeLine(size_t begin, size_t end) const;
    bool MayBreakBefore(size_t index) const;
    Vec2 Extent(const std::vector<Line>& lines) const;

    std::vector<Glyph> glyphs;
    float size = 0.0f;
    float lineHeight = 1.0f;
};

}  // namespace engine
