#include "engine/assets/image_data.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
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
