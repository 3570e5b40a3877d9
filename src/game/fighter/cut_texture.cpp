/*
 * Lays one texture over another of the same size, pixel by pixel, and returns the result as a new
 * texture; the two sources stay as they were.
 */
#include "game/fighter/cut_texture.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace game::CutTexture {
namespace {

using namespace engine;

Pixel Over(Pixel topPixel, Pixel bottomPixel) {
    // A top pixel with no opacity returns the bottom one unchanged. Past this line the top has
    // some opacity, so the division by alpha below cannot be by zero.
    if (topPixel.a == 0) return bottomPixel.a == 0 ? Pixel{0, 0, 0, 0} : bottomPixel;
    const Color top = topPixel.ToColor();
    const Color bottom = bottomPixel.ToColor();
    const float through = bottom.a * (1.0f - top.a);
    const float alpha = top.a + through;
    // Each colour counts by its visible share. A half-opaque top over an opaque bottom gives
    // through 0.5 and alpha 1, so a channel of 1 over 0 becomes 0.5.
    const auto mix = [&](float Color::*channel) { return (top.*channel * top.a + bottom.*channel * through) / alpha; };
    return Pixel::From({mix(&Color::r), mix(&Color::g), mix(&Color::b), alpha});
}

}  // namespace

Asset<Texture> AlphaBlend(const Texture& aBottom, const Texture& aTop) {
    if (aBottom.Size() != aTop.Size()) Fail("AlphaBlend only works with two equal sized images");
    ImageData blended(aTop.Width(), aTop.Height());
    // Over takes the top pixel first, so the order of the two ranges matters.
    std::ranges::transform(aTop.Pixels().pixels, aBottom.Pixels().pixels, blended.pixels.begin(), Over);
    // The cut laid on top names the whole, as the face reads to whatever asks which cut it wears.
    return Texture::FromImage(std::move(blended), aTop.Name());
}

}  // namespace game::CutTexture
