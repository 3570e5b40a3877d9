#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/storage/storage.h"
#include "game/core/bout_keys.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_file.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::Storage;

TEST(TrainingKilled, TicketsAndPaidPointsStayWholeWhereverTheGameStops) {
    const TempDir profile;
    const std::vector<std::string> flags{"--headless",   "--backend", "off", "--profile",
                                         profile.Path(), "--script",  "-"};
    {
        Process settingUp("ringcraft", flags);
        settingUp.Write(
            "until scene MainMenu 60\nset obscured Current_Career_Fighter \"My_LW_Fighter\"\n"
            "set saves My_LW_Fighter.txt?tag=TrainingTickets 40\nset saves My_LW_Fighter.txt?tag=AbillityPoints 0\n"
            "set saves TrainingLevels.txt?tag=Gym 6\nset obscured Training_Location \"Gym\"\nwait 0.1\nquit\n");
        settingUp.ReadLine();
    }
    Process game("ringcraft", flags);
    game.Write("until scene MainMenu 60\nload TrainingScene\nwait 2\nget obscured TrainingTickets\n");
    ASSERT_EQ(game.ReadLine(), "40");
    // The game writes its saves a few times a second of real time, so the purchases are spread over it.
    for (int drill = 0; drill < 8; ++drill) {
        game.Write(
            "call TrainingSystem.SelectTraining Weights\ncall TrainingSystem.SelectTraining Weights\nwait 5\n"
            "call TrainingSystem.Weights_ButtonTap\nwait 0.9\ncall TrainingSystem.Weights_ButtonTap\nwait 0.9\n"
            "call TrainingSystem.Weights_ButtonTap\nwait 0.9\ncall TrainingSystem.Weights_ButtonTap\n"
            "call TrainingSystem.SelectTraining Menu\nwait 2\ncall TrainingSystem.UpdateFinishedSession\n"
            "call TrainingSystem.SendUpdatedAB\ncall TrainingSystem.SendUpdatedAB\nget obscured TrainingTickets\n");
        game.ReadLine();
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
    }
    game.Write("call TrainingSystem.SelectTraining Weights\nwait 5\ncall TrainingSystem.SendUpdatedAB\n");
    game.Kill();

    Storage stores(profile.Path());
    const FighterFile file(stores, "My_LW_Fighter");
    const int tickets = file[fighter_tag::kTrainingTickets].Get();
    const int points = file[fighter_tag::kAbillityPoints].Get();
    EXPECT_LT(tickets, 40);
    EXPECT_EQ(Wallet(stores).Key(Currency::TrainingTickets).Get(), tickets);
    // Four lifts earn one point at the Gym's top level, and a session of one point pays one: what was paid is never
    // more than the drills bought, and the key follows the file.
    EXPECT_GT(points, 0);
    EXPECT_LE(points, 40 - tickets);
    EXPECT_EQ(Wallet(stores).Key(Currency::AbillityPoints).Get(), points);
}

}  // namespace
}  // namespace game
