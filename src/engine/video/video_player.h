#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/image_data.h"
#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioSource;
class Image;
class Texture;
class VideoDecoder;

/// Plays a short MP4 into a texture, on the game's real (unscaled) time. Pictures are decoded off the frame's path and
/// dropped when the decoder falls behind. Hiding or disabling the player stops it.
class VideoPlayer : public Component {
public:
    /// The resource name, with its extension.
    std::string video;
    bool playOnEnable = false;
    /// Where the picture shows, and where the sound track plays.
    Handle<Image> screen;
    Handle<AudioSource> speaker;
    /// When it has played to its end; not after Stop. A video that is missing or cannot be read ends in the next frame.
    Actions ended;

    VideoPlayer();
    ~VideoPlayer() override;

    /// From the start.
    void Play();
    /// Plays a file of the profile's, such as a download, in place of the resource.
    void PlayFile(std::filesystem::path path);
    /// Takes that file for the next plays.
    void UseFile(std::filesystem::path path) { fromFile = std::move(path); }
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Null until a video has played; keeps the last picture afterwards.
    const Asset<Texture>& Picture() const { return picture; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;
    void Show(std::optional<ImageData> image);

    std::optional<std::filesystem::path> fromFile;
    bool playing = false;
    float position = 0.0f;
    float length = 0.0f;
    Asset<Texture> picture;
    std::shared_ptr<VideoDecoder> decoder;
    std::future<std::optional<ImageData>> nextPicture;
    std::future<Asset<AudioClip>> soundTrack;
};

}  // namespace engine
