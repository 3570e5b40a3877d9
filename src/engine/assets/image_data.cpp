#include "engine/assets/image_data.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;
constexpr int kJpegQuality = 90;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings): >= 0
}

bool IsSaneSize(int width, int height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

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
    const auto read = [&](int column, int row) {
        const Pixel pixel = above.At(std::clamp(column, 0, above.width - 1), std::clamp(row, 0, above.height - 1));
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
        for (int x = 0; x < level.width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel;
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

ImageData::ImageData(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Color ImageData::Sample(Vec2 uv) const {
    const Vec2 last(width - 1, height - 1);
    const Vec2 at = glm::clamp(uv * Vec2(width, height) - 0.5f, Vec2(0.0f), last);
    const glm::ivec2 low(at);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const auto row = [&](int y) { return Lerp(At(low.x, y).ToColor(), At(high.x, y).ToColor(), at.x - low.x); };
    return Lerp(row(low.y), row(high.y), at.y - low.y);
}

ImageData ImageData::Resized(int newWidth, int newHeight) const {
    constexpr int kAlphaChannel = 3;
    ImageData resized(newWidth, newHeight);
    stbir_resize_uint8_srgb(&pixels.front().r, width, height, 0, &resized.pixels.front().r, newWidth, newHeight, 0,
                            kChannels, kAlphaChannel, 0);
    return resized;
}

ImageData ImageData::NextLevel() const {
    const ImageData& above = *this;
    if (above.width % 2 == 0 && above.height % 2 == 0) return HalvedEvenLevel(above);
    ImageData level(std::max(above.width / 2, 1), std::max(above.height / 2, 1));
    const float stepX = static_cast<float>(above.width) / static_cast<float>(level.width);
    const float stepY = static_cast<float>(above.height) / static_cast<float>(level.height);
    for (int y = 0; y < level.height; ++y) {
        const float fromY = (static_cast<float>(y) + 0.5f) * stepY - 0.5f;
        for (int x = 0; x < level.width; ++x) {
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
    if (!IsSaneSize(width, height)) return std::nullopt;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, kChannels);
    return Adopt(decoded, width, height);
}

void WriteImage(const std::filesystem::path& file, const ImageData& image) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const void* data = image.pixels.data();
    const int written = file.extension() == ".jpg"
                            ? stbi_write_jpg(file.c_str(), image.width, image.height, kChannels, data, kJpegQuality)
                            : stbi_write_png(file.c_str(), image.width, image.height, kChannels, data, 0);
    if (!written) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
