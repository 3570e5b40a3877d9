#include "engine/ui/rect.h"
#include "support/test_game.h"

namespace {

using namespace engine;

Vec4 Edges(TestGame& game, const std::string& name) {
    const Box box = ScreenBoxOf(game.Find(name));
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
    const std::pair<const char*, Vec4> kExpected[] = {
        {"Corner", {1165, 650, 1265, 700}}, {"Fixed", {6, 26, 106, 46}},  {"Rest", {116, 6, 634, 66}},
        {"Loose", {315, 31, 325, 41}},      {"Grid", {0, 630, 330, 720}}, {"Cell4", {0, 630, 100, 670}},
    };
    for (auto [name, edges] : kExpected) EXPECT_EQ(Edges(game, name), edges) << name;
}

TEST(Layout, TheReferenceSizeFitsScreensOfAnyShape) {
    for (auto [pixels, units] : {std::pair{glm::ivec2(1024, 768), Vec2(1280, 960)}, {{2520, 1080}, {1680, 720}}}) {
        TestGame game([pixels](WorldConfig& config) { config.screenSize = pixels; });
        game.LoadText("- {name: Canvas, Canvas: ~}");
        EXPECT_EQ(glm::round(SizeOf(game.Find("Canvas"))), units);
    }
}

}  // namespace
