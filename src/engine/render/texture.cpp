/*
 * Holds a picture's size from the start but a file's pixels only on demand. `Load` asks for the
 * size alone, `Pixels` fills the mutable cache, and `ReleasePixels` empties it again. The
 * revision, raised by every change, decides whether that cache may be dropped.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

std::shared_ptr<Texture> Texture::Load(Resources& resources, std::string_view name) {
    for (const char* ending : {".png", ".jpg"}) {
        const auto file = resources.Find(std::string(name) + ending);
        const auto size = file ? ReadImageSize(*file) : std::nullopt;
        if (!size) continue;
        auto texture = std::make_shared<Texture>();
        texture->name = name.substr(name.rfind('/') + 1);
        texture->file = *file;
        texture->size = *size;
        return texture;
    }
    return nullptr;
}

std::shared_ptr<Texture> Texture::FromImage(ImageData image, std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->size = {image.width, image.height};
    texture->image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->size = {std::max(width, 1), std::max(height, 1)};
    texture->renderTarget = true;
    return texture;
}

const ImageData& Texture::Pixels() const {
    if (!image.pixels.empty()) return image;
    std::optional<ImageData> decoded = file.empty() ? std::nullopt : ReadImage(file);
    // A decoded picture counts only if it matches the size that `Load` found. Otherwise an image
    // of the recorded size takes its place, so the pixels agree with `Width` and `Height`.
    if (decoded && glm::ivec2(decoded->width, decoded->height) == size) return image = std::move(*decoded);
    if (!file.empty()) LogWarning("The picture {} is damaged", file.string());
    return image = ImageData(size.x, size.y);
}

ImageData& Texture::EditPixels() {
    Pixels();
    ++revision;
    return image;
}

void Texture::SetPixels(ImageData replacement) {
    size = {replacement.width, replacement.height};
    image = std::move(replacement);
    ++revision;
}

void Texture::ReleasePixels() const {
    // Pixels that were edited or never had a file could not be read again, so they stay.
    if (!file.empty() && revision == 0) image = {};
}

}  // namespace engine
