#include <gtest/gtest.h>

#include "engine/assets/image_data.h"

namespace engine {
namespace {

ImageData Grey(int width, int height, std::vector<std::uint8_t> values) {
    ImageData image(width, height);
    for (std::size_t i = 0; i < values.size(); ++i) image.pixels[i] = {values[i], values[i], values[i], values[i]};
    return image;
}

std::vector<std::uint8_t> Reds(const ImageData& image) {
    std::vector<std::uint8_t> reds;
    for (const Pixel& pixel : image.pixels) reds.push_back(pixel.r);
    return reds;
}

struct LevelCase {
    const char* what;
    ImageData above;
    glm::ivec2 size;
    std::vector<std::uint8_t> expected;
};

// The levels stand in for the ones that the graphics driver would build, so each pixel is the linear read of the level
// above at the middle of its area: a rounded mean of four on even sides, and a weighted read on odd ones.
TEST(ImageLevels, EachPixelIsTheLinearReadOfTheLevelAbove) {
    const std::vector<LevelCase> cases{
        {"even sides average four, rounding halves up", Grey(4, 2, {0, 1, 10, 20, 2, 2, 30, 40}), {2, 1}, {1, 25}},
        {"an odd square keeps its middle", Grey(3, 3, {9, 9, 9, 9, 100, 9, 9, 9, 9}), {1, 1}, {100}},
        {"a column stays one wide", Grey(1, 4, {0, 100, 200, 250}), {1, 2}, {50, 225}},
        {"an odd row reads between its pixels", Grey(5, 1, {0, 100, 200, 40, 0}), {2, 1}, {75, 30}},
        {"the last level is one pixel", Grey(1, 1, {77}), {1, 1}, {77}},
    };
    for (const LevelCase& level : cases) {
        const ImageData next = level.above.NextLevel();
        EXPECT_EQ(glm::ivec2(next.width, next.height), level.size) << level.what;
        EXPECT_EQ(Reds(next), level.expected) << level.what;
    }
}

TEST(ImageLevels, ChannelsAreFilteredApart) {
    ImageData image(2, 2);
    image.pixels = {{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 255}, {0, 0, 0, 0}};
    EXPECT_EQ(image.NextLevel().pixels.front(), (Pixel{64, 64, 64, 128}));
}

}  // namespace
}  // namespace engine
