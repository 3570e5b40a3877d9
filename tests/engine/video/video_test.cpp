extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstring>

#include "engine/render/texture.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "support/test_game.h"

namespace engine {
namespace {

// Both sizes are even, as YUV420P halves them for its colour planes. Neither is a multiple of 16,
// the block size of MPEG-4, so the coded picture is larger than the shown one.
constexpr int kWidth = 34;
constexpr int kHeight = 18;
constexpr int kPictures = 10;

/// One second of video: five black pictures, then five white ones.
void WriteVideo(const std::filesystem::path& file) {
    AVFormatContext* container = nullptr;
    avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    frame->width = encoder->width = kWidth;
    frame->height = encoder->height = kHeight;
    frame->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, kPictures};
    // The mp4 format keeps the codec's headers in the container. The flag must be set before
    // avcodec_open2, and the parameters copied after it, so that they carry those headers.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(encoder, nullptr, nullptr);
    av_frame_get_buffer(frame, 0);
    AVStream* stream = avformat_new_stream(container, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE);
    EXPECT_GE(avformat_write_header(container, nullptr), 0);

    for (frame->pts = 0; frame->pts < kPictures; ++frame->pts) {
        // The encoder may still hold the buffer of the picture before; without this call the new
        // one could overwrite it.
        av_frame_make_writable(frame);
        // In limited-range video 16 is black and 235 white, and 128 is chroma without colour. A
        // line in memory can be wider than the picture, so linesize is used to fill it.
        std::memset(frame->data[0], frame->pts < kPictures / 2 ? 16 : 235, frame->linesize[0] * kHeight);
        for (const int plane : {1, 2}) std::memset(frame->data[plane], 128, frame->linesize[plane] * kHeight / 2);
        avcodec_send_frame(encoder, frame);
        avcodec_receive_packet(encoder, packet);
        packet->duration = 1;
        // The muxer may change the stream's time base when it writes the header, so times are
        // converted from tenths of a second to the one it chose.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        av_interleaved_write_frame(container, packet);
    }
    // The trailer completes the mp4 index, so it is written while the file is open. Freeing the
    // container does not close the file.
    av_write_trailer(container);
    avio_closep(&container->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avformat_free_context(container);
}

TEST(VideoDecoder, GivesThePictureOfEachMomentOnceAndSkipsThoseBetween) {
    const TempDir folder;
    WriteVideo(folder.Path() / "a.mp4");
    const auto decoder = VideoDecoder::Open(folder.Path() / "a.mp4");
    ASSERT_TRUE(decoder);
    // Pictures change every 0.1 seconds: 0.41 and 0.49 lie in the fifth, still black, which is
    // given once, and 0.51 in the sixth, the first white one. The bounds leave room for lossy
    // coding.
    EXPECT_LT(decoder->PictureAt(0.41).value().At(5, 5).g, 10);
    EXPECT_FALSE(decoder->PictureAt(0.49));
    EXPECT_GT(decoder->PictureAt(0.51).value().At(5, 5).g, 245);
    EXPECT_FALSE(decoder->PictureAt(2.0));
}

TEST(VideoPlayer, EndsOnceAfterItsLengthOrAtOnceIfItCannotPlay) {
    const TempDir data;
    data.Write("content/junk.mp4", "not a video");
    WriteVideo(data.Path() / "content/good.mp4");
    TestGame game([&](WorldConfig& config) { config.dataDir = data.Path(); });
    game.LoadText("- {name: Screen, VideoPlayer: {}}");
    VideoPlayer& player = game.Get<VideoPlayer>();
    int ends = 0;
    player.ended.Add([&] { ++ends; });

    for (const auto& [video, seconds] : {std::pair{"good.mp4", 1.0}, {"junk.mp4", 0.0}, {"missing.mp4", 0.0}}) {
        const double start = game.World().Time().RealNow();
        player.video = video;
        player.Play();
        game.WaitUntil([&] { return !player.IsPlaying(); }, 3);
        EXPECT_NEAR(game.World().Time().RealNow() - start, seconds, 0.04) << video;
    }
    // The extra steps would reveal an end told twice. The picture still has the width of good.mp4
    // after two videos that could not play.
    game.Step(5);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(player.Picture()->Width(), kWidth);
}

}  // namespace
}  // namespace engine
