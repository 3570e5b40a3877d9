// Damaged pictures, as a web address may serve in place of an avatar: decoding never reads or writes out of bounds
// (the sanitize preset tells), and what it answers is whole. The long run stays out of the suite.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/assets/image_data.h"
#include "support/mutator.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

class ImageFuzz : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, ImageFuzz, testing::Range(0, 4));

TEST_P(ImageFuzz, DISABLED_ADamagedPictureDecodesWholeOrNotAtAll) {
    const TempDir folder;
    ImageData picture(40, 30);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 90, 255};
    std::vector<std::string> seeds;
    for (const char* name : {"a.png", "a.jpg"}) {
        WriteImage(folder.Path() / name, picture);
        seeds.push_back((std::ostringstream() << std::ifstream(folder.Path() / name, std::ios::binary).rdbuf()).str());
    }
    Mutator mutator(FuzzSeed(GetParam()));
    for (int round = 0; round < 20000; ++round) {
        const std::string bytes = mutator.Mutate(seeds[round % seeds.size()]);
        const auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        if (const std::optional<ImageData> decoded = DecodeImage({data, bytes.size()})) {
            ASSERT_EQ(decoded->pixels.size(), static_cast<std::size_t>(decoded->width) * decoded->height) << round;
        }
    }
}

}  // namespace
}  // namespace engine
