/*
 * Runs built venues over game time and checks what moves or changes in them: lamps, lasers, crowd,
 * walking extras and sunlight. Most tests start from BuildVenue, then wait and compare the state
 * of components found under the returned map.
 */
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/venues/arena_script.h"
#include "game/venues/extras.h"
#include "support/test_game.h"

namespace game {
namespace {

// Loads the tour scene, builds the named venue and takes one step so that its scripts have begun.
// The returned map belongs to the loaded scene, so a further call for the same game replaces it.
Object& BuildVenue(TestGame& game, const std::string& name) {
    game.Load("VenueTour");
    game.Get<Arena_Script>().Build(name);
    game.Step();
    return *game.Get<Arena_Script>().currentMap;
}

TEST(MegaArena, LampsRampFlashAndSettleBeforeTheLasers) {
    TestGame game;
    MeshRenderer& lamps = *BuildVenue(game, "MegaArena").Get<MeshRenderer>();
    // Reads the material anew on each call, so the checks follow the lamps even if the renderer is
    // given another material.
    const auto glow = [&](int slot) { return lamps.SharedMaterial(slot)->emission.r; };
    // The waits add up: the checks fall at about 1.1, 1.3, 5.3 and 7.3 seconds after the build.
    // Changing one wait shifts the checks after it.
    game.Wait(1.1f);
    EXPECT_EQ(glow(1), 0.5f);
    game.Wait(0.2f);
    EXPECT_GT(glow(1), 4.0f);
    EXPECT_EQ(glow(4), 0.0f);
    game.Wait(4.0f);
    EXPECT_EQ(glow(1), 1.0f);
    EXPECT_FALSE(game.Find("Laser1/Beams").Active());
    game.Wait(2.0f);
    EXPECT_TRUE(game.Find("Laser1/Beams").Active());
}

TEST(RingsideCrowd, SharesOneMeshThatMovesOnAfterBeingHidden) {
    TestGame game;
    Object& crowd = *BuildVenue(game, "Bronx").Find("Ringside");
    crowd.Hide();
    crowd.Show();
    const List<Handle<MeshRenderer>> blocks = crowd.GetAllInChildren<MeshRenderer>();
    // A copy of the positions, since the crowd moves the shared mesh and a reference would compare
    // it with itself.
    const std::vector<Vec3> before = blocks.back()->SharedMesh()->Data().positions;
    game.Wait(0.2f);
    EXPECT_EQ(blocks.front()->SharedMesh(), blocks.back()->SharedMesh());
    EXPECT_NE(blocks.back()->SharedMesh()->Data().positions, before);
}

TEST(WalkingExtra, GoesFromPointToPoint) {
    TestGame game;
    const Wonder& extra = *BuildVenue(game, "SmallArena").GetInChildren<Wonder>();
    std::set<std::string> reached;
    // The condition also does the recording: it notes each point the extra comes within 0.1 of,
    // and ends the wait at two different names. The limit of 60 keeps an extra that stands still
    // from blocking the test, and the check afterwards then fails.
    game.WaitUntil(
        [&] {
            if (glm::distance(extra.Owner().Position(), extra.currentPath->Position()) < 0.1f)
                reached.insert(extra.currentPath->name);
            return reached.size() == 2;
        },
        60.0f);
    EXPECT_EQ(reached.size(), 2u);
}

TEST(SunScript, LeavesASunAtHeightZeroAlone) {
    TestGame game;
    game.LoadText(R"(
- {name: Level, rotation: [0, 52, 0], Light: , SunScript: }
- {name: High, position: [0, 2, 0], rotation: [0, 52, 0], Light: , SunScript: {DayIntensity: 3}}
)");
    game.Step();
    // Both suns have the same rotation and differ in height, so the unchanged 1.0 here comes from
    // the height of zero.
    EXPECT_EQ(game.Get<Light>("Level").intensity, 1.0f);
    EXPECT_NEAR(game.Get<Light>("High").intensity, 1.55f, 0.001f);
}

TEST(SunScript, KeepsDubaiAsBrightAsTheOtherPlacesInDaylight) {
    TestGame game;
    const auto sunlight = [&](const std::string& venue) {
        const Object& place = BuildVenue(game, venue);
        game.Step();
        // Returns the brightness as a number, because building the second venue replaces the scene
        // that holds the first light.
        return place.Find("MAIN_ARENA_DIRECTIONAL_LIGHT")->Get<Light>()->intensity;
    };
    EXPECT_NEAR(sunlight("Dubai"), sunlight("Favela"), 0.001f);
}

}  // namespace
}  // namespace game
