#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

struct GlyphId {
    std::uint16_t face = 0;
    /// 0 is the box that stands for a character no font has.
    std::uint16_t index = 0;
    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are in ems of the text's size.
struct ShapedGlyph {
    GlyphId id;
    /// The first character that this glyph stands for.
    char32_t character = 0;
    float advance = 0.0f;
    Vec2 offset{0.0f};
    /// Size of the glyph's em: fallback faces are scaled to sit well beside the main one.
    float scale = 1.0f;
};

/// Coverage from 0 to 255, top row first. `left` and `top` lead from the pen on the baseline to the first pixel, Y up.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// Shapes and rasterises text with the baked fonts. A face is opened when a character first needs it.
class Fonts {
public:
    explicit Fonts(std::filesystem::path folder);
    ~Fonts();

    /// Throws if a font file that the text needs cannot be read.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, Font font);
    /// With an `outline` above 0, the glyph is grown by that many pixels on every side.
    GlyphBitmap Rasterize(GlyphId glyph, int pixelsPerEm, float outline);
    /// The character of Font::Icons that goes by this name, such as "arrow_back".
    std::optional<char32_t> IconCode(std::string_view name);

private:
    struct Library;
    std::unique_ptr<Library> library;
    std::filesystem::path folder;
    std::map<std::string, char32_t, std::less<>> icons;
};

}  // namespace engine
