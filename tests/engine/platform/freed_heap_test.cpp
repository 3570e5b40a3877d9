#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/display.h"
#include "engine/platform/machine.h"
#include "support/test_game.h"

namespace engine {
namespace {

/// What drawing one frame gave back to the system, in MB.
double GivenBack(Display& display) {
    const double before = ResidentMegabytes();
    display.DrawFrame();
    return before - ResidentMegabytes();
}

// A scene leaves freed blocks among those that the run keeps: the allocator holds on to them, resident, however many.
TEST(FreedHeap, GoesBackToTheSystemOnceTheNextSceneIsShown) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitiser keeps a heap of its own";
#endif
    KeepHeapLean();
    TestGame game{[](WorldConfig& config) { config.screenSize = {64, 64}; }};
    Display& display = game.Service<Display>();
    display.DrawFrame();

    // 64 MB in blocks small enough for the heap, each followed by a small one that stays, so that none of the freed
    // memory lies at the heap's end, where the allocator would give it back by itself.
    constexpr std::size_t kBlockBytes = 256 << 10;
    constexpr int kBlocks = 256;
    std::vector<std::unique_ptr<char[]>> freed;
    std::vector<std::unique_ptr<char[]>> kept;
    for (int block = 0; block < kBlocks; ++block) {
        freed.push_back(std::make_unique<char[]>(kBlockBytes));
        kept.push_back(std::make_unique<char[]>(64));
    }
    freed.clear();
    EXPECT_GT(MeasureHeap().kept, 60.0);

    // Giving pages back costs the frames that use them again, so a frame within a scene keeps them.
    EXPECT_LT(GivenBack(display), 16.0);
    game.LoadText("- {name: Next}");
    EXPECT_GT(GivenBack(display), 48.0);
}

}  // namespace
}  // namespace engine
