#include "engine/ui/painter.h"
#include "engine/platform/display.h"
#include "engine/render/screen.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace engine {
namespace {

/// A white line painted along the inside of a 40 pixel shape on a black 64 pixel screen, its left edge half way across
/// a column of pixels: the grey of the row of pixels that crosses the middle of the left side, from outside in.
std::vector<int> AcrossTheLeftSide(float radius, float width) {
    TestGame game{[](WorldConfig& config) { config.screenSize = {64, 64}; }};
    GlyphAtlas atlas(game.Service<Ui>().GetFonts());
    game.Service<Screen>().paintOverlay = [&](DrawList& list) {
        Painter painter(list, atlas);
        painter.Begin({.toScreen = {.origin = {32.5f, 32.5f}}, .clip = {{0.0f, 0.0f}, {64.0f, 64.0f}}});
        painter.Stroke({.size = {40.0f, 40.0f}, .radius = radius}, width, {});
    };
    const ImageData image = game.Service<Display>().Screenshot();
    std::vector<int> greys;
    for (int x = 11; x <= 13 + CeilToInt(width); ++x) greys.push_back(image.At(x, 31).g);
    return greys;
}

TEST(Painter, AStrokeIsWholeBetweenItsEdgesAndSoftOverAPixelAtEach) {
    struct Case {
        float radius, width;
        std::vector<int> greys;
    };
    // The middle of the first column lies on the outer edge, and that of the column past the width on the inner one.
    const Case kCases[] = {
        {0.0f, 3.0f, {0, 128, 255, 255, 128, 0}},
        {20.0f, 3.0f, {0, 128, 255, 255, 128, 0}},
        {8.0f, 1.0f, {0, 128, 128, 0}},
        {20.0f, 6.0f, {0, 128, 255, 255, 255, 255, 255, 128, 0}},
        {2.0f, 3.0f, {0, 128, 255, 255, 128, 0}},
        {0.0f, 17.0f, {0, 128, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 128, 0}},
    };
    for (const Case& test : kCases) {
        const std::vector<int> greys = AcrossTheLeftSide(test.radius, test.width);
        ASSERT_EQ(greys.size(), test.greys.size());
        for (size_t i = 0; i < greys.size(); ++i)
            EXPECT_NEAR(greys[i], test.greys[i], 2)
                << "radius " << test.radius << ", width " << test.width << ", " << i;
    }
}

}  // namespace
}  // namespace engine
