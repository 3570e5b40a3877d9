/*
 * Loads, scales, samples and saves pictures, which are held as four bytes a pixel whatever the
 * file had. Both ways of loading first read the header and refuse an unreasonable size, then
 * decode, and hand the decoder's buffer to `Adopt`, which copies it into an `ImageData`. Bytes
 * from memory also pass a walk through their JPEG segments before the decoder sees them. Smaller
 * levels of detail come from a quick integer path for even sizes and from a filtered read for the
 * others. Loading reports failure as an empty optional, while writing throws.
 */
#include "engine/assets/image_data.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;
constexpr int kJpegQuality = 90;

// Adding a half before the cut rounds to the nearest byte: 0.5 gives 127.5, then 128. The clamp
// comes first because a float outside the byte's range has no defined conversion.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings): >= 0
}

// At the limit a picture takes 8192 * 8192 * 4 bytes, or 256 MiB, which still fits an `int`.
bool IsSaneSize(int width, int height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

/// Whether every scan of a JPEG decodes with Huffman tables that the file defined before it. The decoder reads a table
/// that was never defined from memory as it finds it, and over such memory may fail an assertion, which ends the
/// program: a damaged picture from the web must not. Bytes that are not a JPEG, or that the decoder refuses by itself,
/// pass.
bool ScansUseDefinedTables(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kMarker = 0xFF;
    constexpr std::uint8_t kStartOfImage = 0xD8;
    constexpr std::uint8_t kEndOfImage = 0xD9;
    constexpr std::uint8_t kProgressiveFrame = 0xC2;
    constexpr std::uint8_t kHuffmanTables = 0xC4;
    constexpr std::uint8_t kStartOfScan = 0xDA;
    constexpr std::uint8_t kFirstRestart = 0xD0;
    constexpr std::uint8_t kLastRestart = 0xD7;
    constexpr int kTablesOfAKind = 4;
    constexpr std::size_t kCodeCounts = 16;
    if (bytes.size() < 2 || bytes[0] != kMarker || bytes[1] != kStartOfImage) return true;

    // The DC tables, then the AC tables.
    std::array<bool, 2 * kTablesOfAKind> defined{};
    bool progressive = false;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != kMarker) return true;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == kEndOfImage) return true;
        if (marker == kMarker) {
            // 0xFF may be repeated as padding before a marker, so step one byte and look again: FF
            // FF C4 is then read as FF C4.
            ++at;
            continue;
        }
        // The length is big-endian and counts its own two bytes but not the marker. 00 43 means
        // 67, so 65 bytes of content follow.
        const std::size_t length = static_cast<std::size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return true;
        const std::span<const std::uint8_t> segment = bytes.subspan(at + 4, length - 2);
        // Moves on before the segment is examined, so `at` is already at the next marker or, after
        // a scan header, at the first byte of coded data.
        at += 2 + length;
        progressive = progressive || marker == kProgressiveFrame;
        if (marker == kHuffmanTables) {
            // One segment may define several tables. Each is a byte with kind and number, 16
            // counts of codes by length, and then the codes themselves: with 12 codes it takes 1 +
            // 16 + 12 = 29 bytes.
            for (std::size_t table = 0; table + 1 + kCodeCounts <= segment.size();) {
                const int kind = segment[table] >> 4;
                const int number = segment[table] & 0x0F;
                // Kind 1 (AC) with number 1 lands in slot 1 * 4 + 1 = 5. The test keeps the index
                // inside the array.
                if (kind <= 1 && number < kTablesOfAKind) defined[kind * kTablesOfAKind + number] = true;
                std::size_t codes = 0;
                for (std::size_t count = 1; count <= kCodeCounts; ++count) codes += segment[table + count];
                table += 1 + kCodeCounts + codes;
            }
        }
        if (marker != kStartOfScan) continue;
        const std::size_t components = segment.empty() ? 0 : segment[0];
        // The component count, two bytes for each component and the first coefficient's index must
        // be there, since they are read below. Three components need 8 bytes.
        if (segment.size() < 1 + 2 * components + 1) return true;
        // A progressive scan codes either the DC coefficients or AC ones, and uses the one table it needs.
        const bool firstIsDc = segment[1 + 2 * components] == 0;
        // Each component's second byte names its DC table in the high half and its AC table in the
        // low half. A sequential scan needs both, so 0x11 fails unless DC table 1 and AC table 1
        // have been defined by now. Numbers above 3 are not judged here.
        for (std::size_t component = 0; component < components; ++component) {
            const int dc = segment[2 + 2 * component] >> 4;
            const int ac = segment[2 + 2 * component] & 0x0F;
            const bool dcUndefined = dc < kTablesOfAKind && !defined[dc];
            const bool acUndefined = ac < kTablesOfAKind && !defined[kTablesOfAKind + ac];
            if ((dcUndefined && (!progressive || firstIsDc)) || (acUndefined && (!progressive || !firstIsDc)))
                return false;
        }
        // The coded data runs to the next marker that is not a restart; a stuffed zero follows a data byte 0xFF.
        while (at + 1 < bytes.size() && (bytes[at] != kMarker || bytes[at + 1] == 0 ||
                                         (bytes[at + 1] >= kFirstRestart && bytes[at + 1] <= kLastRestart)))
            ++at;
    }
    return true;
}

// Takes over a buffer from stb_image and releases it with that library's own function. The buffer
// must hold four channels a pixel, which is why the callers ask for `kChannels`; otherwise the
// copy would read past its end. Null, the decoder's sign of failure, becomes an empty result.
std::optional<ImageData> Adopt(stbi_uc* decoded, int width, int height) {
    if (!decoded) return std::nullopt;
    ImageData image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded, image.pixels.size() * sizeof(Pixel));
    stbi_image_free(decoded);
    return image;
}

/// One channel of the next smaller level at `x`, `y`: the linear read of the level above at the same place, as the
/// driver's own level builder takes it. For an even side this is the mean of two texels.
float Filtered(const ImageData& above, float x, float y, int channel) {
    // Clamping the column and row repeats the edge pixels, so the neighbour at `left + 1` or `top
    // + 1` may lie outside the picture.
    const auto read = [&](int column, int row) {
        const Pixel pixel = above.At(std::clamp(column, 0, above.width - 1), std::clamp(row, 0, above.height - 1));
        // Counts channels from `r` on, so it depends on `Pixel` being four bytes in the order r,
        // g, b, a.
        return static_cast<float>((&pixel.r)[channel]);
    };
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const float across = x - static_cast<float>(left);
    const float down = y - static_cast<float>(top);
    const float upper = read(left, top) + (read(left + 1, top) - read(left, top)) * across;
    const float lower = read(left, top + 1) + (read(left + 1, top + 1) - read(left, top + 1)) * across;
    return upper + (lower - upper) * down;
}

/// The same as the linear read where both sides are even, in a fraction of its time.
ImageData HalvedEvenLevel(const ImageData& above) {
    ImageData level(above.width / 2, above.height / 2);
    for (int y = 0; y < level.height; ++y) {
        const Pixel* upper = above.pixels.data() + static_cast<std::size_t>(2 * y) * above.width;
        const Pixel* lower = upper + above.width;
        Pixel* out = &level.At(0, y);
        // Both source rows advance two pixels for each one written. Even sides ensure that the
        // last pair is complete and that `upper` ends exactly at its row's end.
        for (int x = 0; x < level.width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
                // Adding 2 rounds to the nearest, halves upwards, as `std::lround` does on the
                // slower path: 10, 10, 11 and 11 add up to 42, and 44 / 4 is 11.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            out[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return level;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Widening before the multiplication makes the pixel count a `std::size_t` product rather than an
// `int` one.
ImageData::ImageData(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Color ImageData::Sample(Vec2 uv) const {
    const Vec2 last(width - 1, height - 1);
    // Pixel centres lie at halves, hence the shift. In a picture 4 wide, u = 0.5 gives 4 * 0.5 -
    // 0.5 = 1.5, an even mix of columns 1 and 2. The picture must have at least one pixel.
    const Vec2 at = glm::clamp(uv * Vec2(width, height) - 0.5f, Vec2(0.0f), last);
    const glm::ivec2 low(at);
    // At the right or bottom edge both neighbours are the last pixel, so nothing beyond it is
    // read.
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const auto row = [&](int y) { return Lerp(At(low.x, y).ToColor(), At(high.x, y).ToColor(), at.x - low.x); };
    return Lerp(row(low.y), row(high.y), at.y - low.y);
}

ImageData ImageData::Resized(int newWidth, int newHeight) const {
    constexpr int kAlphaChannel = 3;
    ImageData resized(newWidth, newHeight);
    // The library filters in linear light and weights colours by alpha, so that the colour of
    // transparent pixels does not bleed into visible ones. A stride of 0 means tightly packed
    // rows. Neither picture may be empty, because `front()` is taken of both.
    stbir_resize_uint8_srgb(&pixels.front().r, width, height, 0, &resized.pixels.front().r, newWidth, newHeight, 0,
                            kChannels, kAlphaChannel, 0);
    return resized;
}

ImageData ImageData::NextLevel() const {
    const ImageData& above = *this;
    if (above.width % 2 == 0 && above.height % 2 == 0) return HalvedEvenLevel(above);
    // A side of 1 stays 1, so a 1 by 4 picture goes to 1 by 2 and then to 1 by 1.
    ImageData level(std::max(above.width / 2, 1), std::max(above.height / 2, 1));
    const float stepX = static_cast<float>(above.width) / static_cast<float>(level.width);
    const float stepY = static_cast<float>(above.height) / static_cast<float>(level.height);
    for (int y = 0; y < level.height; ++y) {
        const float fromY = (static_cast<float>(y) + 0.5f) * stepY - 0.5f;
        for (int x = 0; x < level.width; ++x) {
            // Maps the middle of the new pixel into the level above, in units where whole numbers
            // are pixel centres. From 5 wide to 2 the step is 2.5, and the reads fall at 0.75 and
            // 3.25.
            const float fromX = (static_cast<float>(x) + 0.5f) * stepX - 0.5f;
            std::uint8_t* channels = &level.At(x, y).r;
            for (int channel = 0; channel < 4; ++channel)
                channels[channel] = static_cast<std::uint8_t>(std::lround(Filtered(above, fromX, fromY, channel)));
        }
    }
    return level;
}

std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& file) {
    glm::ivec2 size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr) || !IsSaneSize(size.x, size.y)) return std::nullopt;
    return size;
}

std::optional<ImageData> ReadImage(const std::filesystem::path& file) {
    // The header is checked first, so a file that claims an enormous size is turned away before
    // its pixels are decoded.
    auto size = ReadImageSize(file);
    if (!size) return std::nullopt;
    stbi_uc* decoded = stbi_load(file.c_str(), &size->x, &size->y, nullptr, kChannels);
    return Adopt(decoded, size->x, size->y);
}

std::optional<ImageData> DecodeImage(std::span<const std::uint8_t> bytes) {
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr)) return std::nullopt;
    // Both checks must precede the decoding: the first bounds the memory it takes, the second
    // keeps undefined Huffman tables from it.
    if (!IsSaneSize(width, height) || !ScansUseDefinedTables(bytes)) return std::nullopt;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, kChannels);
    return Adopt(decoded, width, height);
}

void WriteImage(const std::filesystem::path& file, const ImageData& image) {
    // A bare file name has an empty parent path, for which there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const void* data = image.pixels.data();
    // The ending must match exactly; ".jpeg" gives a PNG. JPEG has no alpha, so that channel is
    // lost there. The final 0 for PNG is again the stride of tightly packed rows.
    const int written = file.extension() == ".jpg"
                            ? stbi_write_jpg(file.c_str(), image.width, image.height, kChannels, data, kJpegQuality)
                            : stbi_write_png(file.c_str(), image.width, image.height, kChannels, data, 0);
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
