#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// An sRGB colour with straight alpha, as files and the graphics card hold it.
struct Pixel {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Pixel From(Color color);
    Color ToColor() const { return Color::Bytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Rows run from the top, and the texture coordinate (0, 0) is the top left corner.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    ImageData() = default;
    ImageData(int width, int height, Pixel fill = {0, 0, 0, 0});

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// The filtered colour at a texture coordinate, clamped at the edges.
    Color Sample(Vec2 uv) const;
    ImageData Resized(int newWidth, int newHeight) const;
    /// The next smaller level of detail, half as wide and half as high (at least one pixel), each pixel read linearly
    /// from the middle of the area of this picture that it covers, as a graphics driver builds one.
    ImageData NextLevel() const;
};

/// Reads a PNG or JPEG; nothing when it is missing, damaged or absurdly large.
std::optional<ImageData> ReadImage(const std::filesystem::path& file);
std::optional<ImageData> DecodeImage(std::span<const std::uint8_t> bytes);
/// Width and height, from the file's header alone.
std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& file);

/// Writes a JPEG for the ending ".jpg" and a PNG otherwise, making the folders on the way. Throws when it cannot.
void WriteImage(const std::filesystem::path& file, const ImageData& image);

}  // namespace engine
