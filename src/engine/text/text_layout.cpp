/*
 * Shapes a text once, then breaks, measures and places it at whatever width or scale is asked for.
 * The constructor stores glyphs with advances in unscaled units, and the other methods leave them
 * unchanged. Break cuts the glyphs into lines, which Measure sums up and Place turns into
 * positions. To fit a box, FittingScale wraps at the box width divided by a trial scale; Place
 * divides in the same way, so that its lines agree with those measured.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Height of the capitals in ems, by which Place centres a line vertically.
constexpr float kCapHeight = 0.71f;
constexpr float kBodyLineHeight = 1.22f;
constexpr float kHeadingLineHeight = 1.0f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps a text that was measured for a box from being broken by rounding when it is placed in it.
constexpr float kSlack = 0.01f;

/// Chinese and Japanese have no spaces and break between any two characters.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBeginLine(char32_t code) {
    // Closing punctuation and small kana stay with the character before them. The space is listed
    // too, so a break falls after a run of spaces, never inside it.
    constexpr std::u32string_view kClinging = U" 、。，．：；！？）」』】ー…・ゃゅょっァィゥェォャュョッ,.!?:;)%";
    return kClinging.find(code) == kClinging.npos;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style)
    : size(style.size), lineHeight(style.font == Font::Heading ? kHeadingLineHeight : kBodyLineHeight) {
    const std::vector<Span> spans =
        style.markup ? ParseMarkup(text, style.size) : std::vector{Span{.text = std::string(text)}};
    for (const Span& span : spans) {
        std::u32string codes = DecodeUtf8(span.text);
        // Dropping carriage returns leaves a single line feed for each Windows line ending.
        std::erase(codes, U'\r');
        std::ranges::replace(codes, U'\t', U' ');
        // Bold changes the face only in body text; other fonts keep their own.
        Font font = span.bold && style.font == Font::Body ? Font::Bold : style.font;
        if (!span.icon.empty()) {
            codes = fonts.IconCode(span.icon).value_or(U'?');
            font = Font::Icons;
        }
        const float spanSize = style.size * span.scale;
        for (const ShapedGlyph& shape : fonts.Shape(codes, font))
            glyphs.push_back({shape, spanSize, (shape.advance + style.tracking) * spanSize, span.color, span.italic});
    }
}

bool TextLayout::LacksGlyphs() const {
    // Line breaks are exempt because they pass through shaping but are never drawn.
    return std::ranges::any_of(
        glyphs, [](const Glyph& glyph) { return glyph.shape.id.index == 0 && glyph.shape.character != U'\n'; });
}

// `index` must be at least 1. A hyphen allows a break after it only inside a word: `well-known`
// may split, but the minus in `at -5` stays with its number.
bool TextLayout::MayBreakBefore(size_t index) const {
    const char32_t before = glyphs[index - 1].shape.character;
    const char32_t after = glyphs[index].shape.character;
    if (!MayBeginLine(after)) return false;
    return before == U' ' || BreaksAnywhere(before) || BreaksAnywhere(after) ||
           (before == U'-' && index > 1 && glyphs[index - 2].shape.character != U' ');
}

// Trailing spaces count neither for the width nor for the height. A line left empty takes the size
// of the whole text, so blank lines keep their height.
TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end) const {
    while (end > begin && glyphs[end - 1].shape.character == U' ') --end;
    Line line{.begin = begin, .end = end, .size = begin == end ? size : 0.0f};
    for (size_t i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        line.size = std::max(line.size, glyphs[i].size);
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::Break(float width) const {
    std::vector<Line> lines;
    size_t begin = 0, lastBreak = 0;
    float pen = 0.0f, penAtBreak = 0.0f;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].shape.character;
        if (character == U'\n') {
            lines.push_back(MakeLine(begin, i));
            begin = i + 1;
            pen = 0.0f;
            continue;
        }
        if (i > begin && MayBreakBefore(i)) {
            lastBreak = i;
            penAtBreak = pen;
        }
        pen += glyphs[i].advance;
        // Spaces may hang over the edge. A word with no break inside it overflows, as `lastBreak`
        // must lie past the start of the line; that test also discards breaks from before a line
        // feed.
        if (character != U' ' && pen > width + kSlack && lastBreak > begin) {
            lines.push_back(MakeLine(begin, lastBreak));
            begin = lastBreak;
            // The glyphs after the break carry over to the new line. With advances of 1 and a
            // width of 4, `ab cd` overflows at d with a pen of 5; the break was at 3, so the new
            // line starts with 2.
            pen -= penAtBreak;
        }
    }
    // A text that ends in a line feed gets an empty last line here.
    if (!glyphs.empty()) lines.push_back(MakeLine(begin, glyphs.size()));
    return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
    Vec2 extent(0.0f);
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * lineHeight};
    return extent;
}

Vec2 TextLayout::Measure(float width) const {
    return Extent(Break(width));
}

float TextLayout::FittingScale(Vec2 box, bool paragraph) const {
    constexpr float kSmallestOneLineCaption = 0.72f;
    constexpr float kStep = 0.04f;
    if (glyphs.empty()) return 1.0f;
    // The room above the first line and below the last may hang out of the box.
    const float overhang = (lineHeight - 0.9f) * size;
    const auto shareThatFits = [&](Vec2 extent) {
        // The largest scale at which this extent fits both ways. The lower bounds avoid dividing
        // by zero, for instance when a text is all spaces.
        return std::min((box.x + kSlack) / std::max(extent.x, kSlack), box.y / std::max(extent.y - overhang, kSlack));
    };
    const float unwrapped = std::clamp(shareThatFits(Measure(kUnlimited)), 0.0f, 1.0f);
    // A caption 400 wide in a box of 300 shrinks to 0.75 and stays unwrapped, if its height fits;
    // at 500 wide it would need 0.6, so wrapping is tried.
    if (!paragraph && unwrapped >= kSmallestOneLineCaption) return unwrapped;
    // Smaller scales leave more room per line, so the first that fits is the largest of those
    // tried. Those at or below `unwrapped` are pointless, as that scale fits without wrapping.
    for (float scale = 1.0f; scale > unwrapped; scale -= kStep)
        if (shareThatFits(Measure(box.x / scale)) >= scale) return scale;
    return unwrapped;
}

std::vector<PlacedGlyph> TextLayout::Place(Vec2 box, Vec2 align, float scale) const {
    std::vector<PlacedGlyph> placed;
    if (scale <= 0.0f) return placed;
    const std::vector<Line> lines = Break((box.x + kSlack) / scale);
    // The box is centred on the origin with Y up. An `align.y` of 1 puts the text against the top
    // edge and 0 against the bottom.
    float top = box.y / 2 - (1.0f - align.y) * (box.y - Extent(lines).y * scale);
    for (const Line& line : lines) {
        const float height = line.size * lineHeight * scale;
        // The baseline is set so that the middle of the capitals meets the middle of the line. For
        // a body line of size 1 it lies (1.22 + 0.71) / 2 = 0.965 below the top.
        Vec2 pen(align.x * (box.x - line.width * scale) - box.x / 2,
                 top - (height + kCapHeight * line.size * scale) / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = glyphs[i];
            const float em = glyph.size * scale;
            // Spaces draw nothing but still move the pen.
            if (glyph.shape.character != U' ')
                placed.push_back(
                    {glyph.shape.id, pen + glyph.shape.offset * em, em * glyph.shape.scale, glyph.color, glyph.italic});
            pen.x += glyph.advance * scale;
        }
        top -= height;
    }
    return placed;
}

}  // namespace engine
