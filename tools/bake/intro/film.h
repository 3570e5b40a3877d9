#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/image_data.h"

namespace bake {

/// Encodes pictures of one size into a silent MPEG-4 file. Throws when the encoder refuses.
class Film {
public:
    Film(const std::filesystem::path& file, int width, int height, int framesPerSecond);
    ~Film();

    void Add(const engine::ImageData& picture);
    void Finish();

private:
    struct Encoder;

    std::unique_ptr<Encoder> encoder;
};

}  // namespace bake
