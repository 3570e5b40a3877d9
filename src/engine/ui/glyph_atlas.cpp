/*
 * Packs glyph bitmaps left to right onto shelves of one square texture and remembers where each
 * one lies. The first glyph that does not fit sets `full`; from then on new glyphs get empty
 * entries that are not remembered, while known ones are still found. MakeRoom then starts the
 * packing over, so entries and UVs taken before it no longer hold.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
/// In the top left corner; the column and the row just past it stay clear.
constexpr int kWhitePatch = 4;
/// Clear pixels around a glyph, so that filtering neither cuts it off nor reaches its neighbour.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(Fonts& fonts) : fonts(fonts), texture(Texture::FromImage({}, "Glyphs")) {
    Reset(kFirstSide);
}

void GlyphAtlas::Reset(int side) {
    ImageData image(side, side, {255, 255, 255, 0});
    for (int y = 0; y < kWhitePatch; ++y)
        for (int x = 0; x < kWhitePatch; ++x) image.At(x, y).a = 255;
    texture->SetPixels(std::move(image));
    entries.clear();
    cursor = {kWhitePatch + kPadding, 0};
    shelfHeight = kWhitePatch + kPadding;
    full = false;
}

Vec2 GlyphAtlas::WhiteUv() const {
    return Vec2(kWhitePatch / 2.0f) / texture->Size();
}

Vec2 GlyphAtlas::BandUv(float toOuter, float toInner) const {
    // Texel 3 is white with its centre at 3.5, and texel 4 is clear with its centre at 4.5. A
    // distance of 0 therefore reads at 4.5 and gives no cover, and a distance of 1 reads at 3.5
    // and gives full cover.
    return (Vec2(kWhitePatch + 0.5f) - Vec2(toOuter, toInner)) / texture->Size();
}

bool GlyphAtlas::MakeRoom() {
    // The flag tells whether the previous call emptied the atlas. If it is full again straight
    // after, the same side cannot be enough and it doubles: 1024, 1024 again, 2048, 4096, then
    // false.
    const bool oneFrameFilledIt = std::exchange(emptiedThisFrame, false);
    if (!full || (oneFrameFilledIt && texture->Width() >= kLargestSide)) return false;
    Reset(texture->Width() * (oneFrameFilledIt ? 2 : 1));
    emptiedThisFrame = true;
    return true;
}

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, int pixelsPerEm, float outline) {
    const std::tuple key(glyph, pixelsPerEm, outline);
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    const GlyphBitmap bitmap = fonts.Rasterize(glyph, pixelsPerEm, outline);
    const glm::ivec2 cell(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding);
    const int side = texture->Width();
    if (cursor.x + cell.x > side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    full = full || cell.x > side || cursor.y + cell.y > side;
    if (full) return {};

    ImageData& image = texture->EditPixels();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.At(cursor.x + kPadding + x, cursor.y + kPadding + y).a = bitmap.coverage[y * bitmap.width + x];

    // Y points up here, so this is the bottom left of the padded cell: with top 10 and height 12
    // it lies at 10 + 1 - 14 = -3, one clear pixel below the bitmap.
    const Vec2 corner(bitmap.left - kPadding, bitmap.top + kPadding - cell.y);
    const Entry entry{{corner, corner + Vec2(cell)}, {Vec2(cursor) / Vec2(side), Vec2(cursor + cell) / Vec2(side)}};
    cursor.x += cell.x;
    shelfHeight = std::max(shelfHeight, cell.y);
    return entries[key] = entry;
}

}  // namespace engine
