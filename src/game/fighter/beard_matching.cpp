/*
 * Carries the weight of one body shape over to the blend shapes of a beard mesh, so that the beard
 * fits the face under it. The dresser calls CheckActiveBeard once for each body shape it tracks;
 * the call finds that shape's row in the table and writes the same weight under each name in it.
 * Some names stand in several rows, so the order of the calls decides their final weight.
 */
#include <algorithm>
#include <array>

#include "engine/render/mesh_renderer.h"
#include "game/fighter/dresser.h"

namespace game {
namespace {

/// The names under which beard meshes follow one body shape. A name in several rows takes the value set last.
struct BeardShapes {
    std::string_view morphName;
    // A row with fewer than nine names ends in empty views, and the loop passes those on too.
    std::array<std::string_view, 9> names;
};

constexpr std::string_view kSmallGoatee = "Beard Goatie Small Afro,Butter,Vantry";
// Shared by the rows "Fat" and "Butter". The dresser sends Fat before Butter, so with Fat at 60
// and Butter at 10 this shape ends at 10.
constexpr std::string_view kStyledHeavy = "Beard Style Butter,Fat";

constexpr std::array kBeardShapes{
    BeardShapes{"Fat",
                {"Fat", "fat", "Beard Wood 2 Fat,Muscle", "Beard Curtain Fat", kStyledHeavy,
                 "Beard Wood Long Fat,Muscle", "Beard Large Fat", kSmallGoatee}},
    BeardShapes{"Butter",
                {"Butter", "Beard Wood 2 Butter", "Beard Zarvo Butterbelly", "Beard Curtain Butter", kStyledHeavy,
                 "Beard Wood Long Butter", "Beard Large Butter", kSmallGoatee}},
    BeardShapes{"Vantry",
                {"Vantry", "vantry", "Beard Wood 2 Vantry", "Beard Zarvo Vantry", "Beard Curtain Vantry",
                 "Beard Style Vantry", "Beard Wood Long Vantry", "Beard Large Vantry", kSmallGoatee}},
    BeardShapes{"Dunmore",
                {"Dunmore", "Beard Wood 2 Dunmore", "Beard Zarvo Dunmore", "Beard Curtain Dunmore,Kessic,Quillan",
                 "Beard Style Dunmore", "Beard Wood Long Dunmore", "Beard Large Dunmore",
                 "Beard Goatie Small Dunmore,Kessic quillan"}},
    BeardShapes{"Afro",
                {"Black", "Beard Wood 2 Afro", "Beard Zarvo Afro", "Beard Curtain Afro", "Beard Style Afro",
                 "Beard Wood Long Afro", "Beard Large Afro", kSmallGoatee}},
};

}  // namespace

void CheckActiveBeard(engine::Object& beard, std::string_view morphName, float blendValue) {
    const auto renderer = beard.Get<engine::MeshRenderer>();
    // The match is exact and case-sensitive: "Fat" finds a row, "fat" does not.
    const auto row = std::ranges::find(kBeardShapes, morphName, &BeardShapes::morphName);
    if (!renderer || row == kBeardShapes.end()) return;
    for (std::string_view name : row->names) renderer->SetShapeWeight(name, blendValue);
}

}  // namespace game
