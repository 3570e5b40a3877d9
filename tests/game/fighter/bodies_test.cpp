/*
 * Loads the fighter body meshes through a TestGame and measures them. One test dresses the fighter
 * templates in turn and counts the triangles of the resulting object tree. The other two read
 * blend shapes straight from the mesh data: one matches the shape indices in the rig table with
 * shape names, and one looks at worn parts that must swell with the body. Shape strength is
 * measured the same way in both, as the longest vertex offset.
 */
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/fighter/dresser.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/rigs.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace engine;

// An inactive object ends its whole branch, so parts hidden under it cost nothing. An object
// without a renderer adds 0, but its children are still visited.
std::size_t ShownTriangles(Object& object) {
    if (!object.Active()) return 0;
    const Handle<MeshRenderer> renderer = object.Get<MeshRenderer>();
    std::size_t count = renderer ? renderer->SharedMesh()->Data().TriangleCount() : 0;
    for (Object* child : object.Children()) count += ShownTriangles(*child);
    return count;
}

const MeshData& MeshOf(TestGame& game, const std::string& name) {
    return game.Service<Resources>().Load<Mesh>(name)->Data();
}

// A shape without offsets yields 0, which fails the lower limits in the tests below.
float LargestOffset(const BlendShape& shape) {
    float largest = 0.0f;
    for (const Vec3& offset : shape.positionOffsets) largest = std::max(largest, glm::length(offset));
    return largest;
}

TEST(BodyModels, EveryDressedFighterStaysWithinTheTriangleBudget) {
    TestGame game;
    Object& stand = game.World().CreateObject("Stand");
    for (const FighterStats* fighter : AllFighterTemplates(game.Service<Resources>())) {
        // The count is taken before the game steps, so it sees the model just as SpawnFighterModel
        // returns it.
        const std::size_t triangles = ShownTriangles(SpawnFighterModel(stand, *fighter));
        EXPECT_GT(triangles, 8000u) << fighter->Name;
        EXPECT_LE(triangles, 15000u) << fighter->Name;
        stand.DestroyChildren();
        game.Step();
    }
}

TEST(BodyModels, TheDressersIndicesReachTheShapesThatItMeans) {
    // Pairs a stats field with the name that its shape has in the mesh. The two can differ: Afrof
    // drives "Black" and Tobrin drives "Dunmore".
    constexpr std::pair<float FighterStats::*, std::string_view> kShapeNames[] = {
        {&FighterStats::Fat, "Fat"},          {&FighterStats::Muscle, "Muscle"},
        {&FighterStats::Slim, "Slim"},        {&FighterStats::Afrof, "Black"},
        {&FighterStats::Chinesef, "Chinese"}, {&FighterStats::White, "White"},
        {&FighterStats::Brask, "Brask"},      {&FighterStats::ButterBelly, "Butter"},
        {&FighterStats::Tobrin, "Dunmore"},   {&FighterStats::Kessic, "Kessic"},
        {&FighterStats::Quillan, "Quillan"},  {&FighterStats::Quillan2, "Quillan2"},
        {&FighterStats::Vantry, "Vantry"},    {&FighterStats::Mirelle, "Mirelle"},
        {&FighterStats::Mirelle2, "Mirelle2"}};
    TestGame game;
    for (const std::string body : {"Base", "BasePants", "BaseFemale"}) {
        const MeshData& mesh = MeshOf(game, "Bodies/" + body);
        // The rig stores bare indices, so reordering the shapes in a mesh would make a field drive
        // the wrong shape without any error. A field that has no row in kShapeNames stops the
        // test.
        for (const auto& [index, field] : RigOf(body).bodyShapes) {
            const auto* meant = std::ranges::find_if(kShapeNames, [&](auto entry) { return entry.first == field; });
            ASSERT_NE(meant, std::end(kShapeNames));
            EXPECT_EQ(mesh.shapes.at(index).name, meant->second) << body;
        }
        for (const BlendShape& shape : mesh.shapes) {
            EXPECT_GT(LargestOffset(shape), 0.003f) << body << ": " << shape.name << " does not show";
            EXPECT_LT(LargestOffset(shape), 0.15f) << body << ": " << shape.name << " tears the mesh";
        }
    }
}

TEST(BodyModels, BeardsAndWaistbandsGrowWithTheBody) {
    TestGame game;
    for (const char* worn : {"Bodies/MaleHeads:Beard Full", "Bodies/Base:Shorts", "Bodies/Base:Belt"}) {
        const std::vector<BlendShape>& shapes = MeshOf(game, worn).shapes;
        const auto fat = std::ranges::find(shapes, "Fat", &BlendShape::name);
        ASSERT_NE(fat, shapes.end()) << worn;
        EXPECT_GT(LargestOffset(*fat), 0.004f) << worn;
    }
}

}  // namespace
}  // namespace game
