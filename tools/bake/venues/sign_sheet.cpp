/*
 * Packs painted signs into one square picture, left to right in rows, and returns where each one
 * lies. The text of a sign's strokes is both what gets painted and the key under which its place
 * is remembered, so equal signs share one picture.
 */
#include "bake/venues/sign_sheet.h"

#include "bake/venues/painter.h"

namespace bake {
namespace {

constexpr int kRowHeight = 80;
constexpr int kMargin = 6;
constexpr int kWidestSign = 512;

}  // namespace

Vec4 SignSheet::Add(const Node& design) {
    const Vec2 size = design.Required("size").As<Vec2>();
    const float aspect = size.x / size.y;
    const std::string strokes = fmt::format(
        "[{{fill: {}}}, {{text: {:?}, color: {}, font: {}, height: 0.66, width: {:.2f}}}]",
        design.Get<std::string>("back", "00000000"), design["sign"].Text(), design.Get<std::string>("ink", "ffffff"),
        design.Get<std::string>("font", "Bebas Neue"), aspect * 0.9f);
    // Only proportions enter the key, so the same lettering at 2 by 1 and 4 by 2 metres is painted
    // once.
    if (const auto known = places.find(strokes); known != places.end()) return known->second;

    const glm::ivec2 inner(std::min(static_cast<int>(aspect * kRowHeight), kWidestSign - 2 * kMargin),
                           kRowHeight - 2 * kMargin);
    const glm::ivec2 outer = inner + 2 * kMargin;
    if (cursor.x + outer.x > kSide) cursor = {0, cursor.y + kRowHeight};
    if (cursor.y + outer.y > kSide) design.Fail("this place has more signs than its sheet holds");

    std::vector<Placed> placed;
    for (const Node& stroke : Node::Parse(strokes, design.Where()).Items()) placed.push_back({stroke, Mat4(1.0f)});
    // The painted area reaches past the sign by the margin, so its background continues beyond the
    // returned coordinates and filtering does not pick up a neighbour.
    const Vec2 half = Vec2(aspect, 1.0f) * Vec2(outer) / Vec2(inner) / 2.0f;
    const engine::ImageData sign = Paint(placed, outer, {-half, half});
    for (int y = 0; y < outer.y; ++y)
        for (int x = 0; x < outer.x; ++x) picture.At(cursor.x + x, cursor.y + y) = sign.At(x, y);

    const Vec4 place = Vec4(cursor + kMargin, cursor + kMargin + inner) / static_cast<float>(kSide);
    cursor.x += outer.x;
    return places[strokes] = place;
}

}  // namespace bake
