#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/image_data.h"
#include "engine/core/handle.h"

namespace engine {

class AudioClip;

namespace video_codec {
class PictureTrack;
}

/// Reads the pictures of an MP4 file from front to back. For one thread at a time. The codec libraries are loaded with
/// the first file opened.
class VideoDecoder {
public:
    /// Null if the file holds no video that can be played.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);
    /// The file's sound track as stereo; null if it has none.
    static Asset<AudioClip> ReadSound(const std::filesystem::path& file);

    ~VideoDecoder();

    /// In seconds.
    float Length() const;
    /// The picture that shows at `seconds`; nothing if that is still the one returned last, or the file has ended.
    std::optional<ImageData> PictureAt(double seconds);

private:
    explicit VideoDecoder(std::unique_ptr<video_codec::PictureTrack> track);

    std::unique_ptr<video_codec::PictureTrack> track;
    double nextPictureAt = 0.0;
};

}  // namespace engine
