/*
 * Moves the playback time on each frame and leaves decoding to background tasks, whose results it
 * picks up in later frames. Play opens the file and decodes the first picture itself; from then on
 * OnFrame keeps at most one picture task running, since the decoder serves one thread at a time. A
 * second task reads the whole sound, which joins in at the position reached by then.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

bool HasArrived(const auto& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

RC_COMPONENT(VideoPlayer) {
    RC_FIELDS(video, playOnEnable, ended);
    RC_OPTIONAL(screen, speaker);
    RC_OPERATIONS(Play, Stop, IsPlaying);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::Play() {
    Stop();
    playing = true;
    position = length = 0.0f;
    const std::optional<std::filesystem::path> file = fromFile ? fromFile : Service<Resources>().Find(video);
    if (file) decoder = VideoDecoder::Open(*file);
    // `playing` stays true with a length of 0, so the next OnFrame stops and calls `ended`.
    if (!decoder) return LogWarning("The video \"{}\" cannot be played", video);

    length = decoder->Length();
    Show(decoder->PictureAt(0.0));
    if (speaker) soundTrack = std::async(std::launch::async, VideoDecoder::ReadSound, *file);
}

void VideoPlayer::PlayFile(std::filesystem::path path) {
    fromFile = std::move(path);
    Play();
}

void VideoPlayer::Stop() {
    if (playing && speaker) speaker->Stop();
    playing = false;
    // Letting go of a future from std::async waits for its task, so no decoding is left running
    // when Stop returns.
    nextPicture = {};
    soundTrack = {};
    decoder.reset();
}

void VideoPlayer::OnFrame() {
    if (!playing) return;
    position += Time().RealDelta();
    if (position >= length) {
        Stop();
        return ended();
    }

    if (HasArrived(soundTrack)) {
        // Taking the result empties the future, so the sound starts once per play.
        speaker->clip = soundTrack.get();
        speaker->PlayFrom(position);
    }
    if (HasArrived(nextPicture)) Show(nextPicture.get());
    if (!nextPicture.valid()) nextPicture = std::async(std::launch::async, &VideoDecoder::PictureAt, decoder, position);
}

void VideoPlayer::Show(std::optional<ImageData> image) {
    if (!image) return;
    if (picture)
        picture->SetPixels(std::move(*image));
    else
        picture = Texture::FromImage(std::move(*image), video);
    if (screen) screen->picture = picture;
}

}  // namespace engine
