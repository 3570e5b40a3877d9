/*
 * Loads small scenes from text and compares where their boxes land on the screen with edges worked
 * out by hand. Edges gives left, bottom, right and top in that order, with y growing upwards. The
 * first two tests rely on a canvas of 1280 by 720 units, and the last one sets other screen sizes.
 */
#include <fmt/format.h>

#include "engine/ui/rect.h"
#include "support/test_game.h"

namespace {

using namespace engine;

Vec4 Edges(TestGame& game, const std::string& name) {
    const Box box = ScreenBoxOf(game.Find(name));
    // Rounding lets the tests compare with whole numbers exactly, whatever small float errors the
    // layout leaves.
    return glm::round(Vec4(box.min, box.max));
}

TEST(Layout, PlacesBoxesRowsAndGrids) {
    TestGame game;
    game.LoadText(R"(
- name: Canvas
  Canvas:
  children:
    - {name: Corner, anchor: top-right, margin: [10, 20], size: [100, 50], offset: [-5, 0]}
    - name: Row
      area: [0, 0, 0.5, 0.1]
      Row: {spacing: 10, padding: 6}
      children:
        - {name: Fixed, size: [100, 20]}
        - {name: Hidden, active: false, size: 500}
        - {name: Rest}
        - {name: Loose, floating: true, size: 10}
    - name: Grid
      anchor: top-left
      size: [330, fit]
      Grid: {cell: [100, 40], spacing: 10, align: top-left}
      children: [{repeat: 4, name: "Cell${n}"}]
)");
    // Corner's right edge is 1280 - 10 - 5 = 1265. Row is 640 by 72, so Rest starts at 6 + 100 +
    // 10 = 116 and ends at 640 - 6 = 634: Hidden costs neither room nor spacing, and Loose sits in
    // the middle, outside the flow. Three cells with two gaps take 320 of the grid's 330, so Cell4
    // opens a second line, 50 lower.
    const std::pair<const char*, Vec4> kExpected[] = {
        {"Corner", {1165, 650, 1265, 700}}, {"Fixed", {6, 26, 106, 46}},  {"Rest", {116, 6, 634, 66}},
        {"Loose", {315, 31, 325, 41}},      {"Grid", {0, 630, 330, 720}}, {"Cell4", {0, 630, 100, 670}},
    };
    for (auto [name, edges] : kExpected) EXPECT_EQ(Edges(game, name), edges) << name;
}

TEST(Layout, AGridWithFewerItemsThanColumnsAlignsTheCellsItFills) {
    struct Case {
        const char* grid;
        const char* size;
        int items;
        Vec4 first, last;
    };
    const Case cases[] = {
        // Measured to fit, the grid is as wide as its two cells, which lie inside it.
        {"{columns: 28, cell: [100, 40]}", "fit", 2, {0, 680, 100, 720}, {100, 680, 200, 720}},
        // Centred in a wider grid, the two are centred, not the 4 columns.
        {"{columns: 4, cell: [100, 40]}", "[600, fit]", 2, {200, 680, 300, 720}, {300, 680, 400, 720}},
        // Shared cells keep the width of one column of four.
        {"{columns: 4, cell: [fill, 40]}", "[600, fit]", 2, {150, 680, 300, 720}, {300, 680, 450, 720}},
        // A full first line keeps its place, and the last line starts under it.
        {"{columns: 3, cell: [100, 40]}", "[600, fit]", 4, {150, 680, 250, 720}, {150, 640, 250, 680}},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.LoadText(fmt::format(R"(
- name: Canvas
  Canvas:
  children:
    - name: Grid
      anchor: top-left
      size: {}
      Grid: {}
      children: [{{repeat: {}, name: "Cell${{n}}"}}]
)",
                                  c.size, c.grid, c.items));
        EXPECT_EQ(Edges(game, "Cell1"), c.first) << c.grid;
        EXPECT_EQ(Edges(game, fmt::format("Cell{}", c.items)), c.last) << c.grid;
    }
}

TEST(Layout, TheReferenceSizeFitsScreensOfAnyShape) {
    // The scale is the smaller of the two ratios to 1280 by 720. For 1024 by 768 it is 0.8, not
    // 1.07, which gives 1280 by 960; for 2520 by 1080 it is 1.5, which gives 1680 by 720.
    for (auto [pixels, units] : {std::pair{glm::ivec2(1024, 768), Vec2(1280, 960)}, {{2520, 1080}, {1680, 720}}}) {
        TestGame game([pixels](WorldConfig& config) { config.screenSize = pixels; });
        game.LoadText("- {name: Canvas, Canvas: ~}");
        EXPECT_EQ(glm::round(SizeOf(game.Find("Canvas"))), units);
    }
}

}  // namespace
