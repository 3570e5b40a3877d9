/*
 * Prepares players for tests in three ways: by writing the fighter straight into storage, by
 * console commands for a separate game, and by loading a scene that creates the player.
 */
#include "support/new_player.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/storage/storage.h"
#include "game/career/career_records.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace testing_support {

void CreateLightweight(engine::World& world) {
    constexpr int kHairColor = 6;
    engine::Storage& stores = world.Service<engine::Storage>();
    const auto& stock = game::FighterTemplate(world.Service<engine::Resources>(), game::kMyLightweight);
    // The fighter's file is written before the roster names it, so the roster does not list a
    // fighter without one.
    game::FighterFile(stores, game::kMyLightweight).WriteNew(stock, kHairColor);
    game::Roster(stores).Add(game::kMyLightweight);
}

std::string FirstStartToTheMenu(std::string_view then) {
    return "until text PRIVACY 5\ntap DECLINE\nuntil scene MainMenu 60\n" + std::string(then);
}

void CreatePlayerPastTheWelcome(TestGame& game) {
    game.LoadText("- {name: Start, CreateNewPlayer: {}}");
    engine::Storage& stores = game.Service<engine::Storage>();
    // Set once the load has returned, so that these values come after whatever it stored.
    game::kWelcomePackReceived(stores).Set(true);
    game::kCareerExplained(stores).Set(true);
}

}  // namespace testing_support
