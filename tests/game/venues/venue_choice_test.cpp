/*
 * Checks which venue the stored options lead to in each game mode, and that the venues can then be
 * built. The fixture writes options into the game's Storage, as menus would, and asks ChooseVenue
 * or Arena_Script for the outcome. Options stay stored between calls within a test, so later
 * expectations build on earlier settings.
 */
#include "game/venues/venue_choice.h"

#include "engine/core/resources.h"
#include "engine/render/light.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/events/event_records.h"
#include "game/leagues/cup_groups.h"
#include "game/leagues/league_records.h"
#include "game/venues/arena_script.h"
#include "support/test_game.h"

namespace game {
namespace {

class VenueChoice : public testing::Test {
protected:
    // Stores the mode before choosing, since the choice reads its options from the same Storage. A
    // null venue becomes an empty name, so "" in the tables below means that no venue was found.
    std::string Chosen(GameMode mode) {
        SetGameMode(stores, mode);
        const Venue* venue = ChooseVenue(stores, resources, game.World().Rng(), RuleSet::Ring);
        return venue ? venue->name : "";
    }

    // Collects the distinct names from repeated random draws. With 13 equally likely venues, 200
    // draws miss some venue about once in 700,000 runs, so comparing the full set is dependable.
    std::set<std::string> AllChosen(GameMode mode) {
        std::set<std::string> names;
        for (int draw = 0; draw < 200; ++draw) names.insert(Chosen(mode));
        return names;
    }

    // Must stay the first member: the two references below are initialised from its services.
    TestGame game;
    Storage& stores = game.Service<Storage>();
    Resources& resources = game.Service<Resources>();
};

TEST_F(VenueChoice, TheCareerMovesOnEveryTenStages) {
    const std::pair<int, const char*> cases[] = {{-1, "Favela"},        {9, "Favela"},      {10, "Mexico"},
                                                 {160, "CorvaneArena"}, {200, "MegaArena"}, {201, "MegaArena"}};
    for (const auto& [stage, name] : cases) {
        CareerFile(stores).Stage().Set(stage);
        EXPECT_EQ(Chosen(GameMode::Career), name) << "stage " << stage;
    }
    // A stored stage outside the career reads as its nearer end; the table itself names no venue out there.
    EXPECT_EQ(CareerVenue(-1), "");
    EXPECT_EQ(CareerVenue(201), "");
    // Walks the whole career, so a table entry whose name matches no venue in the resources fails
    // with its stage number.
    for (int stage = 0; stage <= 200; ++stage) EXPECT_TRUE(FindVenue(resources, CareerVenue(stage))) << stage;
}

TEST_F(VenueChoice, AMapCountsOnlyInItsOwnTable) {
    using enum GameMode;
    // Each row is mode, stored map and expected venue. The same map can be valid in one mode and
    // unknown in another, names are case-sensitive, and Survival and Tryout answer with a venue
    // other than the stored map instead of none.
    const std::tuple<GameMode, const char*, const char*> cases[] = {
        {QuickFight, "Bronx", ""},         {QuickBrawl, "Bronx", "Bronx"}, {QuickBrawl, "bronx", ""},
        {Multiplayer, "XMAS", "XMAS"},     {Multiplayer, "Training", ""},  {Survival, "Bronx", "Zenom"},
        {Tryout, "MegaArena", "Training"}, {Training, "MegaArena", ""},
    };
    for (const auto& [mode, map, expected] : cases) {
        kMap(stores).Set(map);
        EXPECT_EQ(Chosen(mode), expected) << NameOf(mode) << " at " << map;
    }
    EXPECT_EQ(VenueNames(resources, VenueKind::Ring).Count(), 13);
    EXPECT_EQ(VenueNames(resources, VenueKind::Street).Count(), 22);
}

TEST_F(VenueChoice, CompetitionsDrawFromTheirOwnLists) {
    kLeagueMode(stores).Set("BRAWLING");
    EXPECT_EQ(AllChosen(GameMode::League_Event_PlayOffs), (std::set<std::string>{"Manhattan", "ColosseumArena"}));
    EXPECT_EQ(AllChosen(GameMode::League_Event).size(), 13u);

    // Selects the event whose own play-off list must be drawn from. The comparison uses sets, so
    // the order of the list and repeats in it do not matter.
    kCurrentEventId(stores).Set(3);
    const std::vector<std::string>& finals = CareerEvents(resources).at(3).playOffsLocations;
    EXPECT_EQ(AllChosen(GameMode::Cup_PlayOffs), std::set(finals.begin(), finals.end()));
    kCustomEvent(stores).Set(1);
    // With custom events switched on, an id that belongs to no event gives no venue; it does not
    // fall back to career event 3, which is still stored.
    kCurrentCustomEventId(stores).Set(999);
    EXPECT_EQ(Chosen(GameMode::Cup), "");
}

TEST_F(VenueChoice, EveryVenueBuildsWithWhatTheOptionsSwitch) {
    for (const Venue& venue : Venues(resources)) {
        SCOPED_TRACE(venue.name);
        // Loads the scene afresh for each venue, so nothing built in the previous pass can satisfy
        // the checks. The script is therefore looked up again after each load.
        game.Load("VenueTour");
        Arena_Script& arena = game.Get<Arena_Script>();
        arena.Build(venue.name);
        game.Wait(0.1f);
        // Building by name also stores that name as the current map; the ceremony below is the
        // exception.
        EXPECT_EQ(kMap(stores).Get(), venue.name);
        EXPECT_TRUE(arena.currentMap->Find("CROWD") && arena.currentMap->Find("_PROPS"));
        EXPECT_EQ(static_cast<bool>(arena.currentMap->Find("MAIN_ARENA_DIRECTIONAL_LIGHT")),
                  venue.kind != VenueKind::Ring);
        EXPECT_EQ(game.Get<Fog>().Enabled(), venue.name != "Manhattan" && venue.name != "Brawling_WorldTour");
    }
}

TEST_F(VenueChoice, ACeremonyBuildsItsOwnVenueAndLeavesTheNextBoutsAlone) {
    kMap(stores).Set("Favela");
    game.Load("HOF Celebration");
    // Nothing calls Build here: the scene builds its venue by itself during this step.
    game.Step();
    const Arena_Script& arena = game.Get<Arena_Script>();
    // An assertion that ends the test, because the next line dereferences the venue.
    ASSERT_TRUE(arena.BuiltVenue());
    EXPECT_EQ(arena.BuiltVenue()->name, "BigArenaHOF");
    EXPECT_TRUE(arena.currentMap->Find("CROWD"));
    EXPECT_EQ(kMap(stores).Get(), "Favela");
}

}  // namespace
}  // namespace game
