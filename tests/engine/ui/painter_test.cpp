#include "engine/ui/painter.h"

#include <functional>

#include "engine/platform/display.h"
#include "engine/render/screen.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace engine {
namespace {

/// White paint on a 40 pixel shape on a black 64 pixel screen, the shape's left edge half way across a column of
/// pixels: the greys of `count` pixels along the row that crosses the middle of the left side, from outside in.
std::vector<int> AcrossTheLeftSide(const std::function<void(Painter&)>& paint, int count) {
    TestGame game{[](WorldConfig& config) { config.screenSize = {64, 64}; }};
    GlyphAtlas atlas(game.Service<Ui>().GetFonts());
    game.Service<Screen>().paintOverlay = [&](DrawList& list) {
        Painter painter(list, atlas);
        painter.Begin({.toScreen = {.origin = {32.5f, 32.5f}}, .clip = {{0.0f, 0.0f}, {64.0f, 64.0f}}});
        paint(painter);
    };
    const ImageData image = game.Service<Display>().Screenshot();
    std::vector<int> greys;
    for (int x = 11; x < 11 + count; ++x) greys.push_back(image.At(x, 31).g);
    return greys;
}

void ExpectGreys(const std::vector<int>& greys, const std::vector<int>& expected, const std::string& what) {
    ASSERT_EQ(greys.size(), expected.size());
    for (size_t i = 0; i < greys.size(); ++i) EXPECT_NEAR(greys[i], expected[i], 2) << what << ", pixel " << i;
}

TEST(Painter, AStrokeIsWholeBetweenItsEdgesAndSoftOverAPixelAtEach) {
    struct Case {
        float radius, width;
        std::vector<int> greys;
    };
    // The middle of the second pixel lies on the outer edge, and that of the pixel past the width on the inner one.
    const Case kCases[] = {
        {0.0f, 3.0f, {0, 128, 255, 255, 128, 0}},
        {20.0f, 3.0f, {0, 128, 255, 255, 128, 0}},
        {8.0f, 1.0f, {0, 128, 128, 0}},
        {20.0f, 6.0f, {0, 128, 255, 255, 255, 255, 255, 128, 0}},
        {0.0f, 17.0f, {0, 128, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 128, 0}},
        // Corners too tight for one band.
        {2.0f, 3.0f, {0, 128, 255, 255, 128, 0}},
    };
    for (const Case& test : kCases) {
        const auto paint = [&](Painter& painter) {
            painter.Stroke({.size = {40.0f, 40.0f}, .radius = test.radius}, test.width, {});
        };
        ExpectGreys(AcrossTheLeftSide(paint, static_cast<int>(test.greys.size())), test.greys,
                    fmt::format("radius {}, width {}", test.radius, test.width));
    }
}

TEST(Painter, AFillIsSoftOverAPixelAtItsEdgeAndWholeWithin) {
    for (const float radius : {20.0f, 4.0f}) {
        const auto paint = [&](Painter& painter) { painter.Fill({.size = {40.0f, 40.0f}, .radius = radius}, {}); };
        ExpectGreys(AcrossTheLeftSide(paint, 25), {0,   128, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                   255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
                    fmt::format("radius {}", radius));
    }
}

}  // namespace
}  // namespace engine
