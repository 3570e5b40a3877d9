// The video decoder's module: the only code that links the codec libraries (see video_codec.h).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/video/video_codec.h"

namespace engine::video_codec {
namespace {

/// One stream of a file, decoded frame by frame.
class Track final : public PictureTrack {
public:
    // Any step that fails returns early and leaves `stream` null, which is how IsOpen tells the
    // caller; the destructor frees whatever was made by then.
    Track(const std::filesystem::path& file, AVMediaType type) {
        av_log_set_level(AV_LOG_ERROR);
        // Naming the format keeps a playlist in disguise from opening other files or addresses.
        if (avformat_open_input(&container, ("file:" + file.string()).c_str(), av_find_input_format("mp4"), nullptr) <
            0)
            return;
        const AVCodec* codec = nullptr;
        // Also picks the decoder; negative if the file has no such stream or no decoder fits it.
        const int index = av_find_best_stream(container, type, -1, -1, &codec, 0);
        if (index < 0) return;
        decoder = avcodec_alloc_context3(codec);
        if (avcodec_parameters_to_context(decoder, container->streams[index]->codecpar) < 0) return;
        // Set last, so a non-null `stream` means that every step before it succeeded.
        if (avcodec_open2(decoder, codec, nullptr) == 0) stream = container->streams[index];
    }
    Track(const Track&) = delete;

    // Also runs for a track that opened halfway, as each of these calls accepts a null pointer.
    // The stream belongs to the container and goes with it.
    ~Track() override {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&container);
    }

    bool IsOpen() const { return stream != nullptr; }
    double Length() const override { return static_cast<double>(stream->duration) * av_q2d(stream->time_base); }
    /// When the current frame gives way to the next.
    double FrameEnd() const override {
        // A frame without a duration counts as one tick, so that its end still lies after its
        // start.
        const std::int64_t period = frame->pkt_duration > 0 ? frame->pkt_duration : 1;
        // With a time base of 1/30000, a frame at 3000 that lasts 1000 ends at 4000 ticks, about
        // 0.133 seconds.
        return static_cast<double>(frame->best_effort_timestamp + period) * av_q2d(stream->time_base);
    }
    // The reference stays good as long as the track, but NextFrame replaces what it shows.
    const AVFrame& Frame() const { return *frame; }

    /// False at the end of the stream, or where it is damaged.
    bool NextFrame() override {
        int result = 0;
        // EAGAIN means that the decoder wants more input: one frame may need several packets, and
        // packets of other streams are skipped on the way.
        while ((result = avcodec_receive_frame(decoder, frame)) == AVERROR(EAGAIN)) {
            const bool more = av_read_frame(container, packet) >= 0;
            const bool ours = !more || packet->stream_index == stream->index;
            // Once nothing more can be read, a null packet makes the decoder give out the frames
            // it still holds and then report the end, which leaves the loop.
            const bool refused = ours && avcodec_send_packet(decoder, more ? packet : nullptr) < 0;
            // Comes before the return, so that a refused packet is released too.
            av_packet_unref(packet);
            if (refused) return false;
        }
        return result == 0;
    }

    std::optional<ImageData> FrameAsImage() override {
        // Reuses the scaler while size and format stay the same; otherwise the old one is freed,
        // so the result must replace it.
        scaler =
            sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                 frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
        if (!scaler) return std::nullopt;
        // Filled in place: the module has only the header of the program's pictures.
        ImageData image;
        image.width = frame->width;
        image.height = frame->height;
        // The converter writes whole blocks of pixels, and may run past the end of the last row.
        const std::size_t size = static_cast<std::size_t>(frame->width) * frame->height;
        image.pixels.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
        // RGBA is packed, so only the first plane is used.
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(image.pixels.data())};
        const int strides[4] = {4 * frame->width};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        image.pixels.resize(size);
        return image;
    }

private:
    AVFormatContext* container = nullptr;
    AVCodecContext* decoder = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
};

std::unique_ptr<PictureTrack> OpenPictures(const std::filesystem::path& file) {
    auto track = std::make_unique<Track>(file, AVMEDIA_TYPE_VIDEO);
    if (!track->IsOpen()) track.reset();
    return track;
}

// Decodes the whole track into memory. The first frame is decoded ahead of the loop because it
// gives the sample rate.
std::optional<Sound> ReadSound(const std::filesystem::path& file) {
    constexpr int kChannels = 2;
    Track track(file, AVMEDIA_TYPE_AUDIO);
    if (!track.IsOpen() || !track.NextFrame()) return std::nullopt;

    const AVFrame& frame = track.Frame();
    const int rate = frame.sample_rate;
    const std::unique_ptr<SwrContext, void (*)(SwrContext*)> converter(swr_alloc(),
                                                                       [](SwrContext* c) { swr_free(&c); });
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> stereo(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    Sound sound{.channels = kChannels, .rate = rate};
    do {
        // Clears the settings along with the old samples, so they are set anew each round; the
        // converter then allocates a fitting buffer.
        av_frame_unref(stereo.get());
        av_channel_layout_default(&stereo->ch_layout, kChannels);
        stereo->format = AV_SAMPLE_FMT_S16;
        stereo->sample_rate = rate;
        // The first call sets the converter up from the two frames. A later failure keeps the
        // sound converted so far.
        if (swr_convert_frame(converter.get(), stereo.get(), &frame) < 0) break;
        // Both channels alternate in the first plane: 1024 samples per channel make 2048 values.
        const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
        sound.samples.insert(sound.samples.end(), first, first + kChannels * stereo->nb_samples);
    } while (track.NextFrame());
    return sound;
}

constexpr Codec kCodec{.openPictures = &OpenPictures, .readSound = &ReadSound};

}  // namespace
}  // namespace engine::video_codec

// C linkage keeps the name as `kEntry` spells it, for dlsym to find.
extern "C" __attribute__((visibility("default"))) const engine::video_codec::Codec* ringcraft_video_codec() {
    return &engine::video_codec::kCodec;
}
