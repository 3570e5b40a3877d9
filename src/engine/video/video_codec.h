#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/image_data.h"

/// What the video decoder's own module offers. The module links the codec libraries, which a game that plays no
/// video would otherwise load at every start, so the game loads it on the first video. It uses nothing of the
/// program's own code: whatever crosses is made from headers alone.
namespace engine::video_codec {

/// One picture track of a file, decoded from front to back.
class PictureTrack {
public:
    virtual ~PictureTrack() = default;

    /// In seconds.
    virtual double Length() const = 0;
    /// Moves to the next picture; false at the end of the track, or where it is damaged.
    virtual bool NextFrame() = 0;
    /// When the current picture gives way to the next, in seconds.
    virtual double FrameEnd() const = 0;
    virtual std::optional<ImageData> FrameAsImage() = 0;
};

struct Sound {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int rate = 0;
};

struct Codec {
    /// Null if the file holds no video that can be played.
    std::unique_ptr<PictureTrack> (*openPictures)(const std::filesystem::path& file);
    /// The sound track as stereo; nothing if it has none.
    std::optional<Sound> (*readSound)(const std::filesystem::path& file);
};

/// The name of the function that the module exports, of the type `Entry`.
inline constexpr const char* kEntry = "ringcraft_video_codec";
using Entry = const Codec* (*)();

}  // namespace engine::video_codec
