/*
 * Draws a line of text into one coverage bitmap with stb_truetype and blurs it, so that the alpha
 * ramps across the edges of the letters. Lettering measures the whole line first, then draws with
 * the same advances, and Softened makes the image.
 */
#include "bake/bodies/lettering.h"

#include <stb_truetype.h>

#include <fstream>

namespace bake {
namespace {

constexpr const char* kTypeface = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
constexpr int kHeight = 80;
constexpr int kMargin = 4;
// Across a straight edge the alpha ramps over the seven pixels of the blur window. kLetteringRange
// describes this ramp as a share of kHeight, so the three belong together.
constexpr int kBlur = 3;

engine::ImageData Softened(const std::vector<unsigned char>& ink, int width) {
    engine::ImageData image(width, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int row = std::max(y - kBlur, 0); row <= std::min(y + kBlur, kHeight - 1); ++row)
                for (int column = std::max(x - kBlur, 0); column <= std::min(x + kBlur, width - 1); ++column)
                    sum += ink[row * width + column];
            // The divisor is the full 49 pixels even at the border, so what lies outside counts as
            // blank. With four of seven columns inked, the sum is 28 * 255 and the alpha 145.
            image.At(x, y).a = static_cast<std::uint8_t>(sum / ((2 * kBlur + 1) * (2 * kBlur + 1)));
        }
    }
    return image;
}

}  // namespace

engine::ImageData Lettering(const std::string& text) {
    std::ifstream file(kTypeface, std::ios::binary);
    // The font info points into these bytes without copying them, so they must live until the last
    // letter is drawn.
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
    stbtt_fontinfo font;
    if (bytes.empty() || !stbtt_InitFont(&font, bytes.data(), 0))
        throw std::runtime_error(std::string("cannot read ") + kTypeface);

    int capHeight = 0;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &capHeight);
    const float scale = static_cast<float>(kHeight - 2 * kMargin) / capHeight;
    // Advances are cut to whole pixels and widened by two. Measuring and drawing share this
    // function, which keeps the pen within the width.
    const auto advance = [&](char letter) {
        int units = 0;
        stbtt_GetCodepointHMetrics(&font, letter, &units, nullptr);
        return static_cast<int>(units * scale) + kMargin / 2;
    };

    int width = 2 * kMargin;
    for (const char letter : text) width += advance(letter);
    std::vector<unsigned char> ink(width * kHeight);
    int pen = kMargin;
    for (const char letter : text) {
        int left = 0, top = 0, right = 0, bottom = 0;
        stbtt_GetCodepointBitmapBox(&font, letter, scale, scale, &left, &top, &right, &bottom);
        // The box is measured from the baseline, which lies at row 76, with up as negative. A
        // capital with a top of -72 starts at row 4. The limits here and on the height below keep
        // the rows inside the bitmap.
        const int row = std::max(kHeight - kMargin + top, 0);
        stbtt_MakeCodepointBitmap(&font, &ink[row * width + pen + left], right - left,
                                  std::min(bottom - top, kHeight - row), width, scale, scale, letter);
        pen += advance(letter);
    }
    return Softened(ink, width);
}

}  // namespace bake
