#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"
#include "game/fighter/roster.h"
#include "support/test_game.h"

namespace testing_support {

/// A new player, whose lightweight is the career fighter, before the screens of the menus' runs: a run is entered by
/// writing its files as the entry screens do, and a screen is visited in the run's mode.
class RunScreens : public testing::Test {
protected:
    RunScreens() { game.LoadText("- {name: Start, CreateNewPlayer: {}}"); }

    engine::Storage& Stores() { return game.Service<engine::Storage>(); }
    engine::SaveFile File(const std::string& name) { return Stores().Saves().File(name); }

    /// The scene in that mode, once it has drawn; the runs board unless another is named.
    void Visit(game::GameMode mode, const std::string& scene = "Rumble_Board") {
        game::SetGameMode(Stores(), mode);
        game.Load(scene);
        game.Wait(0.2f);
    }

    /// What the selection screen writes for a war zone ladder.
    void EnterRumbleLadder(int stage, std::string_view entrant = game::kMyLightweight) {
        File("MY_Challange_Rumble.txt").Set("Name", std::string(entrant));
        File("Challenge_Stage_Rumble.txt").Set("Stage", stage);
    }

    TestGame game;
};

}  // namespace testing_support

using testing_support::RunScreens;
