#include "engine/video/video_decoder.h"

#include <dlfcn.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/video/video_codec.h"

namespace engine {
namespace {

/// Beside the data folder, as in the build tree and where the game is installed.
std::filesystem::path ModuleFile() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / "ringcraft" /
           "libringcraft_video.so";
}

/// Loaded on the first video and kept to the end of the process, since what it made may live that long. Null, with a
/// warning once, where it cannot be loaded: the game then plays no video.
const video_codec::Codec* Codec() {
    static const video_codec::Codec* const codec = []() -> const video_codec::Codec* {
        const std::filesystem::path file = ModuleFile();
        void* const module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto entry = module ? reinterpret_cast<video_codec::Entry>(dlsym(module, video_codec::kEntry)) : nullptr;
        if (entry) return entry();
        LogWarning("Videos cannot be played: {}", module ? "the video module is not the game's" : dlerror());
        return nullptr;
    }();
    return codec;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    const video_codec::Codec* const codec = Codec();
    std::unique_ptr<video_codec::PictureTrack> track = codec ? codec->openPictures(file) : nullptr;
    return std::unique_ptr<VideoDecoder>(track ? new VideoDecoder(std::move(track)) : nullptr);
}

VideoDecoder::VideoDecoder(std::unique_ptr<video_codec::PictureTrack> track) : track(std::move(track)) {}

VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::Length() const {
    return static_cast<float>(track->Length());
}

std::optional<ImageData> VideoDecoder::PictureAt(double seconds) {
    if (seconds < nextPictureAt) return std::nullopt;
    while (nextPictureAt <= seconds) {
        if (!track->NextFrame()) return std::nullopt;
        nextPictureAt = track->FrameEnd();
    }
    return track->FrameAsImage();
}

Asset<AudioClip> VideoDecoder::ReadSound(const std::filesystem::path& file) {
    const video_codec::Codec* const codec = Codec();
    std::optional<video_codec::Sound> sound = codec ? codec->readSound(file) : std::nullopt;
    if (!sound) return nullptr;
    return std::make_shared<AudioClip>(file.stem().string(), std::move(sound->samples), sound->channels, sound->rate);
}

}  // namespace engine
