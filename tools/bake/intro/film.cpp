/*
 * Turns RGBA pictures into an MPEG-4 video file with FFmpeg's libraries. The constructor opens the
 * encoder and the container and writes the header; Add converts each picture into one reused frame
 * and passes it to the encoder, and the packets that come out go straight to the file. Finish must
 * follow the last Add, since it fetches the packets still held back and writes the trailer.
 * Destroying a film without it only frees the resources and leaves the file incomplete.
 */
#include "bake/intro/film.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/core/error.h"

namespace bake {
namespace {

constexpr int kBitsPerSecond = 5'000'000;

// FFmpeg reports failure as a negative number, while zero and above mean success.
void Check(int status, const char* step) {
    if (status < 0) engine::Fail("cannot {} the video (error {})", step, status);
}

}  // namespace

struct Film::Encoder {
    // Also runs when Film's constructor throws halfway, so the container may still be null. The
    // file is closed first because the container holds the pointer to it.
    ~Encoder() {
        sws_freeContext(converter);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (container) avio_closep(&container->pb);
        avformat_free_context(container);
    }

    /// A null picture drains the encoder.
    void Send(const AVFrame* picture) {
        // One picture may yield no packet or several, so the loop takes packets until the encoder
        // has none ready.
        Check(avcodec_send_frame(codec, picture), "encode");
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Timestamps leave the encoder counted in pictures, but writing the header may give
            // the stream a finer unit. At 30 pictures a second and a stream unit of 1/15360,
            // picture 3 moves from 3 to 1536.
            av_packet_rescale_ts(packet, codec->time_base, container->streams[0]->time_base);
            Check(av_interleaved_write_frame(container, packet), "write");
        }
    }

    AVFormatContext* container = nullptr;
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* converter = nullptr;
};

Film::Film(const std::filesystem::path& file, int width, int height, int framesPerSecond)
    : encoder(std::make_unique<Encoder>()) {
    AVCodecContext& codec = *encoder->codec;
    AVFrame& frame = *encoder->frame;
    frame.width = codec.width = width;
    frame.height = codec.height = height;
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    frame.pts = 0;
    codec.time_base = {1, framesPerSecond};
    codec.bit_rate = kBitsPerSecond;
    // Puts the codec's headers in the container instead of the stream, as MP4 expects. It has to
    // be set before the encoder opens, and the parameters are copied to the stream after that so
    // that they include those headers.
    codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(&codec, nullptr, nullptr), "set up");
    Check(av_frame_get_buffer(&frame, 0), "set up");
    encoder->converter = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, codec.pix_fmt, SWS_BILINEAR,
                                        nullptr, nullptr, nullptr);

    Check(avformat_alloc_output_context2(&encoder->container, nullptr, nullptr, file.c_str()), "create");
    AVStream* stream = avformat_new_stream(encoder->container, nullptr);
    stream->time_base = codec.time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, &codec), "create");
    Check(avio_open(&encoder->container->pb, file.c_str(), AVIO_FLAG_WRITE), "create");
    Check(avformat_write_header(encoder->container, nullptr), "write");
}

// Defined here because unique_ptr needs the complete Encoder to delete it.
Film::~Film() = default;

void Film::Add(const engine::ImageData& picture) {
    AVFrame* frame = encoder->frame;
    // The encoder may still refer to the buffer of the last picture; this gives the frame a new
    // one in that case.
    Check(av_frame_make_writable(frame), "encode");
    const std::uint8_t* const rows[4] = {reinterpret_cast<const std::uint8_t*>(picture.pixels.data())};
    // Four bytes a pixel, with no padding between rows.
    const int strides[4] = {picture.width * 4};
    sws_scale(encoder->converter, rows, strides, 0, picture.height, frame->data, frame->linesize);
    encoder->Send(frame);
    ++frame->pts;
}

void Film::Finish() {
    encoder->Send(nullptr);
    Check(av_write_trailer(encoder->container), "write");
}

}  // namespace bake
