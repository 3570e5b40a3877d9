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

std::string FileBytes(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

std::optional<ImageData> Decoded(const std::string& bytes) {
    return DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// A scan that names a Huffman table which no table segment defined: the decoder would read that table from memory as
// it finds it, and over some memory ends the program on an assertion. Such a picture is refused, whatever the memory
// holds, and the same picture with its tables in order decodes.
TEST(DamagedPicture, AScanOnATableThatTheFileNeverDefinedIsRefused) {
    const TempDir folder;
    WriteImage(folder.Path() / "a.jpg", ImageData(16, 8, {200, 40, 40, 255}));
    const std::string whole = FileBytes(folder.Path() / "a.jpg");
    const std::optional<ImageData> decoded = Decoded(whole);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);

    // The scan's header: marker, length, the number of components, then each component's number and tables.
    const std::size_t scan = whole.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    ASSERT_EQ(whole[scan + 4], 3);
    for (const char tables : {'\x31', '\x03', '\x13'}) {
        std::string damaged = whole;
        damaged[scan + 5 + 2 * 1 + 1] = tables;
        EXPECT_FALSE(Decoded(damaged)) << static_cast<int>(tables);
    }
}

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
